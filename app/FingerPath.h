#pragma once
// The path a player's finger takes to drag a cat: down on it, a few moves toward the
// target, up over the target, each step seen by its own frame. The driver's `drag` and the
// scene tests walk this one path, so what the tests prove is what QA scripts play.
#include <functional>
#include <string>

#include "platform/Math.h"

class GameRunner;

// Drags from `from` to the point `to` names (canvas units). `to` is asked again at every
// step: a target such as the recycle bin only appears once a cat is lifted.
void DragFinger(GameRunner& runner, ww::Vec2 from, const std::function<ww::Vec2()>& to);

// Drags the cat in slot `fromSlot` onto slot `toSlot`, or into the recycle bin when
// `toSlot` is kRecycleBin. False, with the reason, when there is no such cat or slot.
inline constexpr int kRecycleBin = -1;
bool DragCat(GameRunner& runner, int fromSlot, int toSlot, std::string* why);
