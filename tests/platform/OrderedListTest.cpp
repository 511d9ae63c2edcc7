// The frame's lists and the routine lookup halve over sorted arrays by hand; an off-by-one
// there visits a behaviour twice, skips one, or finds the wrong routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/OrderedList.h"

using namespace ww;

TEST(OrderedList, HalvingFindsTheSamePlacesAsTheStandardSearches) {
  // Every length up to a few halvings, with repeated keys, looked up below, at, between
  // and above every key.
  for (size_t n = 0; n <= 9; ++n) {
    std::vector<uint64_t> keys;
    for (size_t i = 0; i < n; ++i) keys.push_back(2 * (i / 2) + 2);  // 2 2 4 4 6 ...
    for (uint64_t v = 0; v <= 2 * n + 3; ++v) {
      const uint64_t* upper = FirstNotBefore(keys.data(), n, [v](uint64_t k) { return k <= v; });
      const uint64_t* lower = FirstNotBefore(keys.data(), n, [v](uint64_t k) { return k < v; });
      EXPECT_EQ(upper - keys.data(), std::upper_bound(keys.begin(), keys.end(), v) - keys.begin())
          << "length " << n << ", after " << v;
      EXPECT_EQ(lower - keys.data(), std::lower_bound(keys.begin(), keys.end(), v) - keys.begin())
          << "length " << n << ", from " << v;
    }
  }
}

TEST(OrderedList, ItemsPlacedInAnyOrderStayInTheirOrder) {
  struct Item {
    uint64_t order;
  };
  std::vector<Item> items(8);
  for (size_t i = 0; i < items.size(); ++i) items[i].order = 10 * (i + 1);
  OrderedList<Item> list;
  auto orders = [&] {
    std::vector<uint64_t> out;
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i]->order, list.order(i));
      out.push_back(list.order(i));
    }
    return out;
  };
  for (size_t i : {3, 0, 7, 5, 1}) list.Place(&items[i], true);
  EXPECT_EQ(orders(), (std::vector<uint64_t>{10, 20, 40, 60, 80}));
  list.Place(&items[0], false);  // the first
  list.Place(&items[7], false);  // the last
  list.Place(&items[2], true);   // between two
  EXPECT_EQ(orders(), (std::vector<uint64_t>{20, 30, 40, 60}));
  EXPECT_EQ(list.After(0), 0u);
  EXPECT_EQ(list.After(30), 2u);  // a walk that just did 30 goes on at 40
  EXPECT_EQ(list.After(35), 2u);  // one whose last was taken out goes on at the next
  EXPECT_EQ(list.After(60), 4u);
}
