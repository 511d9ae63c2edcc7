/*
 * Builds the UI's objects in layers. Canvas finds or makes a root, Picture and AddLabel make the
 * two basic pieces, and the plates, buttons, frame and title are those pieces with a few settings
 * changed. MakeDialogParts joins them into a hidden dialog that still needs its panel component.
 * Child positions count from the parent's origin, and y grows downward.
 */
#include "ui/PanelLayout.h"

#include <algorithm>

#include "core/TextManager.h"
#include "platform/Scene.h"

namespace panelui {

std::string FieldName(std::string_view owner, std::string_view field) {
  if (owner.empty()) return std::string(field);
  std::string n(owner);
  n += '.';
  n += field;
  return n;
}

// The result can serve as an owner in turn: "DayShopPanel", "items" and 2 give
// "DayShopPanel.items[2]", to which FieldName adds ".adBtn". With an empty owner it is just
// "items[2]".
std::string ItemName(std::string_view owner, std::string_view field, int index) {
  return FieldName(owner, field) + '[' + std::to_string(index) + ']';
}

std::string KeyName(std::string_view className, std::string_view key) {
  std::string n(className);
  n += '[';
  n += key;
  n += ']';
  return n;
}

ww::GameObject* Canvas(ww::Scene& scene, const std::string& name, int sortingOrder) {
  // A canvas that already exists is returned as it is, so sortingOrder counts only for the call
  // that makes it. An object of that name without a Canvas component is passed over.
  if (auto* o = scene.FindAny(name); o && o->GetComponent<ww::Canvas>()) return o;
  auto* o = scene.CreateObject(name);
  o->AddComponent<ww::Canvas>()->sortingOrder = sortingOrder;
  return o;
}

ww::GameObject* PanelCanvas(ww::Scene& scene) { return Canvas(scene, "Panels", kPanelsSorting); }

ww::GameObject* MakePanelObject(ww::Scene& scene, const std::string& className) {
  auto* o = scene.CreateObject(className, PanelCanvas(scene));
  // Hidden before any panel component is added: Panel::OnEnable takes a backdrop and joins the
  // panel stack, which must wait until the dialog is really shown.
  o->SetActive(false);
  o->transform.SetLocalPosition({ww::kCanvasWidth / 2, ww::kCanvasHeight / 2, 0});
  return o;
}

ww::GameObject* MakeScreenCanvas(ww::Scene& scene, const std::string& className, int sortingOrder) {
  auto* o = scene.CreateObject(className);
  o->AddComponent<ww::Canvas>()->sortingOrder = sortingOrder;
  o->SetActive(false);
  return o;
}

ww::Image* Backdrop(ww::Scene& scene, ww::GameObject* screen, const std::string& sprite, bool centred,
                    ww::Color color) {
  // The middle of the screen is {0, 0} under a centred object, but half the canvas size under a
  // root at the top-left corner.
  ww::Vec2 at = centred ? ww::Vec2{0, 0} : ww::Vec2{ww::kCanvasWidth / 2, ww::kCanvasHeight / 2};
  auto* back = Picture(scene, "back", screen, sprite, at, {ww::kCanvasWidth, ww::kCanvasHeight});
  back->color = color;
  back->raycastTarget = true;
  return back;
}

ww::Image* Picture(ww::Scene& scene, const std::string& name, ww::GameObject* parent, const std::string& sprite,
                   ww::Vec2 pos, ww::Vec2 size) {
  auto* o = scene.CreateObject(name, parent);
  o->transform.SetLocalPosition({pos.x, pos.y, 0});
  auto* img = o->AddComponent<ww::Image>();
  img->sprite = sprite;
  img->size = size;
  // Off by default so that decoration lying over a button does not swallow its taps; ButtonOn,
  // Frame and Backdrop turn it on again.
  img->raycastTarget = false;
  return img;
}

ww::Image* Plate(ww::Scene& scene, const std::string& name, ww::GameObject* parent, ww::Color color, ww::Vec2 pos,
                 ww::Vec2 size, float cornerRadius) {
  auto* img = Picture(scene, name, parent, "", pos, size);
  img->color = color;
  img->cornerRadius = cornerRadius;
  return img;
}

ww::Text* AddLabel(ww::GameObject* object, ww::Vec2 size, float fontSize, ww::Color color) {
  auto* t = object->AddComponent<ww::Text>();
  t->size = size;
  t->fontSize = fontSize;
  t->bold = true;
  t->color = color;
  t->outlineWidth = kOutlineWidth;
  t->outlineColor = kOutline;
  t->bestFit = true;
  // Text may shrink to 40% of its size but not below 16, and the floor never exceeds the size
  // asked for: 50 gives 20, 30 gives 16, and 12 stays 12.
  t->minFontSize = std::min(fontSize, std::max(16.f, fontSize * 0.4f));
  if (TextManager::Instance) t->font = TextManager::Instance->m_font;
  return t;
}

ww::Text* OverBoard(ww::Text* label) {
  // Set from the constant rather than added to the label's own width, so a second call does not
  // thicken the rim further.
  label->outlineWidth = kOutlineWidth + 1;
  return label;
}

ww::Text* Label(ww::Scene& scene, const std::string& name, ww::GameObject* parent, ww::Vec2 pos, ww::Vec2 size,
                float fontSize, ww::Color color) {
  auto* o = scene.CreateObject(name, parent);
  o->transform.SetLocalPosition({pos.x, pos.y, 0});
  return AddLabel(o, size, fontSize, color);
}

ww::Text* InkLabel(ww::Scene& scene, const std::string& name, ww::GameObject* parent, ww::Vec2 pos, ww::Vec2 size,
                   float fontSize) {
  ww::Text* t = Label(scene, name, parent, pos, size, fontSize, kInk);
  t->outlineWidth = 0;
  return t;
}

namespace {

// The button goes on the picture's own object, so the name given to the picture is also the
// button's name.
ww::Button* ButtonOn(ww::Image* img) {
  img->raycastTarget = true;
  return img->gameObject->AddComponent<ww::Button>();
}

}  // namespace

ww::Button* PictureButton(ww::Scene& scene, ww::GameObject* parent, std::string_view owner, std::string_view field,
                          const std::string& sprite, ww::Vec2 pos, ww::Vec2 size) {
  return ButtonOn(Picture(scene, FieldName(owner, field), parent, sprite, pos, size));
}

ww::Button* ListButton(ww::Scene& scene, ww::GameObject* parent, std::string_view owner, std::string_view field,
                       int index, const std::string& sprite, ww::Vec2 pos, ww::Vec2 size) {
  return ButtonOn(Picture(scene, ItemName(owner, field, index), parent, sprite, pos, size));
}

ww::Button* WideButton(ww::Scene& scene, ww::GameObject* parent, std::string_view owner, std::string_view field,
                       ww::Vec2 pos, ww::Text** label, const std::string& sprite, ww::Vec2 size) {
  ww::Button* b = PictureButton(scene, parent, owner, field, sprite, pos, size);
  // The box follows the button's size: the default 360 by 126 leaves about 310 by 76 for the
  // words. The text is made even when `label` is null; it is just not handed back.
  auto* t = Label(scene, "label", b->gameObject, {0, -6}, {size.x * 0.86f, size.y * 0.6f}, 50);
  if (label) *label = t;
  return b;
}

ww::Button* CloseButton(ww::Scene& scene, ww::GameObject* parent, std::string_view owner, ww::Vec2 pos) {
  return PictureButton(scene, parent, owner, "xBtn", "sprites/btn_x.svg", pos, {120, 120});
}

ww::Image* Frame(ww::Scene& scene, ww::GameObject* panel, ww::Vec2 size) {
  auto* img = Picture(scene, "frame", panel, "sprites/panel_frame.svg", {0, 0}, size);
  img->raycastTarget = true;
  return img;
}

ww::Text* Title(ww::Scene& scene, ww::GameObject* panel, float y, float width) {
  auto* ribbon =
      Picture(scene, "titleRibbon", panel, "sprites/panel_title.svg", {0, y}, {width, width * 120.f / 700.f});
  // The words stay on the ribbon's flat middle, clear of its folded ends.
  return Label(scene, "titleText", ribbon->gameObject, {0, -8}, {width * 0.72f, width * 0.13f}, 52);
}

DialogParts MakeDialogParts(ww::Scene& scene, const std::string& className, ww::Vec2 frameSize, float titleWidth) {
  DialogParts d;
  d.object = MakePanelObject(scene, className);
  d.frame = Frame(scene, d.object, frameSize);
  // Minus half the height is the frame's top edge. With a 900 by 1200 frame the title is centred
  // at y -590 and the close button at {410, -555}, both just inside the edges.
  d.title = Title(scene, d.object, -frameSize.y / 2 + 10, titleWidth);
  d.xBtn = CloseButton(scene, d.object, className, {frameSize.x / 2 - 40, -frameSize.y / 2 + 45});
  return d;
}

}  // namespace panelui
