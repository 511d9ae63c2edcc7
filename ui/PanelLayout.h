#pragma once
// Building blocks every dialog is drawn with, so that all panels share one look: the
// "Panels" canvas (sorting 500) that holds every modal panel, the frame, the title ribbon,
// the close button and the wide buttons. Positions are canvas units; a panel object sits
// at the screen centre, so its children are placed from there.
#include <string>

#include "platform/Object.h"
#include "platform/UI.h"

namespace ww {
class Scene;
}

namespace panelui {

constexpr int kPanelsSorting = 500;

// The "Panels" canvas, made on first use (a part built before ui/ may ask for it).
ww::GameObject* PanelCanvas(ww::Scene& scene);

// An INACTIVE object named `className` under the Panels canvas, at the screen centre.
ww::GameObject* MakePanelObject(ww::Scene& scene, const std::string& className);

// The panel's frame picture ("sprites/panel_frame.svg"); it takes taps so that a tap on
// the panel never reaches the backdrop below it.
ww::Image* Frame(ww::Scene& scene, ww::GameObject* panel, ww::Vec2 size);
// The title ribbon at the frame's top edge with its label.
ww::Text* Title(ww::Scene& scene, ww::GameObject* panel, float y, float width = 640);
// The round close button at the frame's top-right corner, object "<className>.xBtn".
ww::Button* CloseButton(ww::Scene& scene, ww::GameObject* panel, const std::string& className, ww::Vec2 pos);
// A wide button, object "<className>.<field>", with its label (returned through `label`).
// sprite: "sprites/btn_wide.svg" (green), "_blue" or "_red".
ww::Button* WideButton(ww::Scene& scene, ww::GameObject* parent, const std::string& className, const std::string& field,
                       ww::Vec2 pos, ww::Text** label, const std::string& sprite = "sprites/btn_wide.svg",
                       ww::Vec2 size = {360, 126});

// A picture that lets taps through, and a label in the game's outlined lettering.
ww::Image* Picture(ww::Scene& scene, const std::string& name, ww::GameObject* parent, const std::string& sprite,
                   ww::Vec2 pos, ww::Vec2 size);
ww::Text* Label(ww::Scene& scene, const std::string& name, ww::GameObject* parent, ww::Vec2 pos, ww::Vec2 size,
                float fontSize, ww::Color color = {1, 1, 1, 1});

// Labels draw one line per "\n": breaks `text` into lines of about `maxChars` characters,
// at spaces where the language has them and between characters where it does not.
std::string WrapLines(const std::string& text, size_t maxChars);

}  // namespace panelui
