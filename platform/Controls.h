#pragma once
// Screen controls beyond the button: a slider, a scrolling view, a drop-down list and a
// text field. Each sits on an object whose graphic takes the taps (the track, the view,
// the box); the parts they move or fill are other objects the screen gives them.
#include <functional>
#include <string>
#include <vector>

#include "platform/UI.h"

namespace ww {

// A horizontal slider: the finger sets the value along the width of the object's graphic.
class Slider : public DragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Image* fillImage = nullptr;    // its fill amount shows the value (optional)
  GameObject* handle = nullptr;  // moved along the track (optional)
  std::function<void(float)> onValueChanged;

  float value() const { return value_; }
  float normalizedValue() const;
  void SetValue(float v);  // runs onValueChanged when the value changes
  void SetValueWithoutNotify(float v);

  void Awake() override { Refresh(); }
  bool DragsAtOnce() const override { return true; }
  void OnBeginDrag(Vec2 p) override { Follow(p); }
  void OnDrag(Vec2 p) override { Follow(p); }

 private:
  float Clean(float v) const;
  void Follow(Vec2 p);
  void Refresh();
  float value_ = 0;
};

// A view that scrolls its content by drags, with a glide after a flick. The view's graphic
// takes the drags (a RectMask on it clips the content); content's local position moves
// between minPosition and maxPosition on the axes that scroll.
class ScrollRect : public DragHandler {
 public:
  GameObject* content = nullptr;
  bool horizontal = true, vertical = false;
  Vec2 minPosition, maxPosition;
  bool inertia = true;
  float decelerationRate = 0.135f;           // share of the glide's speed left after one second
  Vec2 velocity;                             // content's local units per second of real time
  std::function<void(Vec2)> onValueChanged;  // content's local position after it moved

  void StopMovement() { velocity = {}; }

  void OnBeginDrag(Vec2 p) override;
  void OnDrag(Vec2 p) override;
  void OnEndDrag(Vec2 p) override;
  void Update() override;

 private:
  void MoveTo(Vec2 local);
  Vec2 fingerStart_, contentStart_;
};

// A box that shows the chosen option and, when tapped, a list of every option over the
// whole screen; a tap on a row chooses it, a tap anywhere else closes the list.
class Dropdown : public Behaviour {
 public:
  std::vector<std::string> options;
  Text* captionText = nullptr;  // shows the chosen option
  bool interactable = true;
  std::function<void(int)> onValueChanged;
  // The list's look.
  FontRef font;
  float fontSize = 44;
  float rowHeight = 100;
  Color listColor{0.12f, 0.12f, 0.16f, 0.96f};
  Color rowColor{1, 1, 1, 0.06f};
  Color selectedRowColor{1, 0.8f, 0.3f, 0.45f};
  Color textColor = Color::White();

  int value() const { return value_; }
  void SetValue(int v);  // runs onValueChanged when the choice changes
  void SetValueWithoutNotify(int v);
  void Show();
  void Hide();
  bool IsExpanded() const { return list_ != nullptr; }
  GameObject* list() const { return list_; }  // rows are its "Item <i>" descendants

  void Awake() override;
  void OnDisable() override { Hide(); }
  void OnDestroy() override { list_ = nullptr; }

 private:
  void RefreshCaption();
  int value_ = 0;
  GameObject* list_ = nullptr;
};

// A one-line text field. A tap focuses it; the host sends typed text, backspace and enter
// to the focused field; a tap elsewhere or enter ends the edit.
class InputField : public Behaviour {
 public:
  enum class ContentType { Standard, IntegerNumber };
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;  // shown while the text is empty
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // in characters; 0 for none
  bool interactable = true;
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);  // runs onValueChanged when the text changes

  static InputField* Focused();
  bool isFocused() const { return Focused() == this; }
  void ActivateInputField();
  void DeactivateInputField();  // runs onEndEdit when it was focused

  // Keys from the host while focused.
  void Type(const std::string& utf8);
  void Backspace();
  void Submit() { DeactivateInputField(); }

  ~InputField() override;
  void Awake() override;
  void Update() override;
  void OnDisable() override { DeactivateInputField(); }

 private:
  std::string Accept(const std::string& t) const;
  void Refresh();
  std::string text_;
};

}  // namespace ww
