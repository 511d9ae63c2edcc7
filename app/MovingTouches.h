#pragma once
// Where the small moving touches go in the game scene, in one place: glows turn, badges
// that call for a look pulse, level-up arrows rise and the markers of the chosen chapter
// and background blink slowly. The press-down of buttons is AddButtonClickAnimations.
namespace ww {
class Scene;
}

void AttachMovingTouches(ww::Scene& scene);
