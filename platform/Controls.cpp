/*
 * Turns finger positions, taps and typed text into the state of four controls, and writes that
 * state to the graphics they drive. New values are clamped or filtered before they are stored, and
 * a change callback runs only after the new state is in place. Callbacks are copied to a local
 * before the call, so a handler may replace itself while it runs. The text fields share one focus
 * pointer, so at most one of them is being edited.
 */
#include "platform/Controls.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/Utf8.h"

namespace ww {

namespace {

InputField* g_focused = nullptr;

// Reuses a button already on the object. Both callers then assign onClick, which replaces any
// handler it had.
Button* ButtonOn(GameObject* o) {
  if (auto* b = o->GetComponent<Button>()) return b;
  return o->AddComponent<Button>();
}

// The walk starts at the object itself, so an object counts as being under itself; a null object
// gives false.
bool IsUnder(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

// ------------------------------------------------------------------ slider

float Slider::Clean(float v) const {
  // std::clamp needs its limits in order, so they are sorted here and a reversed slider (min 10,
  // max 0) still works.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Holds for reversed limits too: min 10, max 0 and value 7.5 give -2.5 / -10 = 0.25.
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  Refresh();
}

void Slider::SetValue(float v) {
  // Cleaned before the comparison, so a drag within one whole step stays silent: with whole
  // numbers, 3.2 becomes 3 and equals a stored 3.
  v = Clean(v);
  if (v == value_) return;
  SetValueWithoutNotify(v);
  if (auto f = onValueChanged) f(value_);
}

void Slider::Follow(Vec2 p) {
  if (!interactable) return;
  auto* track = gameObject->GetComponent<Graphic>();
  if (!track) return;
  Rect r = track->CanvasRect();
  if (r.w <= 0) return;
  // With a track at x 100, 400 wide, a finger at 200 gives 0.25, or 2.5 on a 0 to 10 slider. A
  // finger past either end holds the value at that end.
  SetValue(minValue + Clamp01((p.x - r.x) / r.w) * (maxValue - minValue));
}

void Slider::Refresh() {
  // The limits are public and may have changed since the value was stored, so it is cleaned again.
  value_ = Clean(value_);
  float n = normalizedValue();
  if (fillImage) fillImage->fillAmount = n;
  // The handle's position is measured from the track's centre: at 0.25 on a track 400 wide it sits
  // at -100.
  if (handle)
    if (auto* track = gameObject->GetComponent<Graphic>())
      handle->transform.SetLocalPositionX((n - 0.5f) * track->size.x);
}

// ------------------------------------------------------------------ scrolling view

void ScrollRect::MoveTo(Vec2 local) {
  // Callers check content for null before coming here.
  Vec3 pos = content->transform.localPosition();
  auto clampAxis = [](float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); };
  // An axis that does not scroll keeps its present position, whatever was asked for.
  Vec2 next{horizontal ? clampAxis(local.x, minPosition.x, maxPosition.x) : pos.x,
            vertical ? clampAxis(local.y, minPosition.y, maxPosition.y) : pos.y};
  if (next.x == pos.x && next.y == pos.y) return;
  pos.x = next.x;
  pos.y = next.y;
  content->transform.SetLocalPosition(pos);
  if (auto f = onValueChanged) f(next);
}

void ScrollRect::OnBeginDrag(Vec2 p) {
  if (!content) return;
  scene().tweens.Kill(content);  // the finger takes over from a scripted scroll
  velocity = {};
  // Each drag event is measured from these two anchors, not from the event before, so clamping at
  // an end adds no drift between finger and content.
  fingerStart_ = p;
  contentStart_ = content->transform.localPosition().xy();
}

void ScrollRect::OnDrag(Vec2 p) {
  if (!content) return;
  // Canvas units to the content's own: through its parents' scales.
  Vec3 s = content->parent() ? content->parent()->lossyScale() : Vec3{1, 1, 1};
  Vec2 d = p - fingerStart_;
  Vec2 before = content->transform.localPosition().xy();
  // Under a parent scaled by 2, a finger move of 100 canvas units moves the content by 50. An axis
  // with zero scale stays put instead of dividing by zero.
  MoveTo({contentStart_.x + (s.x != 0 ? d.x / s.x : 0), contentStart_.y + (s.y != 0 ? d.y / s.y : 0)});
  float dt = scene().time.unscaledDeltaTime;
  if (dt > 0) {
    // Measured after clamping, so pulling against an end brings the speed down towards zero.
    Vec2 now = (content->transform.localPosition().xy() - before) * (1 / dt);
    // Blends in the newest speed by frame length: about a sixth at 60 frames a second, all of it
    // from a tenth of a second up.
    float k = std::min(1.f, dt * 10);
    velocity = velocity + (now - velocity) * k;
  }
}

void ScrollRect::OnEndDrag(Vec2) {
  if (!inertia) velocity = {};
}

void ScrollRect::Update() {
  if (dragging || !content || !inertia) return;
  // The decay below only shrinks the speed by a factor, so this cut-off is what ends a glide.
  if (std::fabs(velocity.x) < 1 && std::fabs(velocity.y) < 1) {
    velocity = {};
    return;
  }
  float dt = scene().time.unscaledDeltaTime;
  Vec2 at = content->transform.localPosition().xy();
  Vec2 want = at + velocity * dt;
  MoveTo(want);
  Vec2 got = content->transform.localPosition().xy();
  // Stopped by an end of the strip: the glide ends on that axis.
  if (std::fabs(got.x - want.x) > 1e-3f) velocity.x = 0;
  if (std::fabs(got.y - want.y) > 1e-3f) velocity.y = 0;
  // Raising to dt makes the decay independent of frame rate: two half-second frames at 0.135 leave
  // 0.367 each, together 0.135.
  velocity = velocity * std::pow(decelerationRate, dt);
}

// ------------------------------------------------------------------ drop-down list

void Dropdown::Awake() {
  ButtonOn(gameObject)->onClick = [this] {
    if (!interactable) return;
    if (IsExpanded())
      Hide();
    else
      Show();
  };
  RefreshCaption();
}

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
  RefreshCaption();
}

void Dropdown::SetValue(int v) {
  int before = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping: with three options, asking for 7 and then 9 gives 2 both times and
  // notifies once at most.
  if (value_ != before)
    if (auto f = onValueChanged) f(value_);
}

void Dropdown::RefreshCaption() {
  // The options can be replaced after the value was stored, so the index is checked again; out of
  // range, the caption stays as it was.
  if (captionText && value_ >= 0 && value_ < int(options.size())) captionText->text = options[value_];
}

void Dropdown::Show() {
  if (list_ || options.empty()) return;
  Rect box{240, 900, 600, 120};
  if (auto* g = gameObject->GetComponent<Graphic>()) box = g->CanvasRect();
  Scene& s = scene();
  // A canvas of its own above every other, so nothing draws over the open list.
  list_ = s.CreateObject(gameObject->name + " List");
  list_->AddComponent<Canvas>()->sortingOrder = 30000;

  GameObject* blocker = s.CreateObject("Blocker", list_);
  blocker->transform.SetLocalPosition({kCanvasWidth / 2, kCanvasHeight / 2, 0});
  auto* shade = blocker->AddComponent<Image>();
  shade->size = {kCanvasWidth, kCanvasHeight};
  shade->color = Color::Clear();
  blocker->AddComponent<Button>()->onClick = [this] { Hide(); };

  // Below the box when it fits, else above it, else as low as the screen allows.
  float height = rowHeight * float(options.size());
  float top = box.y + box.h;
  // On the 1920-high canvas, five rows of 100 under a box at y 1500, 120 high, would end at 2120,
  // so the list starts at 1000 instead. A list taller than the canvas starts at 0.
  if (top + height > kCanvasHeight) top = box.y - height >= 0 ? box.y - height : std::max(0.f, kCanvasHeight - height);
  GameObject* panel = s.CreateObject("List", list_);
  panel->transform.SetLocalPosition({box.x + box.w / 2, top + height / 2, 0});
  auto* back = panel->AddComponent<Image>();
  back->size = {box.w, height};
  back->color = listColor;
  for (int i = 0; i < int(options.size()); ++i) {
    GameObject* row = s.CreateObject("Item " + std::to_string(i), panel);
    // Offsets are from the panel's centre: three rows of 100 land at -100, 0 and 100.
    row->transform.SetLocalPosition({0, -height / 2 + rowHeight * (i + 0.5f), 0});
    auto* bg = row->AddComponent<Image>();
    bg->size = {box.w, rowHeight};
    bg->color = i == value_ ? selectedRowColor : rowColor;
    row->AddComponent<Button>()->onClick = [this, i] {
      // Closed first, so a value handler already sees the list as not expanded.
      Hide();
      SetValue(i);
    };
    auto* label = s.CreateObject("Label", row)->AddComponent<Text>();
    label->text = options[i];
    label->font = font;
    label->fontSize = fontSize;
    label->color = textColor;
    label->size = {box.w - 40, rowHeight};
  }
}

void Dropdown::Hide() {
  if (!list_) return;
  GameObject* l = list_;
  list_ = nullptr;
  scene().Destroy(l);
}

// ------------------------------------------------------------------ text field

InputField* InputField::Focused() { return g_focused; }

InputField::~InputField() {
  if (g_focused == this) g_focused = nullptr;
}

void InputField::Awake() {
  ButtonOn(gameObject)->onClick = [this] { ActivateInputField(); };
  Refresh();
}

void InputField::ActivateInputField() {
  if (!interactable || !gameObject->activeInHierarchy() || g_focused == this) return;
  // The old field must end its edit while it still holds the focus; otherwise its deactivation
  // returns early and onEndEdit is not run.
  if (g_focused) g_focused->DeactivateInputField();
  g_focused = this;
  Refresh();
}

void InputField::DeactivateInputField() {
  if (g_focused != this) return;
  // Focus is given up before the callback, so the handler sees the field as no longer focused.
  g_focused = nullptr;
  Refresh();
  if (auto f = onEndEdit) f(text_);
}

// Filters the whole text in one pass, counting code points rather than bytes. Skipped characters
// do not use up the limit: an integer field limited to 4 turns "-12a34" into "-123".
std::string InputField::Accept(const std::string& t) const {
  std::string clean = Utf8::Sanitize(t), out;
  size_t pos = 0, count = 0;
  char32_t cp;
  while (Utf8::NextCodePoint(clean, pos, cp)) {
    if (characterLimit > 0 && count >= size_t(characterLimit)) break;
    if (cp == '\n' || cp == '\r') continue;  // one line
    if (contentType == ContentType::IntegerNumber && !((cp >= '0' && cp <= '9') || (cp == '-' && out.empty())))
      continue;
    Utf8::Append(out, cp);
    ++count;
  }
  return out;
}

void InputField::SetText(const std::string& t) {
  std::string next = Accept(t);
  if (next == text_) return;
  text_ = std::move(next);
  Refresh();
  if (auto f = onValueChanged) f(text_);
}

void InputField::Type(const std::string& utf8) {
  // The joined text is filtered as a whole, so a minus typed after a digit is dropped.
  if (isFocused()) SetText(text_ + utf8);
}

void InputField::Backspace() {
  if (!isFocused() || text_.empty()) return;
  std::string t = text_;
  // Steps back over UTF-8 continuation bytes to the start of the last character, so a two-byte
  // letter goes as a whole.
  size_t cut = t.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
  t.erase(cut);
  SetText(t);
}

void InputField::Update() {
  if (!isFocused()) return;
  const Input& in = scene().input;
  if (in.touchCount() > 0 && in.GetTouch(0).phase == TouchPhase::Began) {
    EventSystem* es = EventSystem::Current();
    Graphic* hit = es ? es->Raycast(in.GetTouch(0).position) : nullptr;
    // A touch on the field or its children keeps the focus; hitting nothing, or having no event
    // system, ends the edit.
    if (!hit || !IsUnder(hit->gameObject, gameObject)) {
      DeactivateInputField();
      return;
    }
  }
  Refresh();  // the caret blinks
}

void InputField::Refresh() {
  // Shown and hidden for half a second each: at 1.2 s the product truncates to 2, shown; at 0.7 s
  // to 1, hidden.
  bool caret = isFocused() && int(scene().time.unscaledTime * 2) % 2 == 0;
  // The caret goes only into the displayed string, never into text_.
  if (textComponent) textComponent->text = text_ + (caret ? "|" : "");
  if (placeholder) placeholder->gameObject->SetActive(text_.empty() && !isFocused());
}

}  // namespace ww
