// The pointing finger and its two gestures: a tap slid onto a screen button, and a drag
// from one board object to another.
#include "cats/TutorialFinger.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "platform/Scene.h"

namespace tutorialfinger {

namespace {

// The hand picture is 160 x 200 with the fingertip at (80, 6).
constexpr ww::Vec2 kHandSize{150, 188};
constexpr float kTipFromTop = 6.f * 188.f / 200.f;
// How far the hand travels onto a button: from just outside its rim to its middle.
constexpr float kApproach = 140;
constexpr float kFadeIn = 0.15f;    // share of a pass spent fading in at the start point
constexpr float kPressFrom = 0.8f;  // share of a pass after which the hand presses down
constexpr float kPressDepth = 0.12f;

}  // namespace

ww::GameObject* Build(ww::Scene& s) {
  auto* canvas = s.CreateObject("Tutorial");
  canvas->AddComponent<ww::Canvas>()->sortingOrder = kCanvasSorting;
  auto* finger = s.CreateObject("finger", canvas);
  auto* hand = s.CreateObject("hand", finger);
  // The picture hangs below the tip, so the object's position is the point shown.
  hand->transform.SetLocalPosition({0, kHandSize.y / 2 - kTipFromTop, 0});
  auto* img = hand->AddComponent<ww::Image>();
  img->sprite = "sprites/finger.svg";
  img->size = kHandSize;
  img->raycastTarget = false;  // the finger lies over the very button and cat it asks for
  finger->SetActive(false);
  return finger;
}

ww::Image* Hand(ww::GameObject* finger) {
  ww::GameObject* hand = finger ? finger->FindChild("hand") : nullptr;
  return hand ? hand->GetComponent<ww::Image>() : nullptr;
}

ww::Vec3 ApproachPoint(ww::Vec3 button) {
  // Turned by kButtonRotation the fingertip points down and to the left, so the hand
  // waits up and to the right of the button.
  const float r = kButtonRotation * 3.14159265f / 180.f;
  return {button.x + std::sin(r) * kApproach, button.y + std::cos(r) * kApproach, button.z};
}

}  // namespace tutorialfinger

namespace {

// The finger shown, still and at full strength, at `from`. A gesture still playing from
// an earlier pointer gives way, or two slides would pull the hand between them.
void ShowFinger(ww::GameObject* finger, float rotation, ww::Vec3 from) {
  finger->scene().tweens.Kill(finger);
  finger->transform.SetLocalRotation(rotation);
  finger->transform.SetLocalScale({1, 1, 1});
  finger->SetPosition(from);
  if (auto* img = tutorialfinger::Hand(finger)) img->color.a = 1;
  finger->SetActive(true);
}

// Slides the finger from where it stands to `to` over `time`, starting again from the
// start point forever. Each pass after the first fades in where it begins, and the hand
// presses down as it arrives, so the gesture reads as a touch rather than a jump.
void Slide(ww::Scene& s, ww::GameObject* finger, ww::Vec3 to, float time) {
  s.tweens.Move(finger, to, time).SetEase(ww::Ease::InOutSine).SetLoops(-1, ww::LoopType::Restart);
  ww::Image* img = tutorialfinger::Hand(finger);
  float last = 0;
  bool firstPass = true;
  s.tweens
      .Value(finger, 0, 1, time,
             [finger, img, last, firstPass](float p) mutable {
               if (p < last) firstPass = false;
               last = p;
               using namespace tutorialfinger;
               if (img) img->color.a = firstPass ? 1.f : std::min(1.f, p / kFadeIn);
               float press = p > kPressFrom ? (p - kPressFrom) / (1 - kPressFrom) : 0;
               float k = 1 - kPressDepth * press;
               finger->transform.SetLocalScale({k, k, 1});
             })
      .SetEase(ww::Ease::Linear)
      .SetLoops(-1, ww::LoopType::Restart);
}

}  // namespace

ww::Routine GameManager::UIFingerCor(ww::Vec3 from, ww::Vec3 to, float time) {
  if (finger) ShowFinger(finger, tutorialfinger::kButtonRotation, from);
  co_await ww::WaitSeconds(0.5f);
  isTutorial = true;
  // Stage 1 keeps the make button shut until the finger shows it.
  if (myInfo.stage <= 1 && makeBtn)
    if (auto* b = makeBtn->GetComponent<ww::Button>()) b->interactable = true;
  if (finger) Slide(scene(), finger, to, time);
}

ww::Routine GameManager::FingerCor(ww::GameObject* target1, ww::GameObject* target2, float time) {
  ww::Camera* cam = camera ? camera : scene().mainCamera;
  auto screenPoint = [cam](ww::GameObject* o) {
    ww::Vec2 p = cam && o ? cam->WorldToCanvas(o->position()) : ww::Vec2{};
    return ww::Vec3{p.x, p.y, 0};
  };
  if (finger) ShowFinger(finger, tutorialfinger::kBoardRotation, screenPoint(target1));
  co_await ww::WaitSeconds(0.5f);
  if (finger) Slide(scene(), finger, screenPoint(target2), time);
  isTutorial = true;
}
