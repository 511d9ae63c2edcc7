#pragma once
// Lists the engine walks each frame (behaviours, colliders) stay in creation order, so a
// walk visits things in the same order whatever joined or left the list in between.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace ww {

// Puts `item` into, or takes it out of, a list sorted by `order`. The caller knows whether it
// is listed: taking out an item that is not there would remove its neighbour.
template <class T>
void PlaceInOrder(std::vector<T*>& list, T* item, bool on) {
  auto at = std::upper_bound(list.begin(), list.end(), item->order,
                             [](uint64_t order, const T* x) { return order < x->order; });
  if (on)
    list.insert(at, item);
  else
    list.erase(at - 1);
}

// The same kind of list with every item's order kept beside it: pooled objects join and
// leave many times a second, and finding their place (or a walk's place again) then reads
// one small array instead of the memory of every item halved over.
template <class T>
class OrderedList {
 public:
  // As PlaceInOrder: the caller knows whether the item is listed.
  void Place(T* item, bool on) {
    const size_t at = After(item->order);
    if (on) {
      orders_.insert(orders_.begin() + at, item->order);
      items_.insert(items_.begin() + at, item);
    } else {
      orders_.erase(orders_.begin() + (at - 1));
      items_.erase(items_.begin() + (at - 1));
    }
  }
  size_t size() const { return items_.size(); }
  T* operator[](size_t i) const { return items_[i]; }
  uint64_t order(size_t i) const { return orders_[i]; }
  // The place of the first item whose order is greater than `order`.
  size_t After(uint64_t order) const {
    return size_t(std::upper_bound(orders_.begin(), orders_.end(), order) - orders_.begin());
  }

 private:
  std::vector<uint64_t> orders_;
  std::vector<T*> items_;
};

}  // namespace ww
