/*
 * Decides what a tap on a shop offer does. Diamond gifts go to the watch-for-double panel, daily
 * entries 0 and 4 are granted without a price, and other offers go to the confirmation panel.
 * Grants made here still pass through BuyOkPanel, picture first and then GetItem, which also
 * saves.
 */
#include "economy/BuyPanel.h"

#include "ads/ZARNAdsHandler.h"
#include "core/DateArr.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/ADX2Panel.h"
#include "economy/BuyOkPanel.h"
#include "economy/ScreenParts.h"
#include "economy/ShopOffers.h"

using screenparts::Play;

namespace {

std::string PictureOf(const BuyPanel& p) { return p.itemImage ? p.itemImage->sprite : std::string(); }

// Changes the data in memory only; the save comes with the grant.
void MarkDayEntrySold(int dayid) {
  GameManager* gm = GameManager::Instance;
  if (gm && dayid >= 0 && size_t(dayid) < gm->myInfo.dayShopDatas.size())
    gm->myInfo.dayShopDatas[size_t(dayid)].isSell = 1;
}

}  // namespace

void BuyPanel::Awake() {
  if (!AdsHandler) AdsHandler = &ZARNAdsHandler::Shared();
  if (buyBtn) buyBtn->onClick = [this] { BuyBtnClick(); };
  if (adBtn) adBtn->onClick = [this] { AdBtnClick(); };
}

void BuyPanel::BuyBtnClick() {
  if (isSell == 1) return;
  GameManager* gm = GameManager::Instance;
  if (!gm || !okPanel) return;
  if (itemID == "dia") {
    // The diamond gift is taken through its choice of once or twice for a video.
    if (TextManager::Instance) TextManager::Instance->SetString(okPanel->nameText, TextManager::Instance->GetShop(1));
    AdBtnClick();
    return;
  }
  Play("Button");
  if (isDay && (dayid == 0 || dayid == 4)) {
    // Marked before the grant, so a second tap stops at the isSell test.
    MarkDayEntrySold(dayid);
    isSell = 1;
    if (dayid == 0) {
      okPanel->TakePicture(PictureOf(*this));
      okPanel->GetItem(itemID, cnt);
      return;
    }
    if (!AdsHandler || !AdsHandler->IsReady()) return;  // the shop releases the free box again
    std::string picture = PictureOf(*this);
    std::string item = itemID;
    int count = cnt;
    BuyOkPanel* ok = okPanel;
    // Copies of the offer are captured rather than this, so a refreshed offer cannot change the
    // reward. The confirmation panel is held by plain pointer and has to outlive the video.
    AdsHandler->ShowAd([ok, picture, item, count] {
      GameManager* g = GameManager::Instance;
      // One box per wait: a second reward for the same wait (two videos asked for at
      // once) finds the box taken already.
      if (!g || (g->freeBoxTime - g->currentTime).TotalSeconds() > 0) return;
      // If the wait were 600 seconds, a second reward 5 seconds later would find 595 left and
      // return above.
      g->freeBoxTime = g->currentTime.AddSeconds(FreeBoxSeconds(ShopSection(g->config.raw)));
      g->myInfo.freeboxTime = DateTimeToArr(g->freeBoxTime);
      ok->TakePicture(picture);
      ok->GetItem(item, count);
    });
    return;
  }
  // Null for ordinary offers, so that buying one does not mark a daily entry chosen earlier.
  okPanel->buyPanel = isDay ? this : nullptr;
  okPanel->SetInfo(PictureOf(*this), itemID, cnt, priceType, price, offerName);
}

void BuyPanel::AdBtnClick() {
  if (isSell == 1 || !aDX2Panel) return;
  Play("Button");
  // Set before the panel is shown, so it knows its offer from the start.
  aDX2Panel->buyPanel = this;
  if (aDX2Panel->itemImage) aDX2Panel->itemImage->sprite = PictureOf(*this);
  aDX2Panel->gameObject->SetActive(true);
}
