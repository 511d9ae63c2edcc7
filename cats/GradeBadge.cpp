#include "cats/GradeBadge.h"

#include <iterator>
#include <string>

#include "platform/UI.h"

namespace gradebadge {

namespace {

struct Tier {
  int from;
  Look look;
};

// Sizes step up faster at the top so the rare grades are the ones the eye finds first.
constexpr Tier kTiers[] = {
    {50, {4, "sprites/grade_badge_4.svg", 112, 44}}, {20, {3, "sprites/grade_badge_3.svg", 94, 40}},
    {10, {2, "sprites/grade_badge_2.svg", 86, 36}},  {5, {1, "sprites/grade_badge_1.svg", 76, 34}},
    {1, {0, "sprites/grade_badge_0.svg", 72, 32}},
};

// The badge's face, where the number must fit, as a share of the picture.
constexpr float kFaceWidth = 0.6f, kFaceHeight = 0.42f;

}  // namespace

Look LookOf(int grade) {
  for (const Tier& t : kTiers)
    if (grade >= t.from) return t.look;
  return kTiers[std::size(kTiers) - 1].look;
}

void Apply(ww::GameObject* label, int grade) {
  if (!label) return;
  const Look look = LookOf(grade);
  if (auto* badge = label->GetComponent<ww::Image>()) {
    badge->sprite = look.sprite;
    badge->size = {look.size, look.size};
  }
  if (auto* t = label->GetComponent<ww::Text>()) {
    t->text = std::to_string(grade);
    t->fontSize = look.fontSize;
    t->size = {look.size * kFaceWidth, look.size * kFaceHeight};
  }
}

}  // namespace gradebadge
