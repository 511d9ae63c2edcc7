#pragma once
// The kit every screen and HUD part is built with, so that all of them share one look and
// one way of naming: the palette, pictures, labels that shrink to fit their box, buttons
// named as the driver taps them, canvases, and the dialog skeleton (frame, title ribbon,
// close button; the dimming backdrop is taken when the dialog opens). Positions are
// canvas units; a panel object sits at the screen centre, so its children are placed
// from there.
//
// What the driver calls things: a screen's button is "<Class>.<field>"
// ("GameClosePanel.okBtn"), one inside a list field "<Class>.<field>[<index>]"
// ("CatPanel.cardPanels[5]"), one object of a kind per key "<Class>[<key>]", and a button
// inside any of these is its owner's name, a dot and its field
// ("DayShopPanel.items[2].adBtn"). The functions below that make buttons take the owner
// and the field and build the name themselves; with no owner (the HUD's buttons) the
// field alone is the name ("makeBtn").
#include <string>
#include <string_view>

#include "platform/Object.h"
#include "platform/UI.h"
#include "ui/Screen.h"

namespace ww {
class Scene;
}

namespace panelui {

// ---------------------------------------------------------------- palette

constexpr ww::Color kLight{1, 1, 1, 1};                    // lettering over pictures and the board
constexpr ww::Color kOutline{0.27f, 0.15f, 0.09f, 0.92f};  // the warm brown rim of light lettering
constexpr ww::Color kInk{0.36f, 0.2f, 0.12f, 1};           // dark lettering on the cream panels
constexpr ww::Color kGold{1, 0.9f, 0.35f, 1};              // amounts won, plus texts
constexpr ww::Color kMarkRed{0.93f, 0.21f, 0.19f, 1};      // badges and marks that call for a look
constexpr float kOutlineWidth = 3;

// ---------------------------------------------------------------- names

std::string FieldName(std::string_view owner, std::string_view field);
std::string ItemName(std::string_view owner, std::string_view field, int index);
std::string KeyName(std::string_view className, std::string_view key);

// ---------------------------------------------------------------- canvases and screens

constexpr int kHudSorting = 10;
constexpr int kPanelsSorting = 500;

// A canvas root of that name and drawing order, made on first use.
ww::GameObject* Canvas(ww::Scene& scene, const std::string& name, int sortingOrder);
// The "Panels" canvas that holds every dialog and the box screen.
ww::GameObject* PanelCanvas(ww::Scene& scene);

// An INACTIVE object named `className` under the Panels canvas, at the screen centre.
ww::GameObject* MakePanelObject(ww::Scene& scene, const std::string& className);
// A full screen on a canvas of its own: an INACTIVE canvas root named `className`.
// Its children are placed from the canvas's top-left corner.
ww::GameObject* MakeScreenCanvas(ww::Scene& scene, const std::string& className, int sortingOrder);

// A picture over the whole screen behind a full screen's pieces; it takes every tap, so
// nothing below the screen can be pressed. `centred`: the screen's object is at the
// screen centre (MakePanelObject) rather than at the top-left corner (MakeScreenCanvas).
ww::Image* Backdrop(ww::Scene& scene, ww::GameObject* screen, const std::string& sprite, bool centred,
                    ww::Color color = kLight);

// ---------------------------------------------------------------- pictures and labels

// A picture that lets taps through; an empty sprite draws a plain rectangle of its colour.
ww::Image* Picture(ww::Scene& scene, const std::string& name, ww::GameObject* parent, const std::string& sprite,
                   ww::Vec2 pos, ww::Vec2 size);
// A plain rounded rectangle of one colour (plates, dots, bars).
ww::Image* Plate(ww::Scene& scene, const std::string& name, ww::GameObject* parent, ww::Color color, ww::Vec2 pos,
                 ww::Vec2 size, float cornerRadius);

// Light lettering with the brown rim, in the player's language's font, shrinking to fit
// its box.
ww::Text* Label(ww::Scene& scene, const std::string& name, ww::GameObject* parent, ww::Vec2 pos, ww::Vec2 size,
                float fontSize, ww::Color color = kLight);
// Dark lettering without a rim, for words on the cream panels.
ww::Text* InkLabel(ww::Scene& scene, const std::string& name, ww::GameObject* parent, ww::Vec2 pos, ww::Vec2 size,
                   float fontSize);
// The same lettering on an object that already exists (a pooled label, a banner).
ww::Text* AddLabel(ww::GameObject* object, ww::Vec2 size, float fontSize, ww::Color color = kLight);
// Lettering that sits on the busy board gets a heavier rim.
ww::Text* OverBoard(ww::Text* label);

// ---------------------------------------------------------------- buttons

// The wide buttons' pictures.
inline constexpr const char* kGreenButton = "sprites/btn_wide.svg";
inline constexpr const char* kBlueButton = "sprites/btn_wide_blue.svg";
inline constexpr const char* kRedButton = "sprites/btn_wide_red.svg";

// A picture that takes taps with a button on it, object FieldName(owner, field).
ww::Button* PictureButton(ww::Scene& scene, ww::GameObject* parent, std::string_view owner, std::string_view field,
                          const std::string& sprite, ww::Vec2 pos, ww::Vec2 size);
// The same as one entry of a list field, object ItemName(owner, field, index).
ww::Button* ListButton(ww::Scene& scene, ww::GameObject* parent, std::string_view owner, std::string_view field,
                       int index, const std::string& sprite, ww::Vec2 pos, ww::Vec2 size);
// A wide button with its label (returned through `label`), object FieldName(owner, field).
ww::Button* WideButton(ww::Scene& scene, ww::GameObject* parent, std::string_view owner, std::string_view field,
                       ww::Vec2 pos, ww::Text** label, const std::string& sprite = kGreenButton,
                       ww::Vec2 size = {360, 126});
// The round close button, object FieldName(owner, "xBtn").
ww::Button* CloseButton(ww::Scene& scene, ww::GameObject* parent, std::string_view owner, ww::Vec2 pos);

// ---------------------------------------------------------------- the dialog skeleton

// The panel's frame picture ("sprites/panel_frame.svg"); it takes taps so that a tap on
// the panel never reaches the backdrop below it.
ww::Image* Frame(ww::Scene& scene, ww::GameObject* panel, ww::Vec2 size);
// The title ribbon with its label, centred at y.
ww::Text* Title(ww::Scene& scene, ww::GameObject* panel, float y, float width = 640);

struct DialogParts {
  ww::GameObject* object = nullptr;  // named after the class, inactive, under the Panels canvas
  ww::Image* frame = nullptr;
  ww::Text* title = nullptr;   // on the ribbon at the frame's top edge
  ww::Button* xBtn = nullptr;  // "<Class>.xBtn", at the frame's top-right corner
};
DialogParts MakeDialogParts(ww::Scene& scene, const std::string& className, ww::Vec2 frameSize, float titleWidth);

// A dialog of class T: its object, frame, title ribbon and close button, with the panel
// added and its xBtn and the title label handed over.
template <class T>
struct Dialog {
  Dialog(ww::Scene& scene, ww::Vec2 frameSize, float titleWidth = 640)
      : name(ScreenClassName<T>()), parts(MakeDialogParts(scene, name, frameSize, titleWidth)) {
    panel = parts.object->AddComponent<T>();
    panel->xBtn = parts.xBtn;
  }
  std::string name;  // the class name every button of the dialog starts with
  DialogParts parts;
  T* panel = nullptr;
  ww::GameObject* object() const { return parts.object; }
  ww::Text* title() const { return parts.title; }
};

}  // namespace panelui
