/*
 * Checks the badge look chosen from a cat's grade, first by calling LookOf directly around the
 * tier edges, then through a pooled cat whose label must change picture, size and number together
 * on SetGrade.
 */
#include "cats/GradeBadge.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CatTestRig.h"
#include "cats/Cat.h"

namespace {

TEST(GradeBadge, TiersStepUpAtFiveTenTwentyAndFifty) {
  struct Case {
    int grade, tier;
  };
  // Each threshold is tried from both sides, so 4 stays in tier 0 and 5 enters tier 1; grade 0
  // shares the lowest tier.
  const Case cases[] = {{1, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {49, 3}, {50, 4}, {500, 4}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(gradebadge::LookOf(c.grade).tier, c.tier) << "grade " << c.grade;

  // Every tier has its own picture, and none is smaller than the one below it.
  std::set<std::string> sprites;
  float last = 0;
  for (int grade : {1, 5, 10, 20, 50}) {
    auto look = gradebadge::LookOf(grade);
    sprites.insert(look.sprite);
    EXPECT_GE(look.size, last);
    last = look.size;
  }
  EXPECT_EQ(sprites.size(), 5u);
  EXPECT_GT(gradebadge::LookOf(50).size, gradebadge::LookOf(1).size * 1.4f);
}

TEST(GradeBadge, ACatsLabelWearsItsGradesBadge) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(4, {1, 1, 0});
  ASSERT_NE(cat->gradeText, nullptr);
  auto* badge = cat->gradeText->GetComponent<ww::Image>();
  ASSERT_NE(badge, nullptr);
  // Ends by dropping from 50 to 2, so a badge that could only step up would fail.
  for (int grade : {3, 12, 50, 2}) {
    cat->SetGrade(grade);
    EXPECT_EQ(badge->sprite, gradebadge::LookOf(grade).sprite);
    EXPECT_EQ(badge->size.x, gradebadge::LookOf(grade).size);
    EXPECT_EQ(cat->gradeText->GetComponent<ww::Text>()->text, std::to_string(grade));
  }
}

}  // namespace
