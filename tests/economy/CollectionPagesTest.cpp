// The cat collection's strip: a position selects a page, and each tab stops on its page.
#include <gtest/gtest.h>

#include "economy/CollectionPages.h"

namespace {

TEST(CollectionPages, PositionsSelectPagesAndTabsLandOnTheirs) {
  struct Case {
    float x;
    int page;
  } cases[] = {{0.9f, 0},  {1, -1},    {-800, 0},  {-800.5f, 1}, {-2500, 1},      {-4200, 2},
               {-5000, 3}, {-7600, 4}, {-9500, 6}, {-11000, 6},  {-11000.5f, -1}, {-12000, -1}};
  for (auto& c : cases) EXPECT_EQ(StripPage(c.x), c.page) << "x " << c.x;
  for (int tab = 0; tab < 7; ++tab) EXPECT_EQ(StripPage(TabX(tab)), tab) << "tab " << tab;
  EXPECT_EQ(TabX(9), 0);  // an unknown tab goes to the start
}

}  // namespace
