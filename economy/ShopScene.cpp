// The shop's objects of the game scene beyond its screens: the store's side in the game,
// and the references between the shop's screens, which are all built by then.
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "economy/ADX2Panel.h"
#include "economy/BoxOpenPanel.h"
#include "economy/BoxRewardInfoPanel.h"
#include "economy/BuyOkPanel.h"
#include "economy/BuyPanel.h"
#include "economy/DayShop.h"
#include "economy/EventShopPanel.h"
#include "economy/IAPManager.h"
#include "economy/ShopPanel.h"
#include "economy/StoreWords.h"
#include "platform/App.h"
#include "platform/LocalStore.h"
#include "platform/Scene.h"

namespace {

template <class T>
T* Listed(GameManager& gm) {
  for (Screen* s : gm.screens)
    if (auto* t = dynamic_cast<T*>(s)) return t;
  return nullptr;
}

// The item screen's counters lead to the shop as the collection's do.
void CountersOpenTheShop(ww::Scene& s, const char* owner) {
  auto bind = [&](const std::string& name, int tab) {
    if (ww::GameObject* o = s.FindAny(name))
      if (auto* b = o->GetComponent<ww::Button>(); b && !b->onClick) b->onClick = [tab] { ShopPanel::OpenTab(tab); };
  };
  bind(std::string(owner) + ".starBtn", ShopPanel::kStarTab);
  bind(std::string(owner) + ".diaBtn", ShopPanel::kDiamondTab);
}

}  // namespace

void BuildShopObjects(ww::Scene& s, GameManager& gm) {
  s.CreateObject("IAPManager")->AddComponent<IAPManager>();
  if (auto* local = dynamic_cast<ww::LocalStore*>(ww::App::Get().store)) SpeakToTheStore(*local);

  ShopPanel* shop = gm.shopPanel;
  if (!shop) return;
  auto* ok = Listed<BuyOkPanel>(gm);
  auto* x2 = Listed<ADX2Panel>(gm);
  shop->buyOkPanel = ok;
  shop->eventShopPanel = Listed<EventShopPanel>(gm);
  shop->boxRewardInfoPanel = Listed<BoxRewardInfoPanel>(gm);
  shop->shopBtn = s.FindAny("shopBtn");
  if (x2) x2->okPanel = ok;
  gm.dayShop = shop->dayShop;
  std::vector<BuyPanel*> offers = shop->fixedOffers;
  if (shop->dayShop) {
    shop->dayShop->boxOpenPanel = gm.boxOpenPanel;
    offers.insert(offers.end(), shop->dayShop->buyPanels.begin(), shop->dayShop->buyPanels.end());
  }
  for (BuyPanel* b : offers) {
    if (!b) continue;
    b->okPanel = ok;
    b->aDX2Panel = x2;
  }
  CountersOpenTheShop(s, "ItemPanel");
}
