#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

namespace ww {

Vec2 Collider::center() const {
  Vec3 p = gameObject->position();
  Vec3 s = gameObject->lossyScale();
  return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

bool CircleCollider::OverlapsCircle(Vec2 c, float r) const {
  Vec3 s = gameObject->lossyScale();
  float rr = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  return (center() - c).Length() <= rr + r;
}

bool CircleCollider::ContainsPoint(Vec2 p) const { return OverlapsCircle(p, 0); }

bool BoxCollider::OverlapsCircle(Vec2 c, float r) const {
  Vec3 s = gameObject->lossyScale();
  Vec2 h{size.x * std::fabs(s.x) / 2, size.y * std::fabs(s.y) / 2};
  Vec2 o = center();
  float dx = std::max(std::fabs(c.x - o.x) - h.x, 0.f);
  float dy = std::max(std::fabs(c.y - o.y) - h.y, 0.f);
  return dx * dx + dy * dy <= r * r;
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
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                 [&](auto& p) { return p.first == c->order || p.second == c->order; }),
                  contacts_.end());
}

static bool Overlap(const Collider* a, const Collider* b) {
  if (auto* cb = dynamic_cast<const CircleCollider*>(b)) {
    Vec3 s = b->gameObject->lossyScale();
    return a->OverlapsCircle(b->center(), cb->radius * std::max(std::fabs(s.x), std::fabs(s.y)));
  }
  if (auto* ca = dynamic_cast<const CircleCollider*>(a)) {
    Vec3 s = a->gameObject->lossyScale();
    return b->OverlapsCircle(a->center(), ca->radius * std::max(std::fabs(s.x), std::fabs(s.y)));
  }
  // Two boxes: compare extents.
  auto* ba = static_cast<const BoxCollider*>(a);
  auto* bb = static_cast<const BoxCollider*>(b);
  Vec3 sa = a->gameObject->lossyScale(), sb = b->gameObject->lossyScale();
  Vec2 d = a->center() - b->center();
  return std::fabs(d.x) <= (ba->size.x * std::fabs(sa.x) + bb->size.x * std::fabs(sb.x)) / 2 &&
         std::fabs(d.y) <= (ba->size.y * std::fabs(sa.y) + bb->size.y * std::fabs(sb.y)) / 2;
}

void Physics::StepContacts() {
  // Each frame: the colliders that can touch, with their shape resolved once; then every
  // pair that has a reporting side. Pairs are keyed by creation order, lower first.
  struct Live {
    Collider* c;
    Vec2 centre;
    float radius;  // circles; < 0 for boxes
    bool reports;
  };
  std::vector<Live> live;
  live.reserve(active_.size());
  std::vector<size_t> reporters;  // indices into live
  for (Collider* c : active_) {
    if (!c->isTrigger || !Usable(c, AllLayers)) continue;
    float r = -1;
    if (auto* cc = dynamic_cast<CircleCollider*>(c)) {
      Vec3 sc = c->gameObject->lossyScale();
      r = cc->radius * std::max(std::fabs(sc.x), std::fabs(sc.y));
    }
    if (c->reportsContacts) reporters.push_back(live.size());
    live.push_back({c, c->center(), r, c->reportsContacts});
  }
  std::vector<std::pair<uint64_t, uint64_t>> now;
  std::vector<std::pair<Collider*, Collider*>> began;
  // Pairs in the order of a walk over every (i, j > i) that keeps those with a reporting
  // side: a reporter meets every later collider, anything else only the later reporters.
  // Keys come out ascending, so contacts_ stays sorted for the lookups below.
  for (size_t i = 0; i < live.size(); ++i) {
    const Live& a = live[i];
    auto nextReporter = std::upper_bound(reporters.begin(), reporters.end(), i);
    for (size_t j = i + 1; j < live.size(); ++j) {
      if (!a.reports) {
        if (nextReporter == reporters.end()) break;
        j = *nextReporter++;
      }
      const Live& b = live[j];
      if (a.c->gameObject == b.c->gameObject) continue;
      bool touch;
      if (a.radius >= 0 && b.radius >= 0) {
        float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y, rr = a.radius + b.radius;
        touch = dx * dx + dy * dy <= rr * rr;
      } else if (b.radius >= 0) {
        touch = a.c->OverlapsCircle(b.centre, b.radius);
      } else if (a.radius >= 0) {
        touch = b.c->OverlapsCircle(a.centre, a.radius);
      } else {
        touch = Overlap(a.c, b.c);
      }
      if (!touch) continue;
      auto key = std::make_pair(a.c->order, b.c->order);  // colliders_ is in creation order
      now.push_back(key);
      if (!std::binary_search(contacts_.begin(), contacts_.end(), key)) began.push_back({a.c, b.c});
    }
  }
  contacts_ = std::move(now);
  auto alive = [&](Collider* c) { return std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end(); };
  for (auto [a, b] : began) {
    // A handler may disable or destroy either side; re-check before each call.
    auto tell = [](Collider* self, Collider* other) {
      if (!Usable(self, AllLayers) || !Usable(other, AllLayers)) return;
      std::vector<Behaviour*> bs;
      for (auto& c : self->gameObject->components())
        if (auto* bh = dynamic_cast<Behaviour*>(c.get())) bs.push_back(bh);
      for (auto* bh : bs)
        if (bh->enabled && bh->awoken) bh->OnTriggerEnter2D(other);
    };
    if (alive(a) && alive(b)) tell(a, b);
    if (alive(a) && alive(b)) tell(b, a);
  }
}

}  // namespace ww
