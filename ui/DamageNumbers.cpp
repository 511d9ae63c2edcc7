#include "ui/DamageNumbers.h"

#include <algorithm>

#include "core/Numbers.h"
#include "ui/FadeText.h"
#include "ui/ObjectPoolManager.h"

bool DamageNumbers::StillShowing(const Shown& s) const {
  return s.fade && s.fade->gameObject->activeSelf() && s.fade->serial == s.serial;
}

ww::GameObject* DamageNumbers::Show(ObjectPoolManager& pools, const ww::BigInteger& damage,
                                    const std::vector<std::string>& symbols, ww::GameObject* target, int kind,
                                    float scale, ww::Vec3 lift, double now) {
  if (!target) return nullptr;
  std::erase_if(shown_, [this](const Shown& s) { return !StillShowing(s); });

  // The youngest number of this kind over this enemy takes the hit while it is fresh; an
  // enemy already showing its share takes it into its youngest number of any kind.
  Shown* into = nullptr;
  int onTarget = 0;
  for (Shown& s : shown_) {
    if (s.target != target) continue;
    ++onTarget;
    if (s.kind == kind && now - s.since < kMergeWindow && (!into || s.since > into->since)) into = &s;
  }
  if (!into && onTarget >= kMaxPerTarget)
    for (Shown& s : shown_)
      if (s.target == target && now - s.since < kMaxAge && (!into || s.since > into->since)) into = &s;

  if (into) {
    into->sum += damage;
    into->scale = std::max(into->scale, scale);
    into->fade->Grow(DamageText(into->sum, symbols), into->scale);
    return into->fade->gameObject;
  }

  auto [label, fade] = pools.FloatText(DamageText(damage, symbols), target, kind, lift);
  if (!label) return nullptr;
  label->transform.SetLocalScale({scale, scale, 1});
  if (fade) shown_.push_back({target, kind, fade, fade->serial, damage, scale, now});
  return label;
}
