// The tutorial's scene objects: the pointing finger on its own canvas under the panels, the
// dimming cover that leaves only the make button lit, the lesson's one-line captions, the
// make button's padlock and the recycle bin's one-time tip (the info-pages panel is one of
// the screens). Built after the board, whose make button they frame.
#include <algorithm>

#include "cats/Cat.h"
#include "cats/LessonCaption.h"
#include "cats/MakeLock.h"
#include "cats/RecycleTip.h"
#include "cats/TutorialFinger.h"
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "platform/Scene.h"
#include "platform/UI.h"

namespace {

// Over the board, the HUD and the floating labels, under every panel: a panel that opens
// during a lesson (the new cat of stage 3) stays readable and tappable.
constexpr int kCoverSorting = 300;
constexpr int kCaptionSorting = 310;  // the lesson's words, lit above the cover
constexpr float kCoverHole = 290;     // the square around the make button that takes taps
// The lit hole ringed in gold, dimmed to its square's edge; plain dim rectangles cover the
// rest of the screen, so the lesson costs four fills instead of a screen-sized picture.
constexpr const char* kSpotlight = "sprites/tutorial_spotlight.svg";
constexpr float kSpotlightSide = 340;
constexpr ww::Color kDim{10 / 255.f, 5 / 255.f, 16 / 255.f, 0.62f};

// A rectangle of the cover, clipped to the screen: dimming, or a clear one that takes taps.
void CoverPiece(ww::Scene& s, ww::GameObject* cover, const char* name, float x0, float y0, float x1, float y1,
                bool dims) {
  x0 = std::max(x0, 0.f);
  y0 = std::max(y0, 0.f);
  x1 = std::min(x1, ww::kCanvasWidth);
  y1 = std::min(y1, ww::kCanvasHeight);
  if (x1 <= x0 || y1 <= y0) return;
  auto* o = s.CreateObject(name, cover);
  o->transform.SetLocalPosition({(x0 + x1) / 2, (y0 + y1) / 2, 0});
  auto* img = o->AddComponent<ww::Image>();
  img->size = {x1 - x0, y1 - y0};
  img->color = dims ? kDim : ww::Color::Clear();
  img->raycastTarget = !dims;  // while it shows, the make button is the only thing to press
}

// Four pieces around the square of half side `h` centred on `at`.
void AroundSquare(ww::Scene& s, ww::GameObject* cover, ww::Vec3 at, float h, bool dims) {
  const float left = at.x - h, right = at.x + h, top = at.y - h, bottom = at.y + h;
  CoverPiece(s, cover, dims ? "dimAbove" : "above", 0, 0, ww::kCanvasWidth, top, dims);
  CoverPiece(s, cover, dims ? "dimBelow" : "below", 0, bottom, ww::kCanvasWidth, ww::kCanvasHeight, dims);
  CoverPiece(s, cover, dims ? "dimLeft" : "left", 0, top, left, bottom, dims);
  CoverPiece(s, cover, dims ? "dimRight" : "right", right, top, ww::kCanvasWidth, bottom, dims);
}

// The dimmed screen with a lit circle where the make button is, and four tap catchers
// around it.
ww::GameObject* MakeBtnCover(ww::Scene& s, ww::Vec3 button) {
  auto* canvas = s.CreateObject("TutorialCover");
  canvas->AddComponent<ww::Canvas>()->sortingOrder = kCoverSorting;
  auto* cover = s.CreateObject("makeBtnMask", canvas);
  auto* light = s.CreateObject("spotlight", cover);
  light->transform.SetLocalPosition({button.x, button.y, 0});
  auto* picture = light->AddComponent<ww::Image>();
  picture->sprite = kSpotlight;
  picture->size = {kSpotlightSide, kSpotlightSide};
  picture->raycastTarget = false;
  AroundSquare(s, cover, button, kSpotlightSide / 2, true);
  AroundSquare(s, cover, button, kCoverHole / 2, false);
  cover->SetActive(false);
  return cover;
}

}  // namespace

void BuildTutorialObjects(ww::Scene& s, GameManager& gm) {
  const ww::Vec3 button = gm.makeBtn ? gm.makeBtn->position() : ww::Vec3{540, 1800, 0};
  // The board may bring its own cover; the lesson only needs one.
  if (!gm.makeBtnMask) gm.makeBtnMask = MakeBtnCover(s, button);
  gm.finger = tutorialfinger::Build(s);
  BuildLessonCaption(s, kCaptionSorting);
  BuildRecycleTip(s, kCaptionSorting);
  if (gm.makeBtn) BuildMakeLock(s, gm.makeBtn);
  gm.makeFingerPos = tutorialfinger::ApproachPoint(button);

  gm.tutorialMakeStep = [&gm] { gm.MakeBtnTutorial(); };
  gm.tutorialMergeStep = [&gm](Cat* merged) { gm.UnionTutorial(merged); };
}
