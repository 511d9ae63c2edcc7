#pragma once
// The damage numbers over the enemies, kept few enough to read: hits of one kind that land
// on one enemy within a moment add up in one number that pops as it grows, and an enemy
// shows only a handful at once, so a boss under a full field of cats stays readable.
#include <string>
#include <vector>

#include "platform/BigInteger.h"
#include "platform/Object.h"

class FadeText;
class ObjectPoolManager;

class DamageNumbers {
 public:
  static constexpr double kMergeWindow = 0.3;  // real seconds a number takes in more hits
  static constexpr double kMaxAge = 0.5;       // a number older than this never grows again
  static constexpr int kMaxPerTarget = 4;      // numbers one enemy shows at once

  // Shows `damage` over `target` in the kind's colour at `scale`, `lift` world units off
  // the usual place; returns the label that shows it (a new one or one it was added to).
  ww::GameObject* Show(ObjectPoolManager& pools, const ww::BigInteger& damage, const std::vector<std::string>& symbols,
                       ww::GameObject* target, int kind, float scale, ww::Vec3 lift, double now);

 private:
  struct Shown {
    const ww::GameObject* target;
    int kind;
    FadeText* fade;
    unsigned serial;  // the label's life this entry speaks of; a reused label has moved on
    ww::BigInteger sum;
    float scale;
    double since;
  };
  std::vector<Shown> shown_;

  bool StillShowing(const Shown& s) const;
};
