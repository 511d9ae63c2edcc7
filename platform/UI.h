#pragma once
// The drawing model. World sprites sit under the orthographic camera (y up, world units).
// Screen-space canvases hold pictures, labels and controls in reference canvas units:
// 1080 x 1920 portrait, origin at the top left, y down. A child's local position is its
// centre's offset from its parent's centre (from the top-left corner for a canvas root).
#include <functional>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace ww {

constexpr float kCanvasWidth = 1080.f;
constexpr float kCanvasHeight = 1920.f;

struct FontRef {
  std::string file;  // path of a .ttf/.otf/.ttc
  int face = 0;      // face index inside a collection
  bool operator==(const FontRef&) const = default;
};

class Camera : public Component {
 public:
  float orthographicSize = 9.6f;  // half the visible height in world units
  Color background{0.1f, 0.1f, 0.15f, 1};
  // Reference canvas units <-> world units through this camera.
  Vec2 WorldToCanvas(Vec3 world) const;
  Vec3 CanvasToWorld(Vec2 canvas) const;
  float PixelsPerUnit() const { return kCanvasHeight / (2 * orthographicSize); }
};

class SpriteRenderer final : public Component {
 public:
  SpriteRenderer() : Component(Kind::Drawn) {}
  std::string sprite;  // resource path under assets/, e.g. "sprites/cat_0.svg"
  Color color;
  int sortingOrder = 0;
  Vec2 size{1, 1};  // world units at scale 1
  bool flipX = false;
};

class Canvas final : public Component {
 public:
  Canvas() : Component(Kind::Drawn) {}
  int sortingOrder = 0;  // canvases draw after the world, lowest order first
};

class Graphic : public Component {
 public:
  Color color;
  Vec2 size{100, 100};  // canvas units at scale 1
  bool raycastTarget = true;
  Rect CanvasRect() const;  // where it is drawn now, through the parents' scales
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
 public:
  std::string sprite;  // empty draws a plain rectangle of the colour
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::None;
  bool fillFromEnd = false;  // horizontal: from the right; vertical: from the top
  float cornerRadius = 0;    // plain rectangles only
};

enum class TextAlign { Left, Center, Right };

class Text final : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  FontRef font;
  float fontSize = 48;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  Color outlineColor{0, 0, 0, 0.6f};
  float outlineWidth = 0;  // canvas units; 0 draws no outline
  // Shrinks the lettering, down to minFontSize, until the text fits the label's box: a
  // line fits its width, several lines its width and height. fontSize is the largest.
  bool bestFit = false;
  float minFontSize = 16;
};

class DragHandler;

class Button : public Behaviour {
 public:
  std::function<void()> onClick;
  bool interactable = true;
  // Press as a finger would: the click handlers run when the button is usable.
  bool Press();
  bool pressed = false;  // held down by the finger now
  ~Button() override;    // a button destroyed under the finger must not be clicked later
};

// Finds what the finger is over and turns taps into button clicks. Made first in the scene
// so its Update runs before every other behaviour's.
class EventSystem : public Behaviour {
 public:
  static EventSystem* Current();
  ~EventSystem() override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  // Topmost drawn graphic that takes taps at a canvas point, or nullptr.
  Graphic* Raycast(Vec2 canvasPoint) const;
  // The finger's current touch began over a graphic that takes taps.
  bool IsPointerOverUI() const { return overUI_; }

 private:
  friend class Button;
  friend class DragHandler;
  bool overUI_ = false;
  Button* down_ = nullptr;
  // Drags: the control under the finger that follows it, once it has moved far enough.
  DragHandler* dragCandidate_ = nullptr;
  DragHandler* dragging_ = nullptr;
  Vec2 downAt_;
};

// Added for screens that fade or lock as a whole: every graphic below it draws with its
// alpha multiplied in, and stops taking taps while blocksRaycasts is off. Buttons below a
// group that is not interactable do not click.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

// Everything visible in drawing order: world sprites by sorting order, then each canvas.
struct DrawItem {
  enum Kind { Sprite, Picture, Label } kind;
  Component* c;
  Rect rect;             // canvas units
  float rotation;        // degrees, counter-clockwise as seen on screen
  Color color;           // with the effective alpha
  bool clipped = false;  // drawn only inside clip (a RectMask above it)
  Rect clip;
};
std::vector<DrawItem> CollectDrawList(Scene& scene);

// Added for scrolling views: everything below an object with a RectMask is drawn (and takes
// taps) only inside that object's graphic.
class RectMask final : public Component {};

// A control that follows the finger (a slider, a scrolling view). The event system hands
// it the finger when a touch that began over it (or over a child) has moved past a small
// distance, or at once when DragsAtOnce; a button under the finger then does not click.
class DragHandler : public Behaviour {
 public:
  ~DragHandler() override;
  virtual bool DragsAtOnce() const { return false; }
  virtual void OnBeginDrag(Vec2 canvasPoint) {}
  virtual void OnDrag(Vec2 canvasPoint) {}
  virtual void OnEndDrag(Vec2 canvasPoint) {}
  bool dragging = false;
};

}  // namespace ww
