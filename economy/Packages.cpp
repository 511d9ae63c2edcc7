// The event packages' grant, the shop's event button, and the menu's way into the shop.
#include <algorithm>

#include "core/GameManager.h"
#include "economy/BoxOpenPanel.h"
#include "economy/Packages.h"
#include "economy/ShopPanel.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

namespace {
constexpr float kFirstBoxDelay = 0.5f;  // real seconds

int* PendingBoxes(MyInfo& info, int box) {
  switch (box) {
    case 1: return &info.goldBoxCnt;
    case 2: return &info.diaBoxCnt;
    default: return &info.legendBoxCnt;
  }
}
}  // namespace

void GameManager::BuyPackage(int id) {
  if (id < 0 || id >= int(kPackages.size())) return;
  const PackageContents& p = kPackages[size_t(id)];
  myInfo.eventShopBuy[size_t(id)] = 1;
  CheckEventShop();
  myInfo.diamond += p.diamonds;
  *PendingBoxes(myInfo, p.box) += p.boxes;
  if (shopPanel && shopPanel->IsShown()) shopPanel->IncreaseMoney(1);
  SetText();
  // The first box opens a moment after the store's sheet has gone; each box that closes
  // opens the next one still pending.
  int box = p.box;
  scene().tweens.DelayedCall(
      &myInfo.eventShopBuy, kFirstBoxDelay,
      [this, box] {
        if (boxOpenPanel) boxOpenPanel->SetBoxID(box);
      },
      /*realTime=*/true);
}

void GameManager::CheckEventShop() {
  bool offered = std::any_of(myInfo.eventShopBuy.begin(), myInfo.eventShopBuy.end(), [](int b) { return b == 0; });
  if (!shopPanel) return;
  if (shopPanel->eventshopObj) shopPanel->eventshopObj->SetActive(offered);
  if (shopPanel->light3) shopPanel->light3->gameObject->SetActive(offered);
}

void GameManager::ShopBtnClick() {
  if (IsBeginner() || !shopPanel) return;
  ShopPanel::OpenTab(ShopPanel::kDailyTab);
}
