/*
 * Boils each draw item down to a mark that compares by value, then counts how many marks two lists
 * share from the start. Place, turn and colour are compared as they are; the details of each kind
 * go into one hash, so different looks could in rare cases compare equal.
 */
#include "platform/sdl/DrawMarks.h"

#include <functional>
#include <string>

namespace ww {

namespace {

void Mix(size_t& h, size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
void Mix(size_t& h, const std::string& s) { Mix(h, std::hash<std::string>{}(s)); }
void Mix(size_t& h, float f) { Mix(h, std::hash<float>{}(f)); }

DrawMark MarkOf(const DrawItem& d) {
  size_t look = 0;
  if (d.kind == DrawItem::Sprite) {
    auto* s = static_cast<const SpriteRenderer*>(d.c);
    Mix(look, s->sprite);
    Mix(look, size_t(s->flipX));
    Mix(look, size_t(s->gameObject->lossyScale().x < 0));
  } else if (d.kind == DrawItem::Picture) {
    auto* im = static_cast<const Image*>(d.c);
    Mix(look, im->sprite);
    Mix(look, im->fillAmount);
    Mix(look, size_t(im->fillMethod) * 2 + size_t(im->fillFromEnd));
    Mix(look, im->cornerRadius);
    Mix(look, im->size.y);
    Mix(look, size_t(im->gameObject->lossyScale().x < 0));
  } else {
    auto* t = static_cast<const Text*>(d.c);
    Mix(look, t->text);
    Mix(look, t->font.file);
    // Packed into one number, distinct while align stays below 4: face 1, align 2 and bold give
    // 13.
    Mix(look, size_t(t->font.face) * 8 + size_t(t->align) * 2 + size_t(t->bold));
    Mix(look, t->fontSize);
    Mix(look, t->size.y);
    Mix(look, t->outlineWidth);
    Mix(look, t->outlineColor.r + 2 * t->outlineColor.g + 4 * t->outlineColor.b + 8 * t->outlineColor.a);
    // While bestFit is off, a changed minFontSize makes no difference.
    Mix(look, t->bestFit ? t->minFontSize : -1.f);
  }
  // An unclipped item gets a blank clip, so a leftover one cannot make equal items differ.
  return {d.kind, d.c, d.rect, d.clipped ? d.clip : Rect{}, d.rotation, d.color, d.clipped, look};
}

}  // namespace

std::vector<DrawMark> MarksOf(const std::vector<DrawItem>& list) {
  std::vector<DrawMark> marks;
  marks.reserve(list.size());
  for (const DrawItem& d : list) marks.push_back(MarkOf(d));
  return marks;
}

// Stops at the first difference: A B C against A X C gives 1.
size_t SamePrefix(const std::vector<DrawMark>& a, const std::vector<DrawMark>& b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

}  // namespace ww
