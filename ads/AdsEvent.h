#pragma once
// A small multicast event. Subscribing hands back a token; unsubscribing through it
// removes exactly that subscription, and stays harmless when the event has already gone
// (objects of a closing scene go in no particular order).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class AdsSubscription {
 public:
  AdsSubscription() = default;
  explicit AdsSubscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  void Unsubscribe() {
    if (auto r = std::exchange(remove_, nullptr)) r();
  }
  bool active() const { return bool(remove_); }

 private:
  std::function<void()> remove_;
};

template <class... Args>
class AdsEvent {
 public:
  AdsEvent() = default;
  AdsEvent(const AdsEvent&) = delete;
  AdsEvent& operator=(const AdsEvent&) = delete;

  AdsSubscription Subscribe(std::function<void(Args...)> handler) {
    auto entry = std::make_shared<Entry>(Entry{std::move(handler), false});
    state_->entries.push_back(entry);
    std::weak_ptr<State> state = state_;
    return AdsSubscription([state, weak = std::weak_ptr<Entry>(entry)] {
      auto s = state.lock();
      auto e = weak.lock();
      if (!s || !e) return;
      e->removed = true;
      std::erase(s->entries, e);
    });
  }

  // Every handler subscribed now, in subscription order; one removed by an earlier
  // handler of this same call is skipped.
  void Invoke(Args... args) const {
    auto snapshot = state_->entries;
    for (auto& e : snapshot)
      if (!e->removed && e->handler) e->handler(args...);
  }

  int Count() const { return int(state_->entries.size()); }

 private:
  struct Entry {
    std::function<void(Args...)> handler;
    bool removed;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
