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

float Evaluate(Ease e, float p) {
  using E = tweeny::easing;
  p = Clamp01(p);
  switch (e) {
    case Ease::Linear: return p;
    case Ease::InSine: return E::sinusoidalIn.run(p, 0.f, 1.f);
    case Ease::OutSine: return E::sinusoidalOut.run(p, 0.f, 1.f);
    case Ease::InOutSine: return E::sinusoidalInOut.run(p, 0.f, 1.f);
    case Ease::InQuad: return E::quadraticIn.run(p, 0.f, 1.f);
    case Ease::OutQuad: return E::quadraticOut.run(p, 0.f, 1.f);
    case Ease::InOutQuad: return E::quadraticInOut.run(p, 0.f, 1.f);
    case Ease::InCubic: return E::cubicIn.run(p, 0.f, 1.f);
    case Ease::OutCubic: return E::cubicOut.run(p, 0.f, 1.f);
    case Ease::InOutCubic: return E::cubicInOut.run(p, 0.f, 1.f);
    case Ease::InQuart: return E::quarticIn.run(p, 0.f, 1.f);
    case Ease::OutQuart: return E::quarticOut.run(p, 0.f, 1.f);
    case Ease::InOutQuart: return E::quarticInOut.run(p, 0.f, 1.f);
    case Ease::InQuint: return E::quinticIn.run(p, 0.f, 1.f);
    case Ease::OutQuint: return E::quinticOut.run(p, 0.f, 1.f);
    case Ease::InOutQuint: return E::quinticInOut.run(p, 0.f, 1.f);
    case Ease::InExpo: return E::exponentialIn.run(p, 0.f, 1.f);
    case Ease::OutExpo: return E::exponentialOut.run(p, 0.f, 1.f);
    case Ease::InOutExpo: return E::exponentialInOut.run(p, 0.f, 1.f);
    case Ease::InCirc: return E::circularIn.run(p, 0.f, 1.f);
    case Ease::OutCirc: return E::circularOut.run(p, 0.f, 1.f);
    case Ease::InOutCirc: return E::circularInOut.run(p, 0.f, 1.f);
    case Ease::InElastic: return E::elasticIn.run(p, 0.f, 1.f);
    case Ease::OutElastic: return E::elasticOut.run(p, 0.f, 1.f);
    case Ease::InOutElastic: return E::elasticInOut.run(p, 0.f, 1.f);
    case Ease::InBack: return E::backIn.run(p, 0.f, 1.f);
    case Ease::OutBack: return E::backOut.run(p, 0.f, 1.f);
    case Ease::InOutBack: return E::backInOut.run(p, 0.f, 1.f);
    case Ease::InBounce: return E::bounceIn.run(p, 0.f, 1.f);
    case Ease::OutBounce: return E::bounceOut.run(p, 0.f, 1.f);
    case Ease::InOutBounce: return E::bounceInOut.run(p, 0.f, 1.f);
  }
  return p;
}

Tween& TweenEngine::Add(GameObject* t, TweenProp p, Vec3 to, float duration) {
  Tween* rec;
  if (spare_.empty()) {
    rec = &store_.emplace_back();
  } else {
    rec = spare_.back();
    spare_.pop_back();
  }
  live_.push_back({t, rec});
  Tween& tw = *rec;
  tw.id = nextId_++;
  tw.target = t;
  if (t) ++t->tweening_;
  tw.prop = p;
  tw.to = to;
  tw.duration = duration;
  tw.bornFrame = frame_;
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

float* TweenEngine::Driven(Tween& tw) {
  size_t among = tw.target->components().size();
  if (among != tw.drivenAmong) {
    tw.drivenAmong = among;
    if (tw.prop == TweenProp::Alpha) {
      tw.driven = AlphaOf(tw.target);
    } else {
      auto* i = tw.target->GetComponent<Image>();
      tw.driven = i ? &i->fillAmount : nullptr;
    }
  }
  return tw.driven;
}

Vec3 TweenEngine::Current(const Tween& tw) const {
  GameObject* t = tw.target;
  switch (tw.prop) {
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
    case TweenProp::Custom: return tw.from;
  }
  return {};
}

void TweenEngine::Begin(Tween& tw) {
  tw.started = true;
  if (!tw.fromSet && tw.target) tw.from = Current(tw);
  tw.fromSet = true;
  if (tw.relative) tw.to = tw.from + tw.to;
  tw.relative = false;
  if (tw.prop == TweenProp::Shake) tw.shakeOrigin = tw.from;
}

void TweenEngine::Apply(Tween& tw, float p) {
  GameObject* t = tw.target;
  bool backwards = tw.loopType == LoopType::Yoyo && (tw.completedLoops % 2 == 1);
  float e = Evaluate(tw.ease, backwards ? 1 - p : p);
  Vec3 v = tw.from + (tw.to - tw.from) * e;
  if (tw.prop == TweenProp::Custom) {
    if (tw.custom) tw.custom(v.x);
    return;
  }
  if (!t) return;
  switch (tw.prop) {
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
      if (float* a = Driven(tw)) *a = v.x;
      break;
    case TweenProp::Fill:
      if (float* f = Driven(tw)) *f = Clamp01(v.x);
      break;
    case TweenProp::Shake: {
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
  const size_t n = live_.size();
  for (size_t i = 0; i < n && i < live_.size(); ++i) {
    Tween& tw = *live_[i].tween;
    if (tw.killed) continue;
    // The frame a tween is made in is its time zero: the frame's own seconds passed before
    // it existed.
    double step = tw.bornFrame == frame_ ? 0.0 : tw.realTime ? unscaledDt : dt;
    if (tw.delay > 0) {
      tw.delayElapsed += step;
      if (tw.delayElapsed + kTimeSlack < tw.delay) continue;
      step = std::max(0.0, tw.delayElapsed - tw.delay);  // the part of this frame after the delay
      tw.delay = 0;
    }
    if (!tw.started) Begin(tw);
    tw.elapsed += step;
    bool done = false;
    while (!tw.killed) {
      if (tw.duration > 0 && tw.elapsed + kTimeSlack < tw.duration) {
        Apply(tw, float(tw.elapsed / tw.duration));
        break;
      }
      Apply(tw, 1);
      tw.completedLoops++;
      if (tw.loops >= 0 && tw.completedLoops >= tw.loops) {
        done = true;
        break;
      }
      tw.elapsed = tw.duration > 0 ? tw.elapsed - tw.duration : 0;
      if (tw.loopType == LoopType::Incremental) {
        Vec3 d = tw.to - tw.from;
        tw.from = tw.to;
        tw.to = tw.to + d;
      } else if (tw.loopType == LoopType::Restart && tw.prop == TweenProp::Shake) {
        tw.shakeOrigin = tw.from;
      }
      if (tw.duration <= 0) break;  // an endless zero-length loop must not spin
    }
    if (done && !tw.killed) {
      MarkKilled(tw);
      if (tw.onComplete) {
        auto f = std::move(tw.onComplete);
        f();
      }
    }
  }
  if (ended_ > 0) Sweep();

  const size_t m = delayed_.size();
  for (size_t i = 0; i < m && i < delayed_.size(); ++i) {
    Delayed& d = delayed_[i];
    if (d.dead) continue;
    if (d.bornFrame != frame_) d.remaining -= d.realTime ? unscaledDt : dt;
    if (d.remaining <= kTimeSlack) {
      d.dead = true;
      ++cancelled_;
      auto f = std::move(d.f);
      if (f) f();  // may add calls: d is not to be touched after this
    }
  }
  if (cancelled_ > 0) {
    std::erase_if(delayed_, [](const Delayed& d) { return d.dead; });
    cancelled_ = 0;
  }
}

void TweenEngine::Sweep() {
  size_t kept = 0;
  for (const Slot& slot : live_) {
    if (slot.tween->killed) {
      *slot.tween = Tween{};  // its callbacks' captures go now, as an erased record's did
      spare_.push_back(slot.tween);
    } else {
      live_[kept++] = slot;
    }
  }
  live_.resize(kept);
  ended_ = 0;
}

int TweenEngine::Kill(GameObject* target, bool complete) {
  if (target && target->tweening_ == 0) return 0;  // the usual case: nothing to stop
  int n = 0;
  // Indexed: a completion may start tweens, and those of this target are stopped too.
  for (size_t i = 0; i < live_.size(); ++i) {
    if (live_[i].target != target) continue;
    Tween& tw = *live_[i].tween;
    if (tw.killed) continue;
    MarkKilled(tw);
    ++n;
    if (complete) {
      if (!tw.started) Begin(tw);
      tw.completedLoops = 0;
      Apply(tw, 1);
      if (tw.onComplete) {
        auto f = std::move(tw.onComplete);
        f();
      }
    }
  }
  return n;
}

void TweenEngine::KillId(uint64_t id) {
  for (const Slot& slot : live_)
    if (slot.tween->id == id) MarkKilled(*slot.tween);
}

void TweenEngine::MarkKilled(Tween& tw) {
  if (tw.killed) return;
  tw.killed = true;
  ++ended_;
  if (tw.target) --tw.target->tweening_;
}

void TweenEngine::KillAll() {
  for (const Slot& slot : live_) MarkKilled(*slot.tween);
  live_.clear();
  spare_.clear();
  store_.clear();
  ended_ = 0;
  delayed_.clear();
  cancelled_ = 0;
}

bool TweenEngine::IsTweening(GameObject* target) const {
  if (target) return target->tweening_ > 0;
  for (const Slot& slot : live_)  // value tweens with no owner
    if (!slot.target && !slot.tween->killed) return true;
  return false;
}

int TweenEngine::Count() const {
  int n = 0;
  for (const Slot& slot : live_) n += slot.tween->killed ? 0 : 1;
  return n;
}

void TweenEngine::ForgetTarget(GameObject* target) {
  // Ended tweens of it only wait to be swept: nothing reads their target again.
  if (target && target->tweening_ == 0) return;
  for (Slot& slot : live_)
    if (slot.target == target) {
      Tween& tw = *slot.tween;
      MarkKilled(tw);
      tw.onComplete = nullptr;
      tw.target = nullptr;
      slot.target = nullptr;
    }
}

uint64_t TweenEngine::DelayedCall(const void* owner, float seconds, std::function<void()> f, bool realTime) {
  delayed_.push_back({nextId_++, owner, double(seconds), realTime, std::move(f), frame_});
  return delayed_.back().id;
}

int TweenEngine::CancelDelayed(const void* owner) {
  int n = 0;
  for (auto& d : delayed_)
    if (!d.dead && d.owner == owner) {
      d.dead = true;
      d.f = nullptr;
      ++cancelled_;
      ++n;
    }
  return n;
}

int TweenEngine::DelayedCount(const void* owner) const {
  int n = 0;
  for (auto& d : delayed_)
    if (!d.dead && d.owner == owner) ++n;
  return n;
}

}  // namespace ww
