#pragma once
// What each item of a frame's draw list shows (its picture, place, turn, colour, text), so
// two frames can be compared without drawing them: the still bottom of a frame is kept as
// a layer, and a window whose picture has not changed is not drawn again.
#include <cstddef>
#include <vector>

#include "platform/UI.h"

namespace ww {

struct DrawMark {
  DrawItem::Kind kind;
  const Component* c;
  Rect rect, clip;
  float rotation;
  Color color;
  bool clipped;
  size_t look;  // a hash of the picture, fill, text, font and flip
  bool operator==(const DrawMark&) const = default;
};

std::vector<DrawMark> MarksOf(const std::vector<DrawItem>& list);

// How many items from the bottom two frames have in common.
size_t SamePrefix(const std::vector<DrawMark>& a, const std::vector<DrawMark>& b);

}  // namespace ww
