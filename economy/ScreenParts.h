#pragma once
// Pieces the card, item and settings screens share beyond the kit (ui/PanelLayout.h): the
// full-screen root, the row of star, diamond and level-up point counters, badges, and the
// small steps every one of them repeats (a word in the player's language, a sound, the
// flash of a level-up).
#include <string>

#include "platform/Object.h"
#include "platform/UI.h"

namespace ww {
class Scene;
}

namespace screenparts {

// A full screen of the card screens: an inactive object named after its class at the
// screen centre, the warm wall behind it (which takes every tap) and the top bar.
ww::GameObject* FullScreenObject(ww::Scene& s, const std::string& className);

struct Counters {
  ww::Text *stars = nullptr, *diamonds = nullptr, *points = nullptr;
  ww::Button *starBtn = nullptr, *diaBtn = nullptr;  // "<Class>.starBtn", "<Class>.diaBtn"
  ww::GameObject* pointIcon = nullptr;               // where level-up points fly to
};
Counters MakeCounters(ww::Scene& s, ww::GameObject* screen, const std::string& className);

// The top of a card screen: its object (FullScreenObject), the counters, the title ribbon
// at canvas height titleY and the close button beside it.
struct ScreenTop {
  ww::GameObject* object = nullptr;
  Counters counters;
  ww::Text* title = nullptr;
  ww::Button* xBtn = nullptr;  // "<Class>.xBtn"
};
ScreenTop MakeScreenTop(ww::Scene& s, const std::string& className, float titleY);
// A red tag with a number, hidden; returns its label.
ww::Text* Badge(ww::Scene& s, ww::GameObject* parent, ww::Vec2 pos);

void Say(ww::Text* label, const std::string& text);
// Words broken into lines that fill the label's box, for the labels that hold a sentence
// or two.
void SayLines(ww::Text* label, const std::string& text);
void Play(const char* sound);
// The white flash over a card that just gained a level.
void Flash(ww::Image* flash);

}  // namespace screenparts
