/*
 * Plays the dragging of a cat as touch input. DragCat checks both slots before the finger goes
 * down, so a refused drag plays no frame; DragFinger then presses, moves and releases, with frames
 * between.
 */
#include "app/FingerPath.h"

#include "app/Driver.h"
#include "app/GameRunner.h"
#include "cats/CatSlot.h"
#include "core/GameManager.h"
#include "platform/App.h"

namespace {

constexpr int kMoves = 8;
constexpr int kFramesAfterRelease = 2;  // the drop's own work (a merge start, a seat) settles

void Frames(GameRunner& runner, int n) {
  for (int i = 0; i < n && !ww::App::Get().quitRequested; ++i) runner.Frame(Driver::kFrame);
}

}  // namespace

void DragFinger(GameRunner& runner, ww::Vec2 from, const std::function<ww::Vec2()>& to) {
  ww::Input& in = runner.scene().input;
  in.PressFinger(from);
  Frames(runner, 1);
  ww::Vec2 at = from;
  for (int i = 1; i <= kMoves; ++i) {
    ww::Vec2 target = to();
    float t = float(i) / kMoves;
    // Measured afresh from the start to where the target is now: move 4 of 8 is halfway there, and
    // move 8 lands on it even if it has shifted.
    at = from + (target - from) * t;
    in.MoveFinger(at);
    Frames(runner, 1);
  }
  in.ReleaseFinger(at);
  Frames(runner, kFramesAfterRelease);
}

bool DragCat(GameRunner& runner, int fromSlot, int toSlot, std::string* why) {
  GameManager* gm = GameManager::Instance;
  CatSlot* src = gm ? gm->FindSlot(fromSlot) : nullptr;
  if (!src || !src->cat) {
    if (why) *why = "no cat stands in slot " + std::to_string(fromSlot);
    return false;
  }
  // A source slot was found, so gm cannot be null here.
  CatSlot* dst = toSlot == kRecycleBin ? nullptr : gm->FindSlot(toSlot);
  if (toSlot != kRecycleBin && !dst) {
    if (why) *why = "no slot " + std::to_string(toSlot) + " on this map";
    return false;
  }
  DragFinger(runner, src->CanvasPosition(),
             [gm, dst] { return dst ? dst->CanvasPosition() : gm->RecycleCanvasPosition(); });
  return true;
}
