#pragma once
// The tutorial's pointing finger: a hand on its own screen canvas, above the board and the
// lesson's cover but under every panel (a panel that opens over it hides it), whose
// object sits at the fingertip so that placing it, moving it and turning it all happen
// about the point it shows.
#include "platform/Object.h"
#include "platform/UI.h"

namespace ww {
class Scene;
}

namespace tutorialfinger {

constexpr int kCanvasSorting = 450;
// Turned so that the hand comes from the upper right onto a screen button, and upright
// (fingertip up, hand below) over the board.
constexpr float kButtonRotation = 120;
constexpr float kBoardRotation = 0;

// The "Tutorial" canvas with the finger under it (inactive); returns the fingertip object.
ww::GameObject* Build(ww::Scene& scene);
// The hand's picture under the fingertip object.
ww::Image* Hand(ww::GameObject* finger);
// Where the finger waits before it slides onto a button at `button` (canvas units): along
// the direction the hand points when turned to kButtonRotation, so the slide ends in a tap.
ww::Vec3 ApproachPoint(ww::Vec3 button);

}  // namespace tutorialfinger
