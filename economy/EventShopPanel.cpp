/*
 * Shows the packages with their names, prices and contents, and starts a store purchase for the
 * one pressed. OnEnable writes the texts and sets the glows turning, Update keeps the covers in
 * step with eventShopBuy, and OnDisable stops the glows. The package number is the shared index
 * into buttons, covers, texts and purchase record.
 */
#include "economy/EventShopPanel.h"

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/IAPManager.h"
#include "economy/Packages.h"
#include "economy/ScreenParts.h"
#include "economy/StoreProducts.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

using screenparts::Say;

void EventShopPanel::Awake() {
  Panel::Awake();
  // The index is captured by value, so each button keeps its own package number after the loop
  // ends.
  for (size_t i = 0; i < btns.size(); ++i)
    if (btns[i]) btns[i]->onClick = [this, i] { BuyBtnClick(int(i)); };
}

void EventShopPanel::OnEnable() {
  Panel::OnEnable();
  SetCovers();
  auto& tweens = scene().tweens;
  for (ww::Image* glow : lightImages) {
    if (!glow) continue;
    // Ends a turn still running on this glow, so that two endless rotations do not add up.
    tweens.Kill(glow->gameObject);
    // Each 0.2 second loop starts where the last one ended, so the glow keeps turning by rotVec
    // instead of snapping back.
    tweens.Rotate(glow->gameObject, rotVec, 0.2f)
        .SetRelative()
        .SetEase(ww::Ease::Linear)
        .SetLoops(-1, ww::LoopType::Incremental);
  }
  TextManager* tm = TextManager::Instance;
  if (!tm) return;
  Say(titleText, tm->GetShop(2));
  for (size_t i = 0; i < kPackages.size(); ++i) {
    const StoreProductInfo* product = PackageProduct(int(i));
    if (i < packageNames.size() && product) Say(packageNames[i], StoreProductName(*product));
    if (i < rubyTexts.size()) Say(rubyTexts[i], tm->GetShop(1));
    // The last two packages hold the same box: one of them, or five.
    if (i < boxNamTexts.size()) Say(boxNamTexts[i], tm->GetShopProduct(kPackages[i].box));
    if (i < onceTexts.size()) Say(onceTexts[i], tm->GetShop(11));
    if (i < priceText.size() && product) Say(priceText[i], StoreProductPrice(*product));
    if (i < oldPriceText.size()) Say(oldPriceText[i], tm->GetPrice(kPackageOldPrices[i]));
  }
}

void EventShopPanel::Update() {
  Panel::Update();
  // Repeated every frame, so a purchase recorded while the panel is open covers its package
  // without reopening.
  SetCovers();
}

void EventShopPanel::OnDisable() {
  Panel::OnDisable();
  for (ww::Image* glow : lightImages)
    if (glow) scene().tweens.Kill(glow->gameObject);
}

void EventShopPanel::SetCovers() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  for (size_t i = 0; i < maskImage.size() && i < gm->myInfo.eventShopBuy.size(); ++i)
    if (maskImage[i]) maskImage[i]->SetActive(gm->myInfo.eventShopBuy[i] != 0);
}

void EventShopPanel::BuyBtnClick(int package) {
  GameManager* gm = GameManager::Instance;
  // A bought package stays covered; a press that reaches it anyway buys nothing.
  if (!gm || package < 0 || size_t(package) >= gm->myInfo.eventShopBuy.size() ||
      gm->myInfo.eventShopBuy[size_t(package)] != 0)
    return;
  const StoreProductInfo* product = PackageProduct(package);
  // This only asks for the purchase; eventShopBuy is not changed here.
  if (product && IAPManager::instance) IAPManager::instance->BuyProductID(product->id);
}

void EventShopPanel::DumpFields(ww::Json& out) const {
  ww::Json covers = ww::Json::array();
  if (GameManager* gm = GameManager::Instance)
    for (int b : gm->myInfo.eventShopBuy) covers.push_back(b != 0);
  out["covers"] = covers;
}
