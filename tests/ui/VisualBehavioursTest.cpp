// The small moving touches: each starts clean whenever its object shows again, whatever
// state it was hidden in.
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/UI.h"
#include "ui/Bounce.h"
#include "ui/ButtonClickAnimation.h"
#include "ui/FadePingPong.h"
#include "ui/RotateObj.h"
#include "ui/UpArrow.h"

namespace {

// Runs the small animation components on a bare scene, without the game, in fixed steps of a
// sixtieth of a second. Stage supplies the event system and canvas, each test adds pictures and
// components, and Run() advances the clock. Most checks hide an object partway through its motion,
// then look at its pose or the number of live tweens.
constexpr float kFrame = 1.f / 60.f;

struct Stage {
  ww::Scene s;
  ww::GameObject* canvas;
  Stage() {
    s.CreateObject("EventSystem")->AddComponent<ww::EventSystem>();
    canvas = s.CreateObject("canvas");
    canvas->AddComponent<ww::Canvas>();
  }
  ww::GameObject* Picture(const char* name, ww::Vec2 at, ww::Vec2 size = {200, 120}) {
    auto* o = s.CreateObject(name, canvas);
    o->transform.SetLocalPosition({at.x, at.y, 0});
    auto* img = o->AddComponent<ww::Image>();
    img->sprite = "sprites/btn_wide.svg";
    img->size = size;
    return o;
  }
  // Rounds to whole steps: Run(0.1f) gives int(6.5) = 6 and Run(kFrame) gives int(1.5) = 1.
  // Without the added half, a product just under a whole number would lose a step.
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) s.Step(kFrame);
  }
};

TEST(ButtonClickAnimationTest, PressesDownAndComesBackFullSizeAfterHiddenWhileHeld) {
  Stage st;
  ww::GameObject* b = st.Picture("btn", {540, 960});
  // Uneven and not 1, so the test sees that the press multiplies each axis by 0.8 (1.5 to 1.2, 1.2
  // to 0.96) and that release returns to the button's own scale.
  b->transform.SetLocalScale({1.5f, 1.2f, 1});
  int clicks = 0;
  b->AddComponent<ww::Button>()->onClick = [&] { ++clicks; };
  AddButtonClickAnimations(st.s);
  ASSERT_NE(b->GetComponent<ButtonClickAnimation>(), nullptr);
  st.Run(0.1f);

  st.s.input.PressFinger({540, 960});
  st.Run(kFrame);
  EXPECT_FLOAT_EQ(b->transform.localScale().x, 1.2f);
  EXPECT_FLOAT_EQ(b->transform.localScale().y, 0.96f);
  st.s.input.ReleaseFinger({540, 960});
  st.Run(kFrame);
  EXPECT_FLOAT_EQ(b->transform.localScale().x, 1.5f);
  EXPECT_EQ(clicks, 1);

  // Hidden under the finger, let go elsewhere, shown again.
  st.s.input.PressFinger({540, 960});
  st.Run(kFrame);
  b->SetActive(false);
  // The finger lifts while the button is inactive, so the full size must come back without a
  // release on the button.
  st.s.input.ReleaseFinger({540, 960});
  st.Run(kFrame);
  b->SetActive(true);
  st.Run(kFrame);
  EXPECT_FLOAT_EQ(b->transform.localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(b->transform.localScale().y, 1.2f);
}

TEST(ButtonClickAnimationTest, ScreenWideAndPictureLessButtonsGetNone) {
  Stage st;
  st.Picture("backdrop", {540, 960}, {ww::kCanvasWidth, ww::kCanvasHeight})->AddComponent<ww::Button>();
  ww::GameObject* plain = st.Picture("plain", {540, 300});
  // The cleared sprite is what sets this button apart from an ordinary one; its size is the
  // default.
  plain->GetComponent<ww::Image>()->sprite.clear();
  plain->AddComponent<ww::Button>();
  AddButtonClickAnimations(st.s);
  EXPECT_EQ(st.s.FindAny("backdrop")->GetComponent<ButtonClickAnimation>(), nullptr);
  EXPECT_EQ(plain->GetComponent<ButtonClickAnimation>(), nullptr);
}

TEST(UpArrowTest, ShownAgainMidRiseStartsFromItsPlace) {
  Stage st;
  ww::GameObject* a = st.Picture("arrow", {300, 400});
  a->AddComponent<UpArrow>();
  st.Run(0.5f);
  EXPECT_LT(a->transform.localPosition().y, 400) << "rising means up the screen";
  EXPECT_LT(a->transform.localScale().y, 1);
  a->SetActive(false);
  // Checked before any further step, so hiding itself must put the arrow back.
  EXPECT_FLOAT_EQ(a->transform.localPosition().y, 400);
  EXPECT_FLOAT_EQ(a->transform.localScale().y, 1);
  a->SetActive(true);
  st.Run(kFrame);
  EXPECT_NEAR(a->transform.localPosition().y, 400, 2);
  st.Run(1.0f);
  EXPECT_NEAR(a->transform.localPosition().y, 400, 3) << "each rise starts over";
  // Still two after the second showing: tweens left over from the first would raise the count.
  EXPECT_EQ(st.s.tweens.Count(), 2);
}

TEST(BounceTest, ShownAgainRestartsAtTheFirstStepWithoutPilingUp) {
  Stage st;
  ww::GameObject* badge = st.Picture("badge", {100, 100});
  badge->AddComponent<Bounce>();
  st.Run(0.3f);
  EXPECT_NEAR(badge->transform.localScale().x, 0.9f, 0.01f);
  st.Run(0.3f);
  EXPECT_NEAR(badge->transform.localScale().x, 1.1f, 0.01f);
  // No step runs between these, so each hiding or showing must itself drop the old tween, or they
  // would add up.
  for (int i = 0; i < 3; ++i) {
    badge->SetActive(false);
    badge->SetActive(true);
  }
  EXPECT_EQ(st.s.tweens.Count(), 1);
  st.Run(0.3f);
  EXPECT_NEAR(badge->transform.localScale().x, 0.9f, 0.01f) << "from the 0.9 step again";
}

TEST(RotateAndFadeTest, SpinClockwiseSixtyDegreesASecondAndBlinkFromWhereTheyWere) {
  Stage st;
  ww::GameObject* glow = st.Picture("glow", {540, 540});
  glow->AddComponent<RotateObj>();
  ww::GameObject* ring = st.Picture("ring", {540, 900});
  // Starting below 1 shows that the fade returns to the picture's own alpha: 0.8 falls to 0 in two
  // seconds and is back after four.
  ring->GetComponent<ww::Image>()->color.a = 0.8f;
  ring->AddComponent<FadePingPong>();
  st.Run(1);
  // Clockwise is negative here; at one degree per step, the tolerance allows for a step and a
  // half.
  EXPECT_NEAR(glow->transform.localRotation(), -60, 1.5f);
  EXPECT_NEAR(ring->GetComponent<ww::Image>()->color.a, 0.4f, 0.1f);
  st.Run(1);
  EXPECT_NEAR(ring->GetComponent<ww::Image>()->color.a, 0, 0.02f);
  st.Run(2);
  EXPECT_NEAR(ring->GetComponent<ww::Image>()->color.a, 0.8f, 0.02f) << "and back";
  ring->SetActive(false);
  EXPECT_FLOAT_EQ(ring->GetComponent<ww::Image>()->color.a, 0.8f);
}

}  // namespace
