#pragma once
// Lists the engine walks each frame (behaviours, colliders) stay in creation order, so a
// walk visits things in the same order whatever joined or left the list in between.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace ww {

// The first of the `n` items from `first` that `before` is false for, where it is true for
// a leading run only. Halved without a branch on the comparisons: the places looked up are
// as good as random, so a branch would be mispredicted half the time.
template <class T, class Before>
const T* FirstNotBefore(const T* first, size_t n, Before before) {
  if (n == 0) return first;
  while (n > 1) {
    const size_t half = n / 2;
    first = before(first[half]) ? first + half : first;
    n -= half;
  }
  return first + (before(*first) ? 1 : 0);
}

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
    const uint64_t* at = FirstNotBefore(orders_.data(), orders_.size(), [order](uint64_t o) { return o <= order; });
    return size_t(at - orders_.data());
  }

 private:
  std::vector<uint64_t> orders_;
  std::vector<T*> items_;
};

}  // namespace ww
