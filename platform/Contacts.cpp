// Trigger contacts: each frame, which pairs with a reporting side touch, and who hears of
// the contacts that began.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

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

void Physics::Columns::Reset(size_t most) {
  for (auto* v : {&x, &y, &halfW, &halfH, &radius})
    if (v->size() < most + kLanes) v->resize(most + kLanes);
  if (live.size() < most) live.resize(most);
  count = 0;
}

void Physics::Columns::Seal() {
  // A NaN centre touches nothing: rows may then run on in whole blocks past the end.
  for (size_t k = count; k < count + kLanes; ++k) {
    x[k] = y[k] = std::numeric_limits<float>::quiet_NaN();
    halfW[k] = halfH[k] = radius[k] = 0;
  }
}

void Physics::Columns::Add(const Live& l, uint32_t index) {
  bool box = l.radius < 0;
  size_t k = count++;
  x[k] = l.centre.x;
  y[k] = l.centre.y;
  halfW[k] = box ? l.extent.x / 2 : 0.f;
  halfH[k] = box ? l.extent.y / 2 : 0.f;
  radius[k] = box ? 0.f : l.radius;
  live[k] = index;
}

void Physics::CollectLive() {
  live_.clear();
  hearingQuiet_.clear();
  quiet_.Reset(active_.size());
  deafReporters_.Reset(active_.size());
  hearingReporters_.Reset(active_.size());
  for (Collider* c : active_) {
    if (!c->isTrigger || !Usable(c, AllLayers)) continue;
    const GameObject* o = c->gameObject;
    Vec3 at, sc;
    PlaceOf(o, at, sc);
    float r = -1;
    Vec2 extent;
    if (c->shape == Collider::Shape::Circle)
      r = RadiusIn(static_cast<CircleCollider*>(c), sc);
    else
      extent = BoxExtent(static_cast<BoxCollider*>(c), sc);
    const bool hears = o->hearsContacts();
    const auto index = uint32_t(live_.size());
    live_.push_back({c, o, c->order, CentreIn(c, at, sc), r, extent, c->reportsContacts, hears});
    if (c->reportsContacts)
      (hears ? hearingReporters_ : deafReporters_).Add(live_.back(), index);
    else
      quiet_.Add(live_.back(), index);
    if (hears && !c->reportsContacts) hearingQuiet_.push_back(index);
  }
  quiet_.Seal();
  deafReporters_.Seal();
  hearingReporters_.Seal();
}

namespace {

// max(d, 0) with no comparison, which GCC will not turn branch-free under its default
// trapping maths (the loop below would then not vectorize). Its square is that of
// std::max(d, 0.f) to the bit: d when d >= 0 (doubling and halving are exact), 0 when
// d < 0, NaN for NaN, and infinite only where 2d overflows and d * d would have too.
inline float OverZero(float d) { return (d + std::fabs(d)) * 0.5f; }

// Does the circle at (x, y) of radius r touch collider k of the columns? BoxTouchesCircle's
// arithmetic, with a circle as a box of no size, so circle against circle gives the bits of
// the plain distance test.
inline bool TouchesCircle(float x, float y, float r, const float* cx, const float* cy, const float* halfW,
                          const float* halfH, const float* radius, size_t k) {
  float dx = OverZero(std::fabs(x - cx[k]) - halfW[k]);
  float dy = OverZero(std::fabs(y - cy[k]) - halfH[k]);
  float rr = r + radius[k];
  return dx * dx + dy * dy <= rr * rr;
}

// hit[k - from] for k in [from, from + blocks * kLanes), 1 for a touch: whole blocks, so
// the compiler leaves no one-at-a-time tail.
template <size_t kLanes>
void TouchesInRow(float x, float y, float r, const float* __restrict cx, const float* __restrict cy,
                  const float* __restrict halfW, const float* __restrict halfH, const float* __restrict radius,
                  size_t from, size_t blocks, uint8_t* __restrict hit) {
  for (size_t b = 0; b < blocks; ++b)
    for (size_t l = 0; l < kLanes; ++l)
      hit[b * kLanes + l] = TouchesCircle(x, y, r, cx, cy, halfW, halfH, radius, from + b * kLanes + l);
}

// Calls f(k) for each k with hit[k] set, in ascending order, reading eight at a time: most
// are not set.
template <class F>
void EachHit(const uint8_t* hit, size_t n, F f) {
  for (size_t k = 0; k < n; k += 8) {
    uint64_t word;
    std::memcpy(&word, hit + k, 8);
    if constexpr (std::endian::native == std::endian::little) {
      for (; word; word &= word - 1) f(k + size_t(std::countr_zero(word)) / 8);
    } else {
      for (size_t m = k; word && m < k + 8; ++m)
        if (hit[m]) f(m);
    }
  }
}

}  // namespace

void Physics::MarkPair(uint32_t i, uint32_t j) {
  if (live_[i].object == live_[j].object) return;
  touching_.push_back(std::minmax(i, j));
}

void Physics::TouchRow(uint32_t i, const Columns& b, size_t from) {
  const Live& a = live_[i];
  const size_t n = b.size();
  if (a.radius < 0) {  // a box: the rare shape, tested pair by pair
    for (size_t m = from; m < n; ++m)
      if (Touch(a, live_[b.live[m]])) MarkPair(i, b.live[m]);
    return;
  }
  if (from >= n) return;
  constexpr size_t kLanes = Columns::kLanes;
  const size_t blocks = (n - from + kLanes - 1) / kLanes;
  if (hit_.size() < blocks * kLanes) hit_.resize(blocks * kLanes);
  TouchesInRow<kLanes>(a.centre.x, a.centre.y, a.radius, b.x.data(), b.y.data(), b.halfW.data(), b.halfH.data(),
                       b.radius.data(), from, blocks, hit_.data());
  EachHit(hit_.data(), blocks * kLanes, [&](size_t m) { MarkPair(i, b.live[from + m]); });
}

void Physics::FindTouching() {
  // Every pair with a reporting side and a side that hears, once: a reporter that hears
  // meets everything but the hearing reporters made before it; a quiet collider that hears
  // meets the reporters that do not. Pairs where no one hears call nothing, so they are not
  // looked for. Sorted, they come in creation order whatever order they were found in.
  for (size_t k = 0; k < hearingReporters_.size(); ++k) {
    const uint32_t i = hearingReporters_.live[k];
    TouchRow(i, quiet_, 0);
    TouchRow(i, deafReporters_, 0);
    TouchRow(i, hearingReporters_, k + 1);
  }
  for (uint32_t i : hearingQuiet_) TouchRow(i, deafReporters_, 0);
  std::sort(touching_.begin(), touching_.end());
}

void Physics::StartsHearing(const GameObject& o) {
  // The last pass's shapes are still in live_ (in creation order), so its answer for every
  // pair of this object's colliders can be had again, as the pass would have kept it.
  std::vector<std::pair<uint64_t, uint64_t>> held;
  for (auto& comp : o.components()) {
    const Collider* c = AsCollider(comp.get());
    if (!c || !c->registered) continue;
    auto at = std::lower_bound(live_.begin(), live_.end(), c->order,
                               [](const Live& l, uint64_t order) { return l.order < order; });
    if (at == live_.end() || at->order != c->order) continue;
    for (const Live& other : live_)
      if (other.object != at->object && (at->reports || other.reports) && Touch(*at, other))
        held.push_back(std::minmax(at->order, other.order));
  }
  if (held.empty()) return;
  std::sort(held.begin(), held.end());
  std::vector<std::pair<uint64_t, uint64_t>> merged;
  std::set_union(contacts_.begin(), contacts_.end(), held.begin(), held.end(), std::back_inserter(merged));
  contacts_.swap(merged);
}

void Physics::StepContacts() {
  // Each frame: the colliders that can touch, with their shape resolved once; then every
  // touching pair that has a reporting side and someone to hear it, keyed by creation order,
  // lower first.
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
