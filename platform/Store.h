#pragma once
// The in-app store as the game sees it: products sold for real money, bought through the
// phone's store. A phone build puts the vendor's billing library behind this interface;
// LocalStore stands in for it on the desktop, in the browser and in tests.
//
// The store, not the game, owns a purchase until the game confirms it: a purchase the
// game was given but never confirmed (the app died before granting it) is handed over
// again after the next successful Initialize. Every callback arrives on the main thread,
// from a later frame than the call that caused it.
#include <string>
#include <vector>

namespace ww {

// Everything the game sells is used up once granted and can be bought again.
enum class ProductType { Consumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct Product {
  std::string id;
  std::string title;       // in the player's language
  std::string priceLabel;  // the price as the store shows it, currency and all
  bool availableToPurchase = false;
};

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
  PurchasingUnavailable,    // the store is not set up, or down
  ExistingPurchasePending,  // another purchase is under way
  ProductUnavailable,       // no such product, or not on sale
  UserCancelled,
  PaymentDeclined,
  Unknown
};
const char* PurchaseFailureName(PurchaseFailure f);

struct Purchase {
  std::string productId;
  std::string transactionId;  // unique per purchase
};

// Complete: the purchase is granted for good and the store may forget it. Pending: the
// game will call ConfirmPendingPurchase once the grant is safe.
enum class ProcessResult { Complete, Pending };

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(const std::vector<Product>& products) = 0;
  virtual void OnInitializeFailed(InitializationFailure failure, const std::string& message) = 0;
  virtual ProcessResult ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure failure, const std::string& message) = 0;
};

class Store {
 public:
  virtual ~Store() = default;
  // Sets the store up for these products; the answer goes to the listener, which keeps
  // receiving the store's callbacks until RemoveListener.
  virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) = 0;
  virtual bool IsInitialized() const = 0;
  // The product as the store sells it, or nullptr before initialisation or for an unknown id.
  virtual const Product* FindProduct(const std::string& id) const = 0;
  // Starts the store's own purchase flow; the outcome arrives as ProcessPurchase or
  // OnPurchaseFailed.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
  // No callbacks reach `listener` from now on (its scene is going away).
  virtual void RemoveListener(StoreListener* listener) = 0;
};

}  // namespace ww
