#pragma once
// The local store's confirmation sheet: what a phone's store slides up over the game when
// a purchase starts. It names the product and its price and waits for Buy or Cancel (the
// back key cancels, as on a phone). It lies over everything on its own canvas and takes
// every tap. Buttons "StoreCard.buyBtn" and "StoreCard.cancelBtn".
#include <functional>
#include <string>

#include "platform/Object.h"
#include "platform/UI.h"

namespace ww {

struct StoreCardWords {
  std::string heading = "Confirm your purchase";
  std::string buy = "Buy";
  std::string cancel = "Cancel";
  std::string note = "Paid through your store account.";
};

struct StoreCardSetup {
  std::string productId;
  std::string title;       // the product's name
  std::string priceLabel;  // "$4.99"
  std::string icon;        // a picture under assets/, or empty
  FontRef font;
  StoreCardWords words;
};

class StoreCard : public Behaviour {
 public:
  static constexpr int kSortingOrder = 30000;

  // A new sheet in the scene; it ends by destroying its own object.
  static StoreCard* Open(Scene& scene, const StoreCardSetup& setup);

  // Exactly one of them is told, once.
  std::function<void()> onBuy;
  std::function<void()> onCancel;
  // The sheet vanished unanswered (its scene went away).
  std::function<void()> onGone;

  void Buy();
  void Cancel();
  const std::string& productId() const { return setup_.productId; }

  void Update() override;
  ~StoreCard() override;

 private:
  void Build();
  void End(std::function<void()> answer);

  StoreCardSetup setup_;
  bool ended_ = false;
};

}  // namespace ww
