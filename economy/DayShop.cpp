/*
 * Fills the daily offers from the entries in GameManager's myInfo and runs the timed reroll.
 * Enabling the tab copies the entries into their BuyPanels with picture, name, count and price;
 * Update then refreshes the sold marks and the countdown. A reroll press goes through CanReroll
 * and an advert to SetNewItem, which draws new entries, shows them, starts the next wait and
 * saves. The countdown, the press and the reward all compare the same dayShopResetTime with
 * currentTime.
 */
#include "economy/DayShop.h"

#include "ads/ZARNAdsHandler.h"
#include "core/Cards.h"
#include "core/DateArr.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/BoxOpenPanel.h"
#include "economy/BuyPanel.h"
#include "economy/CardLook.h"
#include "economy/ScreenParts.h"
#include "economy/ShopOffers.h"
#include "economy/ShopPanel.h"

using screenparts::Play;
using screenparts::Say;

namespace {

constexpr int kDiamondPicture = 31;  // in the box panel's pictures

// The whole text must be a decimal card id: "dia", "star", "12x" and an empty string give -1,
// which SetItem reads as not a card.
int CardIdOf(const std::string& s) {
  char* end = nullptr;
  long id = std::strtol(s.c_str(), &end, 10);
  return !s.empty() && end && *end == '\0' && IsCard(int(id)) ? int(id) : -1;
}

}  // namespace

void DayShop::Awake() {
  if (!AdsHandler) AdsHandler = &ZARNAdsHandler::Shared();
}

void DayShop::OnEnable() { SetItem(); }

void DayShop::Update() {
  SetLockImage();
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  daySpan = gm->dayShopResetTime - gm->currentTime;
  bool ready = daySpan.TotalSeconds() <= 0;
  if (timerText) {
    if (ready && TextManager::Instance)
      Say(timerText, TextManager::Instance->GetShop(6));
    else if (!ready)
      timerText->text = ShopPanel::CountdownText(daySpan);
  }
  if (maskObj) maskObj->SetActive(!ready);
  if (newObj) newObj->SetActive(ready);
}

void DayShop::SetItem() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  TextManager* tm = TextManager::Instance;
  const auto& entries = gm->myInfo.dayShopDatas;
  // Stops at the shorter list, so a record with fewer entries leaves the remaining panels as they
  // were.
  for (size_t i = 0; i < buyPanels.size() && i < entries.size(); ++i) {
    BuyPanel* b = buyPanels[i];
    if (!b) continue;
    const DayShopData& e = entries[i];
    b->itemID = e.itemID;
    b->cnt = e.cnt;
    b->isSell = e.isSell;
    b->price = e.price;
    int card = CardIdOf(e.itemID);
    std::string picture;
    // A card takes the box panel's picture at its own id and falls back to CardSprite when that
    // list is absent or too short.
    if (card >= 0)
      picture = boxOpenPanel && size_t(card) < boxOpenPanel->itemSprites.size() ? boxOpenPanel->itemSprites[card]
                                                                                : CardSprite(card);
    else if (e.itemID == "dia")
      picture = boxOpenPanel && boxOpenPanel->itemSprites.size() > size_t(kDiamondPicture)
                    ? boxOpenPanel->itemSprites[kDiamondPicture]
                    : kDiamondSprite;
    else if (e.itemID == "star")
      picture = "sprites/icon_star.svg";
    if (b->itemImage) b->itemImage->sprite = picture;
    Say(b->itemNameText, "X" + std::to_string(e.cnt));
    Say(b->itemPriceText, std::to_string(e.price));
    // The gift alone has a video to double it, and only while it holds diamonds.
    if (b->adBtn) b->adBtn->gameObject->SetActive(e.itemID == "dia");
    if (i < cardNameTexts.size() && cardNameTexts[i] && tm) {
      std::string name = card < 0 ? tm->GetShop(20) : IsCatCard(card) ? tm->GetCat(card) : tm->GetItem(ItemIndex(card));
      Say(cardNameTexts[i], name);
      b->offerName = name;
    }
    // The diamond gift has no rarity, so its plate keeps the picture it already had.
    if (i < plateImages.size() && plateImages[i] && card >= 0) {
      int rarity = int(RarityOf(card));
      if (size_t(rarity) < plateSprites.size()) plateImages[i]->sprite = plateSprites[size_t(rarity)];
    }
  }
  SetLockImage();
}

void DayShop::SetLockImage() {
  for (size_t i = 0; i < lockImages.size() && i < buyPanels.size(); ++i)
    if (lockImages[i] && buyPanels[i]) lockImages[i]->SetActive(buyPanels[i]->isSell == 1);
}

bool DayShop::CanReroll() const {
  GameManager* gm = GameManager::Instance;
  return gm && (gm->dayShopResetTime - gm->currentTime).TotalSeconds() <= 0;
}

void DayShop::ResetBtnClick() {
  Play("Button");
  // The cover takes the finger while the reroll waits; the driver's tap gets the same answer.
  if (!CanReroll()) return;
  // Without a ready advert the press does nothing more; the reroll itself waits for the callback.
  if (AdsHandler && AdsHandler->IsReady()) AdsHandler->ShowAd([this] { SetNewItem(); });
}

void DayShop::SetNewItem() {
  GameManager* gm = GameManager::Instance;
  // A second reward for the same wait (two videos asked for at once) rerolls nothing more.
  if (!gm || !CanReroll()) return;
  // The draw comes before SetItem, which reads the new entries. Moving the reset time on is what
  // makes CanReroll refuse a second callback, and its array form is set before saving so that the
  // record holds the new wait.
  gm->SetDayShopNewItem();
  SetItem();
  gm->dayShopResetTime = gm->currentTime.AddSeconds(DayShopRerollSeconds(ShopSection(gm->config.raw)));
  gm->myInfo.dayShopResetTime = DateTimeToArr(gm->dayShopResetTime);
  gm->SaveMyInfo();
}
