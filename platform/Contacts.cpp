// Trigger contacts: each frame, which pairs with a reporting side touch, and who hears of
// the contacts that began.
#include <algorithm>
#include <cmath>

#include "platform/Physics.h"
#include "platform/PhysicsShapes.h"

namespace ww {

namespace {

template <class Live>
bool Touch(const Live& a, const Live& b) {
  if (a.radius >= 0 && b.radius >= 0) {
    float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y, rr = a.radius + b.radius;
    return dx * dx + dy * dy <= rr * rr;
  }
  if (b.radius >= 0) return BoxTouchesCircle(a.centre, a.extent, b.centre, b.radius);
  if (a.radius >= 0) return BoxTouchesCircle(b.centre, b.extent, a.centre, a.radius);
  Vec2 d = a.centre - b.centre;
  return std::fabs(d.x) <= (a.extent.x + b.extent.x) / 2 && std::fabs(d.y) <= (a.extent.y + b.extent.y) / 2;
}

}  // namespace

void Physics::CollectLive() {
  live_.clear();
  reporters_.clear();
  for (Collider* c : active_) {
    if (!c->isTrigger || !Usable(c, AllLayers)) continue;
    const GameObject* o = c->gameObject;
    Vec3 at, sc;
    o->WorldPlace(at, sc);
    float r = -1;
    Vec2 extent;
    if (c->shape == Collider::Shape::Circle)
      r = RadiusIn(static_cast<CircleCollider*>(c), sc);
    else
      extent = BoxExtent(static_cast<BoxCollider*>(c), sc);
    if (c->reportsContacts) reporters_.push_back(live_.size());
    live_.push_back({c, o, CentreIn(c, at, sc), r, extent, c->reportsContacts});
  }
}

void Physics::FindTouching() {
  // Every (i, j > i) that has a reporting side: a reporter meets every later collider,
  // anything else only the later reporters.
  // Copies in locals: the list grown below could otherwise be reloaded from on every pair.
  const Live* live = live_.data();
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    const Live a = live[i];
    if (a.reports) {
      for (size_t j = i + 1; j < n; ++j)
        if (a.object != live[j].object && Touch(a, live[j])) touching_.push_back({uint32_t(i), uint32_t(j)});
    } else {
      for (auto r = std::upper_bound(reporters_.begin(), reporters_.end(), i); r != reporters_.end(); ++r)
        if (a.object != live[*r].object && Touch(a, live[*r])) touching_.push_back({uint32_t(i), uint32_t(*r)});
    }
  }
}

void Physics::StepContacts() {
  // Each frame: the colliders that can touch, with their shape resolved once; then every
  // touching pair that has a reporting side, keyed by creation order, lower first.
  CollectLive();
  touching_.clear();
  FindTouching();
  now_.clear();
  began_.clear();
  // Keys come out ascending, as contacts_ holds last frame's, so one pass along both tells
  // which contacts are new; they are told in that order.
  size_t seen = 0;
  for (auto [i, j] : touching_) {
    Collider* a = live_[i].c;
    Collider* b = live_[j].c;
    auto key = std::make_pair(a->order, b->order);  // live_ is in creation order
    now_.push_back(key);
    while (seen < contacts_.size() && contacts_[seen] < key) ++seen;
    if (seen == contacts_.size() || contacts_[seen] != key) began_.push_back({a, b});
  }
  contacts_.swap(now_);
  std::vector<Behaviour*> bs;
  for (auto [a, b] : began_) {
    // A handler may disable or destroy either side; re-check before each call. A destroyed
    // collider's memory lasts until the frame ends, so asking it is safe.
    auto tell = [&bs](Collider* self, Collider* other) {
      if (!Usable(self, AllLayers) || !Usable(other, AllLayers)) return;
      bs.clear();
      for (auto& c : self->gameObject->components())
        if (auto* bh = AsBehaviour(c.get())) bs.push_back(bh);
      for (auto* bh : bs)
        if (bh->enabled && bh->awoken) bh->OnTriggerEnter2D(other);
    };
    if (a->registered && b->registered) tell(a, b);
    if (a->registered && b->registered) tell(b, a);
  }
}

}  // namespace ww
