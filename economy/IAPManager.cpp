/*
 * Carries a purchase from the store's setup to its confirmation. Start registers the products, a
 * button calls BuyProductID, and the store answers later through ProcessPurchase, which grants and
 * saves at once. If that save fails, the transaction waits in unconfirmed_ and Update retries
 * until a save succeeds. Taps, callbacks and retries all work on the same GameManager record, so
 * one good save covers every grant still waiting.
 */
#include "economy/IAPManager.h"

#include "core/GameManager.h"
#include "economy/ShopPanel.h"
#include "economy/StoreProducts.h"
#include "economy/WarningPanel.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

IAPManager* IAPManager::instance = nullptr;

namespace {
constexpr float kConfirmRetrySeconds = 1;
}

void IAPManager::Awake() {
  instance = this;
  if (!store) store = ww::App::Get().store;
}

void IAPManager::Start() {
  if (!IsInitialized()) InitializePurchasing();
}

void IAPManager::OnDestroy() {
  if (store) store->RemoveListener(this);
  if (instance == this) instance = nullptr;
}

bool IAPManager::IsInitialized() const { return store && store->IsInitialized(); }

void IAPManager::InitializePurchasing() {
  // Safe to call repeatedly: a missing store, a setup under way or a finished one makes it do
  // nothing. BuyProductID relies on this when it calls here after each refused tap.
  if (!store || initializing_ || IsInitialized()) return;
  // Set before Initialize, so a callback that arrives during that call can clear it again.
  initializing_ = true;
  std::vector<ww::ProductDefinition> products;
  for (const StoreProductInfo& p : kStoreProducts) products.push_back({p.id, ww::ProductType::Consumable});
  store->Initialize(products, this);
}

void IAPManager::OnInitialized(const std::vector<ww::Product>&) { initializing_ = false; }

void IAPManager::OnInitializeFailed(ww::InitializationFailure, const std::string& message) {
  // Clearing the flag lets a later buy tap start the setup anew; left set, InitializePurchasing
  // would return early for the rest of the run.
  initializing_ = false;
  ww::Log::Info("The store could not be set up: " + message);
}

void IAPManager::BuyProductID(const std::string& productId) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  const ww::Product* product = IsInitialized() ? store->FindProduct(productId) : nullptr;
  if (!product || !product->availableToPurchase) {
    // Nothing is bought; the player is told, and the store gets another chance to answer.
    InitializePurchasing();
    if (GameManager* gm = GameManager::Instance; gm && gm->warningPanel) gm->warningPanel->SetInfo(4);
    return;
  }
  store->InitiatePurchase(productId);
}

// A product with a package index of 0 or more goes through BuyPackage; the others add their
// diamonds directly. Nothing is saved here, so the caller must save before the purchase is
// confirmed.
bool IAPManager::Grant(const std::string& productId) {
  GameManager* gm = GameManager::Instance;
  const StoreProductInfo* p = FindStoreProduct(productId);
  if (!gm || !p) return false;
  if (p->package >= 0) {
    gm->BuyPackage(p->package);
    return true;
  }
  gm->myInfo.diamond += p->diamonds;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("ShopValue", 1);
  if (gm->shopPanel && gm->shopPanel->IsShown()) gm->shopPanel->IncreaseMoney(1);
  gm->SetText();
  return true;
}

ww::ProcessResult IAPManager::ProcessPurchase(const ww::Purchase& purchase) {
  // Handed over again while its grant waits for a save: granted already.
  if (granted_.count(purchase.transactionId)) return ww::ProcessResult::Pending;
  GameManager* gm = GameManager::Instance;
  if (!gm) return ww::ProcessResult::Pending;  // nobody to grant it to yet: the store keeps it
  // GameManager was checked just above, so false here means an unknown id. Answering Complete ends
  // the purchase, since handing it over again could not grant it either.
  if (!Grant(purchase.productId)) {
    ww::Log::Error("The store sold " + purchase.productId + ", which the game does not know; nothing granted");
    return ww::ProcessResult::Complete;
  }
  // Remembered before the save is tried: if the save fails and the store repeats the transaction,
  // the check at the top stops a second grant.
  granted_.insert(purchase.transactionId);
  if (gm->SaveMyInfo()) return ww::ProcessResult::Complete;
  unconfirmed_.push_back(purchase.transactionId);
  return ww::ProcessResult::Pending;
}

void IAPManager::Update() {
  if (unconfirmed_.empty() || !store) return;
  // Counts in unscaled time, so retries go on while game time is stopped. retryIn_ starts at 0, so
  // the first failed save is retried on the next Update, later ones a second apart.
  retryIn_ -= scene().time.unscaledDeltaTime;
  if (retryIn_ > 0) return;
  retryIn_ = kConfirmRetrySeconds;
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->SaveMyInfo()) return;
  // The save just written holds all the grants in the list, so they are confirmed together, and
  // only after it succeeded.
  for (const std::string& tx : unconfirmed_) store->ConfirmPendingPurchase(tx);
  unconfirmed_.clear();
}

void IAPManager::OnPurchaseFailed(const std::string& productId, ww::PurchaseFailure failure,
                                  const std::string& message) {
  ww::Log::Info("Purchase of " + productId + " ended: " + ww::PurchaseFailureName(failure) + " (" + message + ")");
  if (failure == ww::PurchaseFailure::UserCancelled) return;
  if (GameManager* gm = GameManager::Instance; gm && gm->warningPanel) gm->warningPanel->SetInfo(3);
}
