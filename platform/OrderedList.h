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

}  // namespace ww
