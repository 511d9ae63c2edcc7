#pragma once
// The in-app store as one local service, so every purchase path of the game can be played
// and tested without a vendor. From the game's side it behaves like a phone's store:
// set-up answers after a moment and can fail, a purchase slides up a confirmation sheet
// (StoreCard) that the player answers, and a bought product stays pending in the store's
// own file until the game confirms it, so a purchase whose grant was cut short by the app
// dying is handed over again after the next start.
//
// The store's file ("<data directory>/store.json") holds only what it owes the game:
//   {"nextTransaction": 7, "pending": [{"transactionId": "local-6", "productId": "..."}]}
#include <functional>
#include <string>
#include <vector>

#include "platform/ServiceAnswers.h"
#include "platform/Store.h"
#include "platform/StoreCard.h"

namespace ww {

class LocalStore : public Store {
 public:
  // What the next purchase's sheet does; Player waits for a finger.
  enum class NextAnswer { Player, Buy, Cancel, Fail, Kill };

  // How a product appears in the store: the game's words for it in the player's language.
  // An empty price label means the product is not on sale.
  struct Listing {
    std::string title;
    std::string priceLabel;
    std::string icon;
  };

  explicit LocalStore(std::string filePath);
  ~LocalStore() override;

  // Store
  void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) override;
  bool IsInitialized() const override { return initialized_; }
  const Product* FindProduct(const std::string& id) const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  void RemoveListener(StoreListener* listener) override;

  // ---- Modes (the driver's --store-down and "store ..." commands) ----
  void SetDown() { down_ = true; }  // set-up fails until SetUp
  void SetUp() { down_ = false; }
  bool IsDown() const { return down_; }
  // Queued answers are taken in order, one per purchase; after them the player answers.
  void QueueAnswer(NextAnswer answer) { answers_.push_back(answer); }
  // Called when a purchase answered with Kill has been recorded: the process is to end
  // there, before the game hears of it.
  void SetKillHandler(std::function<void()> kill) { kill_ = std::move(kill); }

  // ---- What the game tells the store about its products and the sheet's words ----
  void SetCatalogue(std::function<Listing(const std::string& productId)> catalogue) {
    catalogue_ = std::move(catalogue);
  }
  void SetWords(std::function<StoreCardWords()> words) { words_ = std::move(words); }
  void SetFont(const FontRef& font) { font_ = font; }
  void SetAnswerDelay(float realSeconds) { answerDelay_ = realSeconds; }  // 0.3 s by default

  // ---- What a tester or the driver may look at ----
  std::vector<Purchase> PendingPurchases() const { return pending_; }
  bool IsShowingCard() const { return card_ != nullptr; }
  StoreCard* card() const { return card_; }
  const std::string& FilePath() const { return path_; }

 private:
  void Load();
  bool Write();
  std::string NewTransactionId();
  StoreCardSetup CardSetup(const Product& product) const;
  void Answered(const std::string& productId, NextAnswer answer);
  void Fail(const std::string& productId, PurchaseFailure failure, const std::string& message);
  void Deliver(const Purchase& purchase);
  void DeliverPending();

  std::string path_;
  bool down_ = false;
  bool initialized_ = false;
  float answerDelay_ = 0.3f;
  std::vector<NextAnswer> answers_;
  std::function<void()> kill_;
  std::function<Listing(const std::string&)> catalogue_;
  std::function<StoreCardWords()> words_;
  FontRef font_;

  StoreListener* listener_ = nullptr;
  std::vector<ProductDefinition> definitions_;
  std::vector<Product> products_;
  std::vector<Purchase> pending_;
  long long nextTransaction_ = 1;
  StoreCard* card_ = nullptr;  // the sheet of the purchase under way
  ServiceAnswers post_;
};

}  // namespace ww
