#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

namespace ww {

namespace {
Vec2 CentreIn(const Collider* c, Vec3 p, Vec3 s) { return {p.x + c->offset.x * s.x, p.y + c->offset.y * s.y}; }
float RadiusIn(const CircleCollider* c, Vec3 s) { return c->radius * std::max(std::fabs(s.x), std::fabs(s.y)); }
}  // namespace

Vec2 Collider::center() const { return CentreIn(this, gameObject->position(), gameObject->lossyScale()); }

bool CircleCollider::OverlapsCircle(Vec2 c, float r) const {
  Vec3 s = gameObject->lossyScale();
  return (CentreIn(this, gameObject->position(), s) - c).Length() <= RadiusIn(this, s) + r;
}

bool CircleCollider::ContainsPoint(Vec2 p) const { return OverlapsCircle(p, 0); }

namespace {
// A box's full width and height in the world.
Vec2 BoxExtent(const BoxCollider* b, Vec3 scale) {
  return {b->size.x * std::fabs(scale.x), b->size.y * std::fabs(scale.y)};
}

bool BoxTouchesCircle(Vec2 centre, Vec2 extent, Vec2 c, float r) {
  Vec2 h{extent.x / 2, extent.y / 2};
  float dx = std::max(std::fabs(c.x - centre.x) - h.x, 0.f);
  float dy = std::max(std::fabs(c.y - centre.y) - h.y, 0.f);
  return dx * dx + dy * dy <= r * r;
}
}  // namespace

bool BoxCollider::OverlapsCircle(Vec2 c, float r) const {
  Vec3 s = gameObject->lossyScale();
  return BoxTouchesCircle(CentreIn(this, gameObject->position(), s), BoxExtent(this, s), c, r);
}

bool BoxCollider::ContainsPoint(Vec2 p) const { return OverlapsCircle(p, 0); }

int Physics::NameToLayer(const std::string& name) {
  for (size_t i = 0; i < layerNames_.size(); ++i)
    if (layerNames_[i] == name) return int(i);
  if (layerNames_.size() < 32) {
    layerNames_.push_back(name);
    return int(layerNames_.size() - 1);
  }
  return 0;
}

bool Physics::Usable(const Collider* c, uint32_t mask) {
  return c->enabled && (mask & (1u << (c->gameObject->layer & 31))) && c->gameObject->activeInHierarchy();
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, uint32_t mask) const {
  std::vector<Collider*> out;
  for (auto* c : active_)
    if (Usable(c, mask) && c->OverlapsCircle(center, radius)) out.push_back(c);
  return out;
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, uint32_t mask,
                                                 const std::string& tag) const {
  std::vector<Collider*> out;
  for (auto* c : active_)
    if (c->gameObject->tag == tag && Usable(c, mask) && c->OverlapsCircle(center, radius)) out.push_back(c);
  return out;
}

Collider* Physics::OverlapPoint(Vec2 p, uint32_t mask) const {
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

static bool OrderBefore(uint64_t order, const Collider* c) { return order < c->order; }

void Physics::ListActive(Collider* c, bool on) {
  if (on == c->listed) return;
  c->listed = on;
  auto at = std::upper_bound(active_.begin(), active_.end(), c->order, OrderBefore);
  if (on)
    active_.insert(at, c);
  else
    active_.erase(at - 1);
}

void Physics::Unregister(Collider* c) {
  ListActive(c, false);
  c->registered = false;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                 [&](auto& p) { return p.first == c->order || p.second == c->order; }),
                  contacts_.end());
}

void Physics::StepContacts() {
  // Each frame: the colliders that can touch, with their shape resolved once; then every
  // pair that has a reporting side. Pairs are keyed by creation order, lower first.
  std::vector<Live>& live = live_;
  std::vector<size_t>& reporters = reporters_;  // indices into live
  live.clear();
  reporters.clear();
  for (Collider* c : active_) {
    if (!c->isTrigger || !Usable(c, AllLayers)) continue;
    const GameObject* o = c->gameObject;
    Vec3 sc = o->lossyScale();
    float r = -1;
    Vec2 extent;
    if (c->shape == Collider::Shape::Circle)
      r = RadiusIn(static_cast<CircleCollider*>(c), sc);
    else
      extent = BoxExtent(static_cast<BoxCollider*>(c), sc);
    if (c->reportsContacts) reporters.push_back(live.size());
    live.push_back({c, o, CentreIn(c, o->position(), sc), r, extent, c->reportsContacts});
  }
  std::vector<std::pair<uint64_t, uint64_t>>& now = now_;
  std::vector<std::pair<Collider*, Collider*>>& began = began_;
  now.clear();
  began.clear();
  // Pairs in the order of a walk over every (i, j > i) that keeps those with a reporting
  // side: a reporter meets every later collider, anything else only the later reporters.
  // Keys come out ascending, as contacts_ holds last frame's, so one pass along both
  // tells which contacts are new.
  size_t seen = 0;
  for (size_t i = 0; i < live.size(); ++i) {
    const Live& a = live[i];
    auto nextReporter = std::upper_bound(reporters.begin(), reporters.end(), i);
    for (size_t j = i + 1; j < live.size(); ++j) {
      if (!a.reports) {
        if (nextReporter == reporters.end()) break;
        j = *nextReporter++;
      }
      const Live& b = live[j];
      if (a.object == b.object) continue;
      bool touch;
      if (a.radius >= 0 && b.radius >= 0) {
        float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y, rr = a.radius + b.radius;
        touch = dx * dx + dy * dy <= rr * rr;
      } else if (b.radius >= 0) {
        touch = BoxTouchesCircle(a.centre, a.extent, b.centre, b.radius);
      } else if (a.radius >= 0) {
        touch = BoxTouchesCircle(b.centre, b.extent, a.centre, a.radius);
      } else {
        Vec2 d = a.centre - b.centre;
        touch = std::fabs(d.x) <= (a.extent.x + b.extent.x) / 2 && std::fabs(d.y) <= (a.extent.y + b.extent.y) / 2;
      }
      if (!touch) continue;
      auto key = std::make_pair(a.c->order, b.c->order);  // live is in creation order
      now.push_back(key);
      while (seen < contacts_.size() && contacts_[seen] < key) ++seen;
      if (seen == contacts_.size() || contacts_[seen] != key) began.push_back({a.c, b.c});
    }
  }
  contacts_.swap(now);
  std::vector<Behaviour*> bs;
  for (auto [a, b] : began) {
    // A handler may disable or destroy either side; re-check before each call. A destroyed
    // collider's memory lasts until the frame ends, so asking it is safe.
    auto tell = [&bs](Collider* self, Collider* other) {
      if (!Usable(self, AllLayers) || !Usable(other, AllLayers)) return;
      bs.clear();
      for (auto& c : self->gameObject->components())
        if (auto* bh = dynamic_cast<Behaviour*>(c.get())) bs.push_back(bh);
      for (auto* bh : bs)
        if (bh->enabled && bh->awoken) bh->OnTriggerEnter2D(other);
    };
    if (a->registered && b->registered) tell(a, b);
    if (a->registered && b->registered) tell(b, a);
  }
}

}  // namespace ww
