/*
 * Fills and shows the announcement dialog for one card and, in the same call, adds a copy of that
 * card to the player's data and saves it. SetInfo does both, taking words from TextManager and
 * pictures from the panel's sprite lists. Because showing and granting go together, a second
 * SetInfo call adds a second copy.
 */
#include "economy/NewCatPanel.h"

#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/CardLook.h"
#include "ui/LineBreak.h"
#include "ui/PanelLayout.h"

void NewCatPanel::Awake() {
  Panel::Awake();
  if (okBtn) okBtn->onClick = [this] { Close(); };
}

void NewCatPanel::SetInfo(int cardId) {
  GameManager* gm = GameManager::Instance;
  // The size check keeps cardDatas[id] below in range; a refused card grants nothing and the panel
  // is not shown.
  if (!gm || !IsCatCard(cardId) || cardId >= int(gm->myInfo.cardDatas.size())) return;
  id = cardId;
  const int group = GroupOf(ElementOf(id));
  const int rarity = int(RarityOf(id));
  // An index outside the list gives an empty name instead of reading past the end.
  auto pick = [](const std::vector<std::string>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[i] : std::string();
  };
  if (catImage) catImage->sprite = size_t(id) < catSprites.size() ? catSprites[id] : CardSprite(id);
  if (elementImage) elementImage->sprite = pick(elementSprites, group);
  if (outlineImage) outlineImage->sprite = pick(outlineSprites, group);
  if (rarityImage) rarityImage->sprite = pick(raritySprites, rarity);
  if (auto* w = TextManager::Instance) {
    w->SetString(titleText, w->GetTutorial(0));
    w->SetString(okText, w->GetShop(0));
    w->SetString(nameText, w->GetCat(id));
    // The first cat of each new element is described by its skill.
    if (RarityOf(id) == Rarity::Normal && ElementOf(id) != Element::Fire) {
      panelui::SayWrapped(descText, w->GetCatDesc2(id / 2));
    }
    w->SetString(rarityText, w->GetRarity(rarity));
  }
  if (rarityText) rarityText->color = RarityColor(rarity);
  gm->myInfo.cardDatas[id].curCnt += 1;
  gm->SaveMyInfo();
  gameObject->SetActive(true);
}
