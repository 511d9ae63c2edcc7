#pragma once
// The one line of words that goes with each lesson of the first run, on a plate above the
// make button: from the first frame of a new game (the charge filling, with its gauge)
// to the swap that ends the lessons.
#include <string>

#include "platform/Object.h"
#include "platform/UI.h"

class GameManager;

enum class LessonStep { None, Charge, Make, Field, Merge, Swap };

// Which lesson step the board is in, read from the lesson's own state.
LessonStep CurrentLesson(const GameManager& gm);

class LessonCaption : public ww::Behaviour {
 public:
  ww::GameObject* plate = nullptr;
  ww::Text* text = nullptr;
  ww::GameObject* gauge = nullptr;  // the charge filling, shown while the first one fills
  ww::Image* gaugeFill = nullptr;

  void Update() override;

  // Words of the "lesson" texts, by step.
  static int TextIndex(LessonStep step);
  // The lesson line or the bin's tip on screen now, or "" (for the driver's dump).
  static std::string Showing(ww::Scene& s);
};

// The cream plate a lesson's line sits on, above the make button (hidden), with its label.
ww::GameObject* BuildCaptionPlate(ww::Scene& s, ww::GameObject* canvas, ww::Text** text);
// Puts line `index` of the "lesson" texts on `label` in the player's language.
void ShowLessonLine(ww::Text* label, int index);

// Builds the caption on its own canvas, under every panel and over the lesson's cover.
LessonCaption* BuildLessonCaption(ww::Scene& s, int sortingOrder);
