// The local store as the game meets it: set-up, the confirmation sheet, and purchases
// that stay owed in the store's own file until the game confirms them.
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchDir.h"
#include "platform/Json.h"
#include "platform/LocalStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/UI.h"

namespace {

struct Heard : ww::StoreListener {
  std::vector<ww::Product> products;
  int initialized = 0, initFailed = 0;
  std::vector<ww::Purchase> purchases;
  std::vector<ww::PurchaseFailure> failures;
  ww::ProcessResult answer = ww::ProcessResult::Complete;
  std::function<void(const ww::Purchase&)> onPurchase;

  void OnInitialized(const std::vector<ww::Product>& p) override {
    ++initialized;
    products = p;
  }
  void OnInitializeFailed(ww::InitializationFailure, const std::string&) override { ++initFailed; }
  ww::ProcessResult ProcessPurchase(const ww::Purchase& p) override {
    purchases.push_back(p);
    if (onPurchase) onPurchase(p);
    return answer;
  }
  void OnPurchaseFailed(const std::string&, ww::PurchaseFailure f, const std::string&) override {
    failures.push_back(f);
  }
};

void Step(ww::Scene& s, float seconds) {
  for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) s.Step(1.f / 60);
}

// Two products on sale and one the store does not sell.
struct StoreRig {
  ScratchDir dir;
  ww::Scene scene;
  std::unique_ptr<ww::LocalStore> store;
  Heard heard;

  StoreRig() {
    scene.CreateObject("EventSystem")->AddComponent<ww::EventSystem>();
    Open();
  }
  std::string File() { return dir / "store.json"; }
  // The store as a new run of the program finds it.
  void Open() {
    if (store) store->RemoveListener(&heard);
    store = std::make_unique<ww::LocalStore>(File());
    store->SetCatalogue([](const std::string& id) -> ww::LocalStore::Listing {
      if (id == "gems_small") return {"Pouch of Gems", "$0.99", ""};
      if (id == "gems_big") return {"Chest of Gems", "$9.99", ""};
      return {};
    });
  }
  void Initialize() {
    store->Initialize({{"gems_small"}, {"gems_big"}, {"retired_pack"}}, &heard);
    Step(scene, 0.5f);
  }
  std::vector<std::string> OwedInFile() {
    std::string text;
    std::vector<std::string> ids;
    if (!ww::ReadFile(File(), text)) return ids;
    ww::Json doc = ww::Json::parse(text);
    for (auto& e : doc["pending"]) ids.push_back(e["productId"].get<std::string>());
    return ids;
  }
  bool Press(const std::string& name) {
    ww::GameObject* o = scene.Find(name);
    auto* b = o ? o->GetComponent<ww::Button>() : nullptr;
    return b && b->Press();
  }
};

}  // namespace

TEST(LocalStore, SetUpFailsWhileDownAndOffersOnlyWhatHasAPrice) {
  StoreRig rig;
  rig.store->SetDown();
  rig.Initialize();
  EXPECT_EQ(rig.heard.initFailed, 1);
  EXPECT_FALSE(rig.store->IsInitialized());
  rig.store->InitiatePurchase("gems_small");
  Step(rig.scene, 0.1f);
  EXPECT_EQ(rig.heard.failures, std::vector{ww::PurchaseFailure::PurchasingUnavailable});
  EXPECT_EQ(rig.scene.Find("StoreCard"), nullptr);

  rig.store->SetUp();
  rig.Initialize();
  ASSERT_EQ(rig.heard.initialized, 1);
  ASSERT_EQ(rig.heard.products.size(), 3u);
  EXPECT_EQ(rig.heard.products[1].title, "Chest of Gems");
  EXPECT_EQ(rig.heard.products[1].priceLabel, "$9.99");
  EXPECT_TRUE(rig.heard.products[1].availableToPurchase);
  EXPECT_FALSE(rig.heard.products[2].availableToPurchase);
  rig.store->InitiatePurchase("retired_pack");
  rig.store->InitiatePurchase("no_such_thing");
  Step(rig.scene, 0.1f);
  EXPECT_EQ(rig.heard.failures.size(), 3u);
  EXPECT_EQ(rig.heard.failures[1], ww::PurchaseFailure::ProductUnavailable);
  EXPECT_EQ(rig.heard.failures[2], ww::PurchaseFailure::ProductUnavailable);
}

// The sheet waits for the player. Bought, the purchase is in the store's file before the
// game hears of it, and leaves it once the game has taken it; a second purchase while the
// sheet is up is refused and the first goes on.
TEST(LocalStore, TheSheetWaitsAndABuyIsWrittenDownBeforeTheGameHearsOfIt) {
  StoreRig rig;
  rig.Initialize();
  rig.store->InitiatePurchase("gems_big");
  Step(rig.scene, 2);
  ASSERT_TRUE(rig.store->IsShowingCard());
  EXPECT_EQ(rig.store->card()->productId(), "gems_big");
  rig.store->InitiatePurchase("gems_small");
  Step(rig.scene, 0.1f);
  EXPECT_EQ(rig.heard.failures, std::vector{ww::PurchaseFailure::ExistingPurchasePending});
  ASSERT_TRUE(rig.store->IsShowingCard());

  std::vector<std::string> fileWhenHeard;
  rig.heard.onPurchase = [&](const ww::Purchase&) { fileWhenHeard = rig.OwedInFile(); };
  ASSERT_TRUE(rig.Press("StoreCard.buyBtn"));
  Step(rig.scene, 0.5f);
  EXPECT_FALSE(rig.store->IsShowingCard());
  ASSERT_EQ(rig.heard.purchases.size(), 1u);
  EXPECT_EQ(rig.heard.purchases[0].productId, "gems_big");
  EXPECT_EQ(fileWhenHeard, std::vector<std::string>{"gems_big"});
  EXPECT_TRUE(rig.OwedInFile().empty());
  EXPECT_TRUE(rig.store->PendingPurchases().empty());

  // Consumable: the same product again, a new transaction.
  rig.store->QueueAnswer(ww::LocalStore::NextAnswer::Buy);
  rig.store->InitiatePurchase("gems_big");
  Step(rig.scene, 0.5f);
  ASSERT_EQ(rig.heard.purchases.size(), 2u);
  EXPECT_NE(rig.heard.purchases[1].transactionId, rig.heard.purchases[0].transactionId);
}

TEST(LocalStore, CancelledOrDeclinedPurchasesRecordNothing) {
  struct Case {
    ww::LocalStore::NextAnswer queued;  // Player: the finger answers
    const char* press;
    ww::PurchaseFailure failure;
  } cases[] = {
      {ww::LocalStore::NextAnswer::Player, "StoreCard.cancelBtn", ww::PurchaseFailure::UserCancelled},
      {ww::LocalStore::NextAnswer::Cancel, nullptr, ww::PurchaseFailure::UserCancelled},
      {ww::LocalStore::NextAnswer::Fail, nullptr, ww::PurchaseFailure::PaymentDeclined},
  };
  for (const Case& c : cases) {
    StoreRig rig;
    rig.Initialize();
    if (c.queued != ww::LocalStore::NextAnswer::Player) rig.store->QueueAnswer(c.queued);
    rig.store->InitiatePurchase("gems_small");
    if (c.press) {
      Step(rig.scene, 0.1f);
      ASSERT_TRUE(rig.Press(c.press));
    }
    Step(rig.scene, 0.5f);
    EXPECT_FALSE(rig.store->IsShowingCard());
    EXPECT_EQ(rig.heard.failures, std::vector{c.failure});
    EXPECT_TRUE(rig.heard.purchases.empty());
    EXPECT_TRUE(rig.OwedInFile().empty());
  }
}

// The process dies once the store has recorded the purchase: nothing reaches the game.
// The next run's store hands it over after set-up until the game confirms it, and not
// after that.
TEST(LocalStore, APurchaseCutOffBeforeTheGameHeardOfItIsHandedOverAtTheNextStartUntilConfirmed) {
  StoreRig rig;
  rig.Initialize();
  bool killed = false;
  rig.store->SetKillHandler([&] { killed = true; });
  rig.store->QueueAnswer(ww::LocalStore::NextAnswer::Kill);
  rig.store->InitiatePurchase("gems_small");
  Step(rig.scene, 0.5f);
  EXPECT_TRUE(killed);
  EXPECT_TRUE(rig.heard.purchases.empty());
  EXPECT_EQ(rig.OwedInFile(), std::vector<std::string>{"gems_small"});

  // The game takes it but keeps it pending (its save is not written yet).
  rig.Open();
  rig.heard.answer = ww::ProcessResult::Pending;
  rig.Initialize();
  ASSERT_EQ(rig.heard.purchases.size(), 1u);
  std::string tx = rig.heard.purchases[0].transactionId;
  rig.Open();
  rig.Initialize();
  ASSERT_EQ(rig.heard.purchases.size(), 2u);
  EXPECT_EQ(rig.heard.purchases[1].transactionId, tx);

  rig.store->ConfirmPendingPurchase(tx);
  EXPECT_TRUE(rig.OwedInFile().empty());
  rig.Open();
  rig.Initialize();
  EXPECT_EQ(rig.heard.purchases.size(), 2u);
}

TEST(LocalStore, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  StoreRig rig;
  ASSERT_TRUE(ww::WriteFileAtomic(rig.File(), "{\"pending\": [ broken"));
  ww::Log::ClearCaptured();
  rig.Open();
  EXPECT_TRUE(rig.store->PendingPurchases().empty());
  EXPECT_FALSE(ww::FileExists(rig.File()));
  int kept = 0;
  for (auto& e : std::filesystem::directory_iterator(rig.dir.str()))
    kept += e.path().filename().string().rfind("store.json.bad-", 0) == 0;
  EXPECT_EQ(kept, 1);
  ASSERT_EQ(ww::Log::Captured().size(), 1u);
}
