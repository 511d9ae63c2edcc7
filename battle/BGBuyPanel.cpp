/*
 * Sells one background at a time. SetInfo copies the entry's id and price and shows the dialog,
 * and BuyBtnClick charges those copies. A sale changes the diamonds and the owned list first, then
 * the counters and the screen behind, and saves before closing.
 */
#include "battle/BGBuyPanel.h"

#include <string>

#include "battle/BGPanel.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/WarningPanel.h"

void BGBuyPanel::Awake() {
  Panel::Awake();
  if (buyBtn) buyBtn->onClick = [this] { BuyBtnClick(); };
}

void BGBuyPanel::OnEnable() {
  Panel::OnEnable();
  if (auto* tm = TextManager::Instance) {
    tm->SetString(titleText, tm->GetShop(8));
    tm->SetString(buyText, tm->GetShop(8));
  }
}

void BGBuyPanel::SetInfo(BGEntry* e) {
  if (!e) return;
  entry = e;
  id = e->id;
  price = e->price;
  priceType = e->priceType;
  GameManager* gm = GameManager::Instance;
  if (bgImage && gm && id >= 0 && id < int(gm->bgSprites.size())) bgImage->sprite = gm->bgSprites[size_t(id)];
  if (priceText) priceText->text = std::to_string(price);
  gameObject->SetActive(true);
}

void BGBuyPanel::BuyBtnClick() {
  GameManager* gm = GameManager::Instance;
  if (!gm || isClick || priceType != kDiamondPrice) return;
  // Checked before any diamonds are taken, so an id without a slot in the owned list costs
  // nothing.
  if (id < 0 || id >= int(gm->myInfo.bgs.size())) return;
  MyInfo& info = gm->myInfo;
  // Having exactly the price is enough: 300 diamonds buy a background at 300 and leave 0.
  if (info.diamond < price) {
    if (gm->warningPanel) gm->warningPanel->SetInfo(1);
    return;
  }
  info.diamond -= price;
  info.bgs[size_t(id)] = 1;
  gm->SetText();
  if (entry && entry->lockObj) entry->lockObj->SetActive(false);
  if (entry && entry->panel) entry->panel->Refresh();
  gm->SaveMyInfo();
  Close();
}

void BGBuyPanel::DumpFields(ww::Json& out) const {
  out["id"] = id;
  out["price"] = price;
  out["priceType"] = priceType;
}
