/*
 * Shows the summon upgrades and sends a tapped tile to one of two detail panels. Opening the
 * screen finds those panels and fills the counters; the panels change the card record, and the
 * summon panel calls SetText here after a level. Closing the screen hides both panels and then has
 * GameManager bring the board up to date.
 */
#include "economy/ItemPanel.h"

#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/CardDescPanel.h"
#include "economy/CardPanel.h"
#include "economy/MakePlusDescPanel.h"
#include "economy/ScreenParts.h"
#include "ui/AudioManager.h"

using screenparts::Play;
using screenparts::Say;

void ItemPanel::Awake() {
  if (xBtn) xBtn->onClick = [this] { xBtnClick(); };
  for (CardPanel* tile : cardPanels)
    if (tile && tile->button) tile->button->onClick = [this, tile] { ShowItemDescPanel(tile->id); };
}

void ItemPanel::OnEnable() {
  // More than one CardDescPanel can exist, so the type alone is not enough: the one marked
  // forItems is taken.
  if (!itemdescPanel)
    for (Screen* s : Screens())
      if (auto* d = dynamic_cast<CardDescPanel*>(s); d && d->forItems) itemdescPanel = d;
  if (!makePlusDescPanel) makePlusDescPanel = FindScreen<MakePlusDescPanel>();
  SetText();
}

// The detail panels close with the screen. CheckItemList then drops cards that have reached their
// maximum level from itemList.
void ItemPanel::OnDisable() {
  Screen::OnDisable();
  if (itemdescPanel) itemdescPanel->gameObject->SetActive(false);
  if (makePlusDescPanel) makePlusDescPanel->gameObject->SetActive(false);
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // The levels bought here reach the board.
  gm->CheckItemList();
  gm->MakeGradeUp();
  gm->SetMakeSlot();
  gm->SetText();
}

void ItemPanel::SetText() {
  GameManager* gm = GameManager::Instance;
  auto* tm = TextManager::Instance;
  if (!gm) return;
  if (tm) Say(titleText, tm->GetUpgrade(0));
  Say(tearText, std::to_string(gm->myInfo.tear));
  Say(opalText, std::to_string(gm->myInfo.diamond));
  // The level-up points have no counter of their own: they are the curCnt of the summon card,
  // where GameManager::CreditPoints adds them.
  CardData* points = gm->GetCardData(itemcard::kMakeGrade);
  Say(levelupText, std::to_string(points ? points->curCnt : 0));
  if (tm)
    for (size_t i = 0; i < nameTexts.size(); ++i) Say(nameTexts[i], tm->GetItem(int(i)));
}

void ItemPanel::ShowItemDescPanel(int id) {
  GameManager* gm = GameManager::Instance;
  CardData* card = gm ? gm->GetCardData(id) : nullptr;
  // Level 1 with a count of 0 means nothing collected yet, so the tile stays shut; level 1 with 3,
  // or level 2 with 0, opens.
  if (!card || (card->curCnt == 0 && card->level == 1)) return;
  Play("Button");
  if (id == itemcard::kMakeGrade) {
    if (makePlusDescPanel) makePlusDescPanel->gameObject->SetActive(true);
    return;
  }
  if (!itemdescPanel) return;
  itemdescPanel->id = id;
  itemdescPanel->nothave = false;
  // An open panel is switched off first, so that switching it on runs its OnEnable again with the
  // new id.
  if (itemdescPanel->IsShown()) itemdescPanel->gameObject->SetActive(false);
  itemdescPanel->gameObject->SetActive(true);
}

void ItemPanel::xBtnClick() {
  Play("Button");
  gameObject->SetActive(false);
}
