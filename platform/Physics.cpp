/*
 * Answers overlap queries by scanning the colliders of active objects, and keeps the lists those
 * scans rely on. Registering gives a collider a growing order number, and ListActive then uses
 * that number to find its place in the scanned list, so registration has to come first.
 * Unregistering takes the collider off both lists and drops the contacts kept under its number.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/OrderedList.h"
#include "platform/PhysicsShapes.h"

namespace ww {

Vec2 Collider::center() const {
  Vec3 p, s;
  PlaceOf(gameObject, p, s);
  return CentreIn(this, p, s);
}

bool CircleCollider::OverlapsCircle(Vec2 c, float r) const {
  Vec3 p, s;
  PlaceOf(gameObject, p, s);
  // Just touching counts as overlapping: radii 0.5 and 1 meet at a distance of exactly 1.5.
  return (CentreIn(this, p, s) - c).Length() <= RadiusIn(this, s) + r;
}

// A point is tested as a circle of radius 0, so one lying on the edge is inside.
bool CircleCollider::ContainsPoint(Vec2 p) const { return OverlapsCircle(p, 0); }

bool BoxCollider::OverlapsCircle(Vec2 c, float r) const {
  Vec3 p, s;
  PlaceOf(gameObject, p, s);
  return BoxTouchesCircle(CentreIn(this, p, s), BoxExtent(this, s), c, r);
}

bool BoxCollider::ContainsPoint(Vec2 p) const { return OverlapsCircle(p, 0); }

// The starting table fills 0 to 5, so the first new name gets 6. The table stops at 32 because a
// mask has one bit for each layer; after that an unknown name gets 0.
int Physics::NameToLayer(const std::string& name) {
  for (size_t i = 0; i < layerNames_.size(); ++i)
    if (layerNames_[i] == name) return int(i);
  if (layerNames_.size() < 32) {
    layerNames_.push_back(name);
    return int(layerNames_.size() - 1);
  }
  return 0;
}

// The same test as the virtual call, named outright so it inlines into the query loops.
static bool OverlapsCircle(const Collider* c, Vec2 center, float radius) {
  if (c->shape == Collider::Shape::Circle)
    return static_cast<const CircleCollider*>(c)->CircleCollider::OverlapsCircle(center, radius);
  return static_cast<const BoxCollider*>(c)->BoxCollider::OverlapsCircle(center, radius);
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, uint32_t mask) const {
  std::vector<Collider*> out;
  for (auto* c : active_)
    if (Usable(c, mask) && OverlapsCircle(c, center, radius)) out.push_back(c);
  return out;
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, uint32_t mask,
                                                 const std::string& tag) const {
  std::vector<Collider*> out;
  for (auto* c : active_)
    if (c->gameObject->tag == tag && Usable(c, mask) && OverlapsCircle(c, center, radius)) out.push_back(c);
  return out;
}

Collider* Physics::OverlapPoint(Vec2 p, uint32_t mask) const {
  // The scan runs in creation order, so where several colliders cover the point the oldest usable
  // one is returned.
  for (auto* c : active_)
    if (Usable(c, mask) && c->ContainsPoint(p)) return c;
  return nullptr;
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 p, uint32_t mask) const {
  std::vector<Collider*> out;
  for (auto* c : active_)
    if (Usable(c, mask) && c->ContainsPoint(p)) out.push_back(c);
  return out;
}

void Physics::Register(Collider* c) {
  c->order = nextOrder_++;
  c->registered = true;
  colliders_.push_back(c);  // orders only grow, so the list stays in creation order
}

void Physics::ListActive(Collider* c, bool on) {
  // PlaceInOrder trusts its caller about what is listed: a second removal would take out a
  // neighbour, and a second insertion would list the collider twice. This check makes repeated
  // calls harmless.
  if (on == c->listed) return;
  c->listed = on;
  PlaceInOrder(active_, c, on);
}

void Physics::Unregister(Collider* c) {
  ListActive(c, false);
  c->registered = false;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  // Contacts hold order numbers rather than pointers, and the collider may be on either side of a
  // pair.
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                 [&](auto& p) { return p.first == c->order || p.second == c->order; }),
                  contacts_.end());
}

}  // namespace ww
