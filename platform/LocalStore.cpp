/*
 * Takes a purchase from the game's request through the sheet and the store's file to the listener.
 * Initialize keeps the listener and definitions and posts an answer that builds products_; on
 * success it also hands over what pending_ still holds from an earlier run. InitiatePurchase opens
 * the sheet, whose callbacks lead to Answered, which records the purchase and then posts its
 * delivery. A recorded purchase stays in pending_ and in the file until it is confirmed. Posted
 * answers read the listener when they run, not when they are posted.
 */
#include "platform/LocalStore.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Storage.h"

namespace ww {

const char* PurchaseFailureName(PurchaseFailure f) {
  switch (f) {
    case PurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailure::UserCancelled: return "UserCancelled";
    case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailure::Unknown: return "Unknown";
  }
  // A value that no case names ends here. Without a default in the switch, compilers can warn when
  // an enumerator is added but not named.
  return "Unknown";
}

LocalStore::LocalStore(std::string filePath) : path_(std::move(filePath)) { Load(); }

LocalStore::~LocalStore() {
  if (card_) {
    // The callbacks capture this store, which does not delete the card, so a card that lives on
    // must not be able to call back.
    card_->onBuy = card_->onCancel = card_->onGone = nullptr;
    card_ = nullptr;
  }
}

// ---- The store's own file --------------------------------------------------------------

void LocalStore::Load() {
  std::string text;
  if (path_.empty() || !ReadFile(path_, text)) return;
  // With exceptions off, broken text parses to a discarded value, which is not an object either,
  // so one check catches both bad text and valid JSON of another shape.
  Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    // Unreadable purchases are kept for a person to look at, never silently dropped.
    DateTime t = SystemClock().Now();
    std::string aside = path_ + fmt::format(".bad-{:04d}{:02d}{:02d}-{:02d}{:02d}{:02d}", t.year, t.month, t.day,
                                            t.hour, t.minute, t.second);
    std::string why;
    RenameFile(path_, aside, &why);
    Log::Error("The store's file " + path_ + " cannot be read; kept as " + aside);
    return;
  }
  // A missing number leaves the default of 1, and a stored 0 or negative number is raised to 1.
  if (auto n = doc.find("nextTransaction"); n != doc.end() && n->is_number_integer())
    nextTransaction_ = std::max(1LL, n->get<long long>());
  if (auto list = doc.find("pending"); list != doc.end() && list->is_array()) {
    for (const Json& e : *list) {
      // A malformed entry is skipped alone and the rest still load. The keys must be checked
      // before e[...], because e is const and looking up a missing key on a const object is
      // undefined.
      if (!e.is_object() || !e.contains("transactionId") || !e.contains("productId")) continue;
      if (!e["transactionId"].is_string() || !e["productId"].is_string()) continue;
      pending_.push_back({e["productId"].get<std::string>(), e["transactionId"].get<std::string>()});
    }
  }
}

bool LocalStore::Write() {
  // Without a path the store lives in memory only, and this counts as success so that purchases
  // still go through.
  if (path_.empty()) return true;
  Json pending = Json::array();
  for (const Purchase& p : pending_)
    pending.push_back({{"transactionId", p.transactionId}, {"productId", p.productId}});
  Json doc = {{"nextTransaction", nextTransaction_}, {"pending", pending}};
  std::string error;
  if (!WriteFileAtomic(path_, doc.dump(2) + "\n", &error)) {
    Log::Error("The store's file could not be written: " + error);
    return false;
  }
  return true;
}

// With nextTransaction_ at 6 this returns "local-6" and leaves 7. The new number reaches the file
// only with the caller's Write.
std::string LocalStore::NewTransactionId() { return "local-" + std::to_string(nextTransaction_++); }

// ---- Set-up ----------------------------------------------------------------------------

void LocalStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) {
  // Kept in members rather than captured, so RemoveListener can still silence an answer on its
  // way.
  listener_ = listener;
  definitions_ = products;
  bool posted = post_.Post(answerDelay_, [this] {
    if (!listener_) return;
    if (down_) {
      initialized_ = false;
      return listener_->OnInitializeFailed(InitializationFailure::PurchasingUnavailable, "The store cannot be reached");
    }
    products_.clear();
    for (const ProductDefinition& d : definitions_) {
      // Without a catalogue each listing is empty, so no product has a price and set-up ends in
      // NoProductsAvailable.
      Listing l = catalogue_ ? catalogue_(d.id) : Listing{};
      products_.push_back({d.id, l.title.empty() ? d.id : l.title, l.priceLabel, !l.priceLabel.empty()});
    }
    // One priced product is enough for success; the unpriced ones stay listed as unavailable. An
    // empty product list fails here too, since none_of is true for it.
    if (std::none_of(products_.begin(), products_.end(), [](const Product& p) { return p.availableToPurchase; })) {
      initialized_ = false;
      return listener_->OnInitializeFailed(InitializationFailure::NoProductsAvailable,
                                           "None of the game's products is on sale");
    }
    // Set before the listener is told, so it can look up products from inside OnInitialized. Owed
    // purchases follow only after that call.
    initialized_ = true;
    listener_->OnInitialized(products_);
    DeliverPending();
  });
  if (!posted) Log::Error("LocalStore: no scene is running to answer in");
}

// The pointer leads into products_, so it is good only until a later set-up answer rebuilds the
// list.
const Product* LocalStore::FindProduct(const std::string& id) const {
  if (!initialized_) return nullptr;
  auto it = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.id == id; });
  return it == products_.end() ? nullptr : &*it;
}

void LocalStore::RemoveListener(StoreListener* listener) {
  // A former listener that signs off late must not remove the one that replaced it.
  if (listener_ == listener) listener_ = nullptr;
}

// ---- Purchases -------------------------------------------------------------------------

void LocalStore::InitiatePurchase(const std::string& productId) {
  const Product* product = FindProduct(productId);
  // FindProduct also returns null before set-up, so this check comes first to give the right
  // reason.
  if (!initialized_) return Fail(productId, PurchaseFailure::PurchasingUnavailable, "The store is not set up");
  if (!product || !product->availableToPurchase)
    return Fail(productId, PurchaseFailure::ProductUnavailable, "This product is not on sale");
  if (card_) return Fail(productId, PurchaseFailure::ExistingPurchasePending, "Another purchase is under way");
  Scene* s = Scene::Current();
  if (!s) return Fail(productId, PurchaseFailure::Unknown, "No screen to show the store on");

  card_ = StoreCard::Open(*s, CardSetup(*product));
  NextAnswer answer = NextAnswer::Player;
  // Taken only once the sheet is open, so a purchase refused above uses up no queued answer.
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.erase(answers_.begin());
  }
  // What the sheet ends with: the player's Buy, or the outcome queued for it.
  NextAnswer onBuy = answer == NextAnswer::Player ? NextAnswer::Buy : answer;
  card_->onBuy = [this, productId, onBuy] { Answered(productId, onBuy); };
  card_->onCancel = [this, productId] { Answered(productId, NextAnswer::Cancel); };
  card_->onGone = [this] { card_ = nullptr; };
  if (answer == NextAnswer::Player) return;
  // A queued answer presses the sheet's button on the next frame, as a quick finger would.
  post_.Post(0, [this, answer] {
    if (!card_) return;
    // Fail and Kill press Buy as well: the outcome bound into onBuy above then decides how the
    // purchase ends.
    if (answer == NextAnswer::Cancel)
      card_->Cancel();
    else
      card_->Buy();
  });
}

StoreCardSetup LocalStore::CardSetup(const Product& product) const {
  StoreCardSetup s;
  s.productId = product.id;
  // Asked again for each sheet, so a changed title or price shows; an empty one falls back to what
  // set-up stored.
  Listing l = catalogue_ ? catalogue_(product.id) : Listing{};
  s.title = l.title.empty() ? product.title : l.title;
  s.priceLabel = l.priceLabel.empty() ? product.priceLabel : l.priceLabel;
  s.icon = l.icon;
  s.font = font_;
  if (words_) s.words = words_();
  return s;
}

void LocalStore::Answered(const std::string& productId, NextAnswer answer) {
  // Cleared on every path, or the next purchase would be refused as already under way.
  card_ = nullptr;
  if (answer == NextAnswer::Cancel)
    return Fail(productId, PurchaseFailure::UserCancelled, "The purchase was cancelled");
  if (answer == NextAnswer::Fail) return Fail(productId, PurchaseFailure::PaymentDeclined, "The payment was declined");
  // Bought: the store writes it down before anyone is told, as a real store's server would.
  Purchase purchase{productId, NewTransactionId()};
  pending_.push_back(purchase);
  if (!Write()) {
    // The new purchase is still the last entry, so this removes just that one and nothing
    // unrecorded is delivered. Its transaction number is not used again in this run.
    pending_.pop_back();
    return Fail(productId, PurchaseFailure::Unknown, "The store could not record the purchase");
  }
  // The purchase is on record but not delivered, so it waits in pending_ for DeliverPending after
  // the next successful set-up.
  if (answer == NextAnswer::Kill) {
    if (kill_) kill_();
    return;
  }
  // Should the scene go before the answer arrives, the purchase waits for the next start.
  post_.Post(answerDelay_, [this, purchase] { Deliver(purchase); });
}

void LocalStore::Fail(const std::string& productId, PurchaseFailure failure, const std::string& message) {
  post_.Post(0, [this, productId, failure, message] {
    if (listener_) listener_->OnPurchaseFailed(productId, failure, message);
  });
}

void LocalStore::Deliver(const Purchase& purchase) {
  // Nobody to hand it to (the game is going away): it waits for the next start.
  if (!listener_) return;
  // Any result other than Complete leaves the purchase pending until the game confirms it. A later
  // set-up hands it over again under the same transaction id.
  if (listener_->ProcessPurchase(purchase) == ProcessResult::Complete) ConfirmPendingPurchase(purchase.transactionId);
}

void LocalStore::DeliverPending() {
  // Works on a copy, because Deliver may confirm a purchase and erase it from pending_ during the
  // loop.
  std::vector<Purchase> owed = pending_;
  for (const Purchase& p : owed) Deliver(p);
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
  auto gone = std::erase_if(pending_, [&](const Purchase& p) { return p.transactionId == transactionId; });
  // An unknown or already confirmed id removes nothing, so the file is not rewritten.
  if (gone) Write();
}

}  // namespace ww
