// The one place a cat's numbers come from: its card's stats and its grade.
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/Cards.h"
#include "core/GameManager.h"

// Each percent is twice the card's level plus 10, so level 5 gives 20; without the card the stored
// percent stays.
void GameManager::SetPercent() {
  if (CardData* c = GetCardData(itemcard::kMakeChance)) myInfo.makePercent = 2 * c->level + 10;
  if (CardData* c = GetCardData(itemcard::kMergeChance)) myInfo.unionPercent = 2 * c->level + 10;
}

// Pairs cats with cards by index, not by id, so both lists must keep the same order.
void GameManager::SetAllCatStats() {
  for (size_t i = 0; i < allCats.size() && i < myInfo.cardDatas.size(); ++i)
    if (allCats[i]) allCats[i]->SetInfo(myInfo.cardDatas[i]);
}

// Finds the card by id and scales damage by the cat's current grade, so the grade must be set
// first; standardDamage keeps the ungraded value.
void GameManager::SetStandardDamage(Cat* cat) {
  if (!cat) return;
  for (const CardData& card : myInfo.cardDatas) {
    if (card.cardID != cat->id) continue;
    cat->standardDamage = card.damage;
    cat->skillValue = card.skillvalue1;
    cat->skillValue2 = card.skillvalue2;
    cat->attackSpeed = card.attackSpeed;
    cat->damage = GradeDamage(card.damage, cat->grade);
  }
}

void GameManager::ChangeStandarDamage() {
  for (CatSlot* s : makeSlots)
    if (s && s->cat) SetStandardDamage(s->cat);
  for (CatSlot* s : fieldSlots)
    if (s && s->cat) SetStandardDamage(s->cat);
}
