/*
 * Runs the shop screen and its tabs. Awake wires the buttons, OnEnable refreshes the texts, daily
 * entries and glows when the shop is shown, Update keeps the free box's lock and countdown in step
 * with the game manager's clock, and OnDisable stops the glows and closes the dialogs. ShopOpen
 * switches tabs and stores the choice in id. SetText ends by opening that tab again, so a refresh
 * keeps the player's place.
 */
#include "economy/ShopPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/BoxRewardInfoPanel.h"
#include "economy/BuyOkPanel.h"
#include "economy/BuyPanel.h"
#include "economy/DayShop.h"
#include "economy/EventShopPanel.h"
#include "economy/IAPManager.h"
#include "economy/ScreenParts.h"
#include "economy/StoreProducts.h"
#include "economy/WarningPanel.h"
#include "platform/Scene.h"

using screenparts::Play;
using screenparts::Say;

ShopPanel* ShopPanel::Instance = nullptr;

namespace {

// The tab titles: the daily shop, the boxes, the stars and the diamonds ("shop" entries).
constexpr int kTabTitles[ShopPanel::kTabCount] = {3, 4, 5, 1};

void SetShown(ww::Component* c, bool on) {
  if (c && c->gameObject) c->gameObject->SetActive(on);
}

}  // namespace

void ShopPanel::Awake() {
  Instance = this;
  if (xBtn) xBtn->onClick = [this] { xBtnClick(); };
  for (size_t i = 0; i < btns.size(); ++i)
    if (auto* b = btns[i] ? btns[i]->gameObject->GetComponent<ww::Button>() : nullptr)
      b->onClick = [this, i] {
        PlaySound();
        ShopOpen(int(i));
      };
  if (eventshopObj)
    if (auto* b = eventshopObj->GetComponent<ww::Button>()) b->onClick = [this] { EventShopBtnClick(); };
  if (rewardInfoBtn) rewardInfoBtn->onClick = [this] { RewardInfoPanelOpen(); };
  if (dayShopResetBtn)
    dayShopResetBtn->onClick = [this] {
      // dayShop is read at the click, not when the button is wired, so it may be set later.
      if (dayShop) dayShop->ResetBtnClick();
    };
  // Button i buys row i of kStoreProducts, so iapButtons must keep that table's order. The limit
  // stops before the packages, which follow the six diamond amounts.
  for (size_t i = 0; i < iapButtons.size() && i < size_t(kDiamondProducts); ++i)
    if (iapButtons[i])
      iapButtons[i]->onClick = [i] {
        if (IAPManager::instance) IAPManager::instance->BuyProductID(kStoreProducts[i].id);
      };
}

void ShopPanel::OnEnable() {
  // Opened from another full screen (a collection counter, a warning) it lies over it.
  gameObject->SetAsLastSibling();
  GameManager* gm = GameManager::Instance;
  if (gm) {
    gm->CheckEventShop();
    gm->CheckItemList();
  }
  // The store gets another chance each time the shop opens.
  if (IAPManager::instance && !IAPManager::instance->IsInitialized()) IAPManager::instance->InitializePurchasing();
  SetText();
  if (dayShop) dayShop->SetItem();
  SpinGlows(true);
  // Run at once, so the free box's mask, label and new mark are right from the start and not left
  // over from the last visit.
  Update();
}

void ShopPanel::Update() {
  Screen::Update();
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // Zero or negative once the box is due. With 90 seconds left the mask stays on, isSell is 1 and
  // the label reads 01:29; at 0 the mask and label go, isSell turns 0 and the new mark appears.
  timeSpan = gm->freeBoxTime - gm->currentTime;
  bool due = timeSpan.TotalSeconds() <= 0;
  SetShown(freeboxTimerText, !due);
  if (freeBoxMask) freeBoxMask->SetActive(!due);
  if (freeBoxPanel) freeBoxPanel->isSell = due ? 0 : 1;
  if (boxNewObj) boxNewObj->SetActive(due);
  if (!due && freeboxTimerText) freeboxTimerText->text = CountdownText(timeSpan);
}

void ShopPanel::OnDisable() {
  Screen::OnDisable();
  SpinGlows(false);
  if (buyOkPanel) buyOkPanel->gameObject->SetActive(false);
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  if (gm->warningPanel) gm->warningPanel->gameObject->SetActive(false);
  gm->SetText();
}

// 90 seconds give 01:29, and both 1 and 0 give 00:00, since the result is held at zero. Minutes
// don't roll over into hours: 3700 seconds read 61:39.
std::string ShopPanel::CountdownText(ww::TimeSpan left) {
  int64_t shown = std::max<int64_t>(0, left.TotalSeconds() - 1);
  return fmt::format("{:02d}:{:02d}", shown / 60, shown % 60);
}

void ShopPanel::OnDestroy() {
  // A newer shop's Awake may already have taken Instance; the old one must not clear it then.
  if (Instance == this) Instance = nullptr;
}

void ShopPanel::OpenTab(int tab) {
  // Found through the screen list: the shop wakes only when it is first shown.
  ShopPanel* shop = Instance ? Instance : FindScreen<ShopPanel>();
  if (!shop) return;
  Play("Button");
  // The tab is chosen before the shop is shown: OnEnable reaches ShopOpen(id) through SetText, so
  // it opens on the tab just stored.
  shop->ShopOpen(tab);
  shop->gameObject->SetActive(true);
}

void ShopPanel::ShopOpen(int tab) {
  // Out-of-range tabs go to the nearest end: -1 opens the daily shop, 9 the diamonds.
  id = std::clamp(tab, 0, kTabCount - 1);
  TextManager* tm = TextManager::Instance;
  if (tm) Say(titleText, tm->GetShop(kTabTitles[id]));
  if (dayShopResetBtn) dayShopResetBtn->gameObject->SetActive(id == kDailyTab);
  if (rewardInfoBtn) rewardInfoBtn->gameObject->SetActive(id == kBoxTab);
  for (size_t i = 0; i < shopList.size(); ++i)
    if (shopList[i]) shopList[i]->SetActive(int(i) == id);
  for (size_t i = 0; i < btns.size(); ++i)
    if (btns[i]) btns[i]->color = int(i) == id ? ww::Color::White() : disColor;
  for (size_t i = 0; i < tabTexts.size(); ++i)
    if (tabTexts[i]) tabTexts[i]->color.a = int(i) == id ? 1.f : 0.75f;
}

void ShopPanel::IncreaseMoney(int which) {
  GameManager* gm = GameManager::Instance;
  // Nothing to add: the counter counts from what it shows to what the record holds.
  if (which == 1 && gm && opalText) gm->ChangeMoney(1, 0, opalText);
}

void ShopPanel::SetText() {
  GameManager* gm = GameManager::Instance;
  TextManager* tm = TextManager::Instance;
  if (gm) {
    Say(tearText, std::to_string(gm->myInfo.tear));
    Say(opalText, std::to_string(gm->myInfo.diamond));
  }
  // Without texts the two counters are still brought up to date, but the labels and the open tab
  // stay as they were.
  if (!tm) return;
  Say(eventShopText, tm->GetShop(2));
  Say(rewardinfoText, tm->GetShop(9));
  // The three lists run in parallel, one index for each offer, and the shortest sets the end. The
  // name goes to the offer's panel as well as to its label, so both change with the language.
  for (size_t i = 0; i < fixedOffers.size() && i < itemNameTexts.size() && i < itemNameEntries.size(); ++i) {
    if (!fixedOffers[i]) continue;
    fixedOffers[i]->offerName = tm->GetShopProduct(itemNameEntries[i]);
    Say(itemNameTexts[i], fixedOffers[i]->offerName);
  }
  Say(timerText, tm->GetShop(6));
  Say(freeText, tm->GetShop(7));
  for (size_t i = 0; i < rubyPriceTexts.size() && i < kStoreProducts.size(); ++i)
    Say(rubyPriceTexts[i], StoreProductPrice(kStoreProducts[i]));
  for (size_t i = 0; i < tabTexts.size(); ++i) Say(tabTexts[i], tm->GetShop(kTabTitles[i]));
  // Opening the current tab again puts its title in the language just loaded.
  ShopOpen(id);
}

void ShopPanel::EventShopBtnClick() {
  // A click while the event shop is already up is ignored, without a sound.
  if (!eventShopPanel || eventShopPanel->IsShown()) return;
  PlaySound();
  eventShopPanel->gameObject->SetActive(true);
}

void ShopPanel::RewardInfoPanelOpen() {
  PlaySound();
  if (boxRewardInfoPanel) boxRewardInfoPanel->gameObject->SetActive(true);
}

void ShopPanel::BuyPanelClick() {
  PlaySound();
  if (buyOkPanel) buyOkPanel->gameObject->SetActive(true);
}

void ShopPanel::PlaySound() { Play("Button"); }

void ShopPanel::xBtnClick() {
  PlaySound();
  if (GameManager* gm = GameManager::Instance; gm && gm->warningPanel) gm->warningPanel->gameObject->SetActive(false);
  gameObject->SetActive(false);
}

void ShopPanel::SpinGlows(bool on) {
  auto& tweens = scene().tweens;
  for (ww::Image* glow : {light1, light2, light3}) {
    if (!glow) continue;
    // The loops have no end, so the old one is killed first: showing the shop again must not stack
    // a second rotation on the same glow, and hiding it must stop the turning.
    tweens.Kill(glow->gameObject);
    if (!on) continue;
    glow->gameObject->transform.SetLocalRotation(0);
    // Each loop adds rot to where the last one ended, at a steady pace, so the glow turns without
    // jumping back. The default step of 12 every 0.2 seconds makes 60 a second.
    tweens.Rotate(glow->gameObject, rot, 0.2f)
        .SetRelative()
        .SetEase(ww::Ease::Linear)
        .SetLoops(-1, ww::LoopType::Incremental);
  }
}

void ShopPanel::DumpFields(ww::Json& out) const {
  GameManager* gm = GameManager::Instance;
  out["id"] = id;
  int64_t freeLeft = gm ? (gm->freeBoxTime - gm->currentTime).TotalSeconds() : 0;
  // The full time left, one second more than the label counts: 90 here is 01:29 on screen.
  out["freeBoxSeconds"] = std::max<int64_t>(0, freeLeft);
  // Made an array explicitly, so that having no entries dumps as an empty list and not as null.
  ww::Json entries = ww::Json::array();
  int64_t resetLeft = 0;
  if (gm) {
    for (const DayShopData& d : gm->myInfo.dayShopDatas)
      entries.push_back({{"itemID", d.itemID}, {"cnt", d.cnt}, {"isSell", d.isSell}, {"price", d.price}});
    resetLeft = (gm->dayShopResetTime - gm->currentTime).TotalSeconds();
  }
  out["dayShop"] = {{"entries", entries}, {"resetSeconds", std::max<int64_t>(0, resetLeft)}};
}
