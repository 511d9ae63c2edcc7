// The dump's slot positions are where a finger must go: a test that aims at them from
// outside (the browser test, QA scripts) moves the cat it means to.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "cats/CatSlot.h"

namespace {

using DumpSlots = GameFixture;

TEST_F(DumpSlots, AFingerAimedAtTheDumpedSlotsMovesTheCatThere) {
  StartGame();
  Seconds(7);
  ww::Json slots = DumpState(*runner)["game"]["slots"];
  ASSERT_EQ(slots.size(), gm().allSlots.size());
  auto at = [&](int id) -> ww::Vec2 {
    for (const auto& s : slots)
      if (s["id"] == id) return {s["x"].get<float>(), s["y"].get<float>()};
    ADD_FAILURE() << "no slot " << id << " in the dump";
    return {};
  };
  for (const auto& s : slots) {
    EXPECT_GE(s["x"].get<float>(), 0);
    EXPECT_LE(s["x"].get<float>(), ww::kCanvasWidth);
    EXPECT_GE(s["y"].get<float>(), 0);
    EXPECT_LE(s["y"].get<float>(), ww::kCanvasHeight);
  }

  gm().MakeBtnClick();
  Frames(30);
  CatSlot* from = gm().FindSlot(0);
  ASSERT_TRUE(from && from->cat);
  ww::Vec2 a = at(0), b = at(15);
  scene().input.PressFinger(a);
  Frames(1);
  for (int i = 1; i <= 8; ++i) {
    scene().input.MoveFinger({a.x + (b.x - a.x) * i / 8, a.y + (b.y - a.y) * i / 8});
    Frames(1);
  }
  scene().input.ReleaseFinger(b);
  Frames(3);
  CatSlot* field = gm().FindSlot(15);
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->cat != nullptr);
  EXPECT_TRUE(gm().FindSlot(0)->cat == nullptr);
}

}  // namespace
