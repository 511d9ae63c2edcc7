#include <cstdint>  // tweeny's headers use fixed-width types without including this

#include <tweeny/easing.h>

#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/UI.h"

namespace ww {

namespace {
// Frame times are floats summed in double; a deadline this close counts as reached, as the
// routines' waits do.
constexpr double kTimeSlack = 1e-7;

struct EaseEntry {
  Ease e;
  const char* name;
};
constexpr EaseEntry kEases[] = {
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};
}  // namespace

Ease EaseFromName(const std::string& name, bool* ok) {
  for (auto& e : kEases)
    if (name == e.name) {
      if (ok) *ok = true;
      return e.e;
    }
  if (ok) *ok = false;
  return Ease::Linear;
}

const char* EaseName(Ease e) {
  for (auto& x : kEases)
    if (x.e == e) return x.name;
  return "Linear";
}

namespace {
template <class Curve>
float Run(const Curve& c, float p) {
  return c.run(Clamp01(p), 0.f, 1.f);
}
using E = tweeny::easing;
// In the order of Ease.
constexpr EaseFn kEaseFns[] = {
    [](float p) { return Clamp01(p); },
    [](float p) { return Run(E::sinusoidalIn, p); },
    [](float p) { return Run(E::sinusoidalOut, p); },
    [](float p) { return Run(E::sinusoidalInOut, p); },
    [](float p) { return Run(E::quadraticIn, p); },
    [](float p) { return Run(E::quadraticOut, p); },
    [](float p) { return Run(E::quadraticInOut, p); },
    [](float p) { return Run(E::cubicIn, p); },
    [](float p) { return Run(E::cubicOut, p); },
    [](float p) { return Run(E::cubicInOut, p); },
    [](float p) { return Run(E::quarticIn, p); },
    [](float p) { return Run(E::quarticOut, p); },
    [](float p) { return Run(E::quarticInOut, p); },
    [](float p) { return Run(E::quinticIn, p); },
    [](float p) { return Run(E::quinticOut, p); },
    [](float p) { return Run(E::quinticInOut, p); },
    [](float p) { return Run(E::exponentialIn, p); },
    [](float p) { return Run(E::exponentialOut, p); },
    [](float p) { return Run(E::exponentialInOut, p); },
    [](float p) { return Run(E::circularIn, p); },
    [](float p) { return Run(E::circularOut, p); },
    [](float p) { return Run(E::circularInOut, p); },
    [](float p) { return Run(E::elasticIn, p); },
    [](float p) { return Run(E::elasticOut, p); },
    [](float p) { return Run(E::elasticInOut, p); },
    [](float p) { return Run(E::backIn, p); },
    [](float p) { return Run(E::backOut, p); },
    [](float p) { return Run(E::backInOut, p); },
    [](float p) { return Run(E::bounceIn, p); },
    [](float p) { return Run(E::bounceOut, p); },
    [](float p) { return Run(E::bounceInOut, p); },
};
static_assert(std::size(kEaseFns) == std::size(kEases));
}  // namespace

EaseFn EaseFunction(Ease e) {
  size_t i = size_t(e);
  return i < std::size(kEaseFns) ? kEaseFns[i] : kEaseFns[0];
}

float Evaluate(Ease e, float p) { return EaseFunction(e)(p); }

Tween& TweenEngine::Add(GameObject* t, TweenProp p, Vec3 to, float duration) {
  Tween* rec;
  if (spare_.empty()) {
    rec = &store_.emplace_back();
  } else {
    rec = spare_.back();
    spare_.pop_back();
  }
  Tween& tw = *rec;
  tw.id = nextId_++;
  tw.target = t;
  if (t) ++t->tweening_;
  tw.prop = p;
  tw.to = to;
  tw.duration = duration;
  Live e{};
  e.target = t;
  e.rec = rec;
  e.id = tw.id;
  e.bornFrame = frame_;
  live_.push_back(e);
  return tw;
}

Tween& TweenEngine::Move(GameObject* t, Vec3 to, float d) { return Add(t, TweenProp::Position, to, d); }
Tween& TweenEngine::MoveLocal(GameObject* t, Vec3 to, float d) { return Add(t, TweenProp::LocalPosition, to, d); }
Tween& TweenEngine::MoveBy(GameObject* t, Vec3 by, float d) { return Add(t, TweenProp::Position, by, d).SetRelative(); }
Tween& TweenEngine::MoveX(GameObject* t, float x, float d) { return Add(t, TweenProp::PositionX, {x, 0, 0}, d); }
Tween& TweenEngine::MoveY(GameObject* t, float y, float d) { return Add(t, TweenProp::PositionY, {y, 0, 0}, d); }
Tween& TweenEngine::Scale(GameObject* t, Vec3 to, float d) { return Add(t, TweenProp::Scale, to, d); }
Tween& TweenEngine::Rotate(GameObject* t, float deg, float d) { return Add(t, TweenProp::Rotation, {deg, 0, 0}, d); }
Tween& TweenEngine::Fade(GameObject* t, float a, float d) { return Add(t, TweenProp::Alpha, {a, 0, 0}, d); }
Tween& TweenEngine::Fill(GameObject* t, float a, float d) { return Add(t, TweenProp::Fill, {a, 0, 0}, d); }

Tween& TweenEngine::Shake(GameObject* t, float d, float strength, int vibrato) {
  Tween& tw = Add(t, TweenProp::Shake, {}, d);
  tw.strength = strength;
  tw.vibrato = vibrato;
  tw.ease = Ease::Linear;
  return tw;
}

Tween& TweenEngine::Value(GameObject* owner, float from, float to, float d, std::function<void(float)> set) {
  Tween& tw = Add(owner, TweenProp::Custom, {to, 0, 0}, d);
  tw.from = {from, 0, 0};
  tw.fromSet = true;
  tw.custom = std::move(set);
  return tw;
}

static float* AlphaOf(GameObject* t) {
  if (auto* s = t->GetComponent<SpriteRenderer>()) return &s->color.a;
  if (auto* g = t->GetComponent<Graphic>()) return &g->color.a;
  return nullptr;
}

float* TweenEngine::Driven(Live& e) {
  size_t among = e.target->components().size();
  if (among != e.drivenAmong) {
    e.drivenAmong = among;
    if (e.prop == TweenProp::Alpha) {
      e.driven = AlphaOf(e.target);
    } else {
      auto* i = e.target->GetComponent<Image>();
      e.driven = i ? &i->fillAmount : nullptr;
    }
  }
  return e.driven;
}

Vec3 TweenEngine::Current(const Live& e) const {
  GameObject* t = e.target;
  switch (e.prop) {
    case TweenProp::Position: return t->position();
    case TweenProp::LocalPosition: return t->transform.localPosition();
    case TweenProp::PositionX: return {t->position().x, 0, 0};
    case TweenProp::PositionY: return {t->position().y, 0, 0};
    case TweenProp::Scale: return t->transform.localScale();
    case TweenProp::Rotation: return {t->transform.localRotation(), 0, 0};
    case TweenProp::Shake: return t->transform.localPosition();
    case TweenProp::Alpha: {
      float* a = AlphaOf(t);
      return {a ? *a : 1.f, 0, 0};
    }
    case TweenProp::Fill: {
      auto* i = t->GetComponent<Image>();
      return {i ? i->fillAmount : 0.f, 0, 0};
    }
    case TweenProp::Custom: return e.from;
  }
  return {};
}

void TweenEngine::TakeIn(Live& e) {
  const Tween& tw = *e.rec;
  e.taken = true;
  e.prop = tw.prop;
  e.from = tw.from;
  e.to = tw.to;
  e.duration = tw.duration;
  e.delay = tw.delay;
  e.ease = EaseFunction(tw.ease);
  e.loops = tw.loops;
  e.loopType = tw.loopType;
  e.realTime = tw.realTime;
}

void TweenEngine::Begin(Live& e) {
  Tween& tw = *e.rec;
  e.started = true;
  if (!tw.fromSet && e.target) e.from = Current(e);
  if (tw.relative) e.to = e.from + e.to;
  if (e.prop == TweenProp::Shake) tw.shakeOrigin = e.from;
}

void TweenEngine::Apply(Live& e, float p) {
  GameObject* t = e.target;
  bool backwards = e.loopType == LoopType::Yoyo && (e.completedLoops % 2 == 1);
  float k = e.ease(backwards ? 1 - p : p);
  Vec3 v = e.from + (e.to - e.from) * k;
  if (e.prop == TweenProp::Custom) {
    if (e.rec->custom) e.rec->custom(v.x);  // game code: it may start tweens, so e may move
    return;
  }
  if (!t) return;
  switch (e.prop) {
    case TweenProp::Position: t->SetPosition(v); break;
    case TweenProp::LocalPosition: t->transform.SetLocalPosition(v); break;
    case TweenProp::PositionX: {
      Vec3 w = t->position();
      w.x = v.x;
      t->SetPosition(w);
      break;
    }
    case TweenProp::PositionY: {
      Vec3 w = t->position();
      w.y = v.x;
      t->SetPosition(w);
      break;
    }
    case TweenProp::Scale: t->transform.SetLocalScale(v); break;
    case TweenProp::Rotation: t->transform.SetLocalRotation(v.x); break;
    case TweenProp::Alpha:
      if (float* a = Driven(e)) *a = v.x;
      break;
    case TweenProp::Fill:
      if (float* f = Driven(e)) *f = Clamp01(v.x);
      break;
    case TweenProp::Shake: {
      const Tween& tw = *e.rec;
      if (p >= 1) {
        t->transform.SetLocalPosition(tw.shakeOrigin);
        break;
      }
      // A few deterministic swings per second that die away, so shakes repeat run to run.
      float phase = p * tw.vibrato * 6.2831853f;
      float fade = 1 - p;
      t->transform.SetLocalPosition(
          tw.shakeOrigin + Vec3{std::sin(phase) * tw.strength * fade, std::cos(phase * 1.3f) * tw.strength * fade, 0});
      break;
    }
    case TweenProp::Custom: break;
  }
}

void TweenEngine::Step(float dt, float unscaledDt) {
  // Only the tweens made before this step: what a callback starts now waits for the next.
  // A value tween's setter is game code and may start tweens, which can move the array:
  // after it, the entry is found again by its index (nothing before the new ones moves
  // until the sweep).
  const size_t n = live_.size();
  // Most tweens are under way and stay so this frame. Their progress hangs on their own
  // clocks only, so it is worked out for all of them first, where the divisions overlap,
  // instead of each one holding up the apply after it. What starts, waits or ends this
  // frame takes the full walk below, in order.
  for (size_t i = 0; i < n; ++i) {
    Live& e = live_[i];
    e.steady = false;
    if (e.killed || !e.started) continue;
    double elapsed = e.elapsed + (e.bornFrame == frame_ ? 0.0 : e.realTime ? unscaledDt : dt);
    if (e.duration > 0 && elapsed + kTimeSlack < e.duration) {
      e.elapsed = elapsed;
      e.progress = float(elapsed / e.duration);
      e.steady = true;
    }
  }
  for (size_t i = 0; i < n && i < live_.size(); ++i) {
    Live* e = &live_[i];
    if (e->killed) continue;
    if (e->steady) {
      Apply(*e, e->progress);
      continue;
    }
    if (!e->taken) TakeIn(*e);
    // The frame a tween is made in is its time zero: the frame's own seconds passed before
    // it existed.
    double step = e->bornFrame == frame_ ? 0.0 : e->realTime ? unscaledDt : dt;
    if (e->delay > 0) {
      e->elapsed += step;
      if (e->elapsed + kTimeSlack < e->delay) continue;
      step = std::max(0.0, e->elapsed - e->delay);  // the part of this frame after the delay
      e->delay = 0;
      e->elapsed = 0;
    }
    if (!e->started) Begin(*e);
    e->elapsed += step;
    const bool custom = e->prop == TweenProp::Custom;
    bool done = false;
    while (!e->killed) {
      if (e->duration > 0 && e->elapsed + kTimeSlack < e->duration) {
        Apply(*e, float(e->elapsed / e->duration));
        break;
      }
      Apply(*e, 1);
      if (custom) e = &live_[i];
      e->completedLoops++;
      if (e->loops >= 0 && e->completedLoops >= e->loops) {
        done = true;
        break;
      }
      e->elapsed = e->duration > 0 ? e->elapsed - e->duration : 0;
      if (e->loopType == LoopType::Incremental) {
        Vec3 d = e->to - e->from;
        e->from = e->to;
        e->to = e->to + d;
      } else if (e->loopType == LoopType::Restart && e->prop == TweenProp::Shake) {
        e->rec->shakeOrigin = e->from;
      }
      if (e->duration <= 0) break;  // an endless zero-length loop must not spin
    }
    if (custom) e = &live_[i];
    if (done && !e->killed) {
      MarkKilled(*e);
      Tween& tw = *e->rec;
      if (tw.onComplete) {
        auto f = std::move(tw.onComplete);
        f();
      }
    }
  }
  if (!endedAt_.empty()) Sweep();

  const size_t m = owners_.size();
  for (size_t i = 0; i < m && i < owners_.size(); ++i) {
    if (owners_[i] == Gone()) continue;
    Due& d = dues_[i];
    if (d.bornFrame != frame_) d.remaining -= d.realTime ? unscaledDt : dt;
    if (d.remaining <= kTimeSlack) {
      owners_[i] = Gone();
      ++cancelled_;
      auto f = std::move(calls_[i]);
      if (f) f();  // may add calls: d is not to be touched after this
    }
  }
  // A gap costs the walks a compare; closing them moves every call behind the first one.
  if (cancelled_ > 0 && cancelled_ * 4 >= owners_.size()) SweepDelayed();
}

const void* TweenEngine::Gone() {
  static const char gone = 0;
  return &gone;
}

void TweenEngine::SweepDelayed() {
  size_t kept = 0;
  for (size_t i = 0; i < owners_.size(); ++i) {
    if (owners_[i] == Gone()) continue;
    if (kept != i) {
      owners_[kept] = owners_[i];
      dues_[kept] = dues_[i];
      calls_[kept] = std::move(calls_[i]);
    }
    ++kept;
  }
  owners_.resize(kept);
  dues_.resize(kept);
  calls_.resize(kept);
  cancelled_ = 0;
}

void TweenEngine::Sweep() {
  for (uint32_t i : endedAt_) {
    Live& e = live_[i];
    *e.rec = Tween{};  // its callbacks' captures go now, as an erased record's did
    spare_.push_back(e.rec);
    e.rec = nullptr;
  }
  dead_ += endedAt_.size();
  endedAt_.clear();
  // Skipping an ended entry costs a flag test; closing the gaps moves every entry behind
  // the first one, so it waits until there are enough of them.
  if (dead_ * 4 < live_.size()) return;
  std::erase_if(live_, [](const Live& e) { return e.killed; });
  dead_ = 0;
}

int TweenEngine::Kill(GameObject* target, bool complete) {
  if (target && target->tweening_ == 0) return 0;  // the usual case: nothing to stop
  int n = 0;
  // Indexed: a completion may start tweens, and those of this target are stopped too.
  for (size_t i = 0; i < live_.size(); ++i) {
    Live& e = live_[i];
    if (e.target != target || e.killed) continue;
    MarkKilled(e);
    ++n;
    if (complete) {
      if (!e.taken) TakeIn(e);
      if (!e.started) Begin(e);
      e.completedLoops = 0;
      Tween& tw = *e.rec;
      Apply(e, 1);  // e is not to be touched after this
      if (tw.onComplete) {
        auto f = std::move(tw.onComplete);
        f();
      }
    }
  }
  return n;
}

void TweenEngine::KillId(uint64_t id) {
  for (Live& e : live_)
    if (e.id == id) MarkKilled(e);
}

void TweenEngine::MarkKilled(Live& e) {
  if (e.killed) return;
  e.killed = true;
  endedAt_.push_back(uint32_t(&e - live_.data()));
  if (e.target) --e.target->tweening_;
}

void TweenEngine::KillAll() {
  for (Live& e : live_) MarkKilled(e);
  live_.clear();
  spare_.clear();
  store_.clear();
  endedAt_.clear();
  dead_ = 0;
  owners_.clear();
  dues_.clear();
  calls_.clear();
  cancelled_ = 0;
}

bool TweenEngine::IsTweening(GameObject* target) const {
  if (target) return target->tweening_ > 0;
  for (const Live& e : live_)  // value tweens with no owner
    if (!e.target && !e.killed) return true;
  return false;
}

int TweenEngine::Count() const {
  int n = 0;
  for (const Live& e : live_) n += e.killed ? 0 : 1;
  return n;
}

void TweenEngine::ForgetTarget(GameObject* target) {
  // Ended tweens of it only wait to be swept: nothing reads their target again.
  if (target && target->tweening_ == 0) return;
  for (Live& e : live_)
    if (e.target == target && !e.killed) {
      MarkKilled(e);
      e.rec->onComplete = nullptr;
      e.rec->target = nullptr;
      e.target = nullptr;
    }
}

uint64_t TweenEngine::DelayedCall(const void* owner, float seconds, std::function<void()> f, bool realTime) {
  owners_.push_back(owner);
  dues_.push_back({double(seconds), frame_, realTime});
  calls_.push_back(std::move(f));
  return nextId_++;
}

int TweenEngine::CancelDelayed(const void* owner) {
  int n = 0;
  const auto begin = owners_.begin(), end = owners_.end();
  for (auto it = std::find(begin, end, owner); it != end; it = std::find(it + 1, end, owner)) {
    *it = Gone();
    calls_[size_t(it - begin)] = nullptr;  // its captures go now
    ++n;
  }
  cancelled_ += size_t(n);
  return n;
}

int TweenEngine::DelayedCount(const void* owner) const {
  return int(std::count(owners_.begin(), owners_.end(), owner));
}

}  // namespace ww
