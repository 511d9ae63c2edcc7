#pragma once
// The game's side of the in-app store: sets the store up with the ten products, starts
// purchases from the real-money buttons and grants what the store hands over.
//
// A grant is never lost and never paid twice: the product is granted, the save file is
// written, and only then is the purchase confirmed to the store. Until it is confirmed the
// store keeps it and hands it over again at the next start; a purchase granted in this run
// whose save could not be written is confirmed after the next save that succeeds.
// Buttons "IAPManager[<productId>]" (the six diamond amounts of the shop).
#include <set>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Store.h"

class IAPManager : public ww::Behaviour, public ww::StoreListener {
 public:
  static IAPManager* instance;
  static constexpr const char* productId1 = "qv_dia_100";
  static constexpr const char* productId2 = "qv_dia_550";
  static constexpr const char* productId3 = "qv_dia_1200";
  static constexpr const char* productId4 = "qv_dia_2600";
  static constexpr const char* productId5 = "qv_dia_8000";
  static constexpr const char* productId6 = "qv_dia_14000";
  static constexpr const char* productId7 = "qv_goldpack";
  static constexpr const char* productId8 = "qv_diapack";
  static constexpr const char* productId9 = "qv_legendpack1";
  static constexpr const char* productId10 = "qv_legendpack2";

  ww::Store* store = nullptr;  // the platform's store unless set before Awake

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Sets the store up unless it already is (or is being set up).
  void InitializePurchasing();
  bool IsInitialized() const;
  // Bound to the real-money buttons: only once the store is set up and sells the product.
  void BuyProductID(const std::string& productId);
  // Consumables leave nothing to restore.
  void RestorePurchase() {}

  // Store callbacks.
  void OnInitialized(const std::vector<ww::Product>& products) override;
  void OnInitializeFailed(ww::InitializationFailure failure, const std::string& message) override;
  ww::ProcessResult ProcessPurchase(const ww::Purchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, ww::PurchaseFailure failure, const std::string& message) override;

  // What a product grants; false for an id that is none of the game's.
  static bool Grant(const std::string& productId);

 private:
  bool initializing_ = false;
  std::set<std::string> granted_;         // transactions granted in this run
  std::vector<std::string> unconfirmed_;  // granted, waiting for a save that succeeds
  float retryIn_ = 0;
};
