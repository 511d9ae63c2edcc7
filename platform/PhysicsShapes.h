#pragma once
// A collider's shape in the world, and the touch tests, shared by the queries and the
// contact pass so both give the same answer to the bit.
#include <algorithm>
#include <cmath>

#include "platform/Physics.h"

namespace ww {

// The object's kept world place, read inline: for the many colliders that did not move,
// a call would cost more than the read.
inline void PlaceOf(const GameObject* o, Vec3& position, Vec3& scale) {
  position = o->position();
  scale = o->lossyScale();
}

inline Vec2 CentreIn(const Collider* c, Vec3 position, Vec3 scale) {
  return {position.x + c->offset.x * scale.x, position.y + c->offset.y * scale.y};
}

inline float RadiusIn(const CircleCollider* c, Vec3 scale) {
  return c->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

// A box's full width and height in the world.
inline Vec2 BoxExtent(const BoxCollider* b, Vec3 scale) {
  return {b->size.x * std::fabs(scale.x), b->size.y * std::fabs(scale.y)};
}

inline bool BoxTouchesCircle(Vec2 centre, Vec2 extent, Vec2 c, float r) {
  Vec2 h{extent.x / 2, extent.y / 2};
  float dx = std::max(std::fabs(c.x - centre.x) - h.x, 0.f);
  float dy = std::max(std::fabs(c.y - centre.y) - h.y, 0.f);
  return dx * dx + dy * dy <= r * r;
}

}  // namespace ww
