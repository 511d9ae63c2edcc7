#pragma once
// Announces the cat of a newly unlocked element and grants its first copy.
#include <string>
#include <vector>

#include "ui/Panel.h"

class NewCatPanel : public Panel {
 public:
  int id = -1;                          // the card announced
  std::vector<std::string> catSprites;  // card pictures by id
  ww::Image* catImage = nullptr;
  ww::Image* outlineImage = nullptr;
  ww::Image* rarityImage = nullptr;
  ww::Image* elementImage = nullptr;
  ww::Text* titleText = nullptr;
  ww::Text* nameText = nullptr;
  ww::Text* descText = nullptr;
  ww::Text* rarityText = nullptr;
  ww::Text* okText = nullptr;
  ww::Button* okBtn = nullptr;  // "NewCatPanel.okBtn": closes
  std::vector<std::string> raritySprites, elementSprites, outlineSprites;

  void Awake() override;
  // Fills the panel for card `id`, grants one copy, saves, and shows the panel.
  void SetInfo(int id);
};

// Its layout: the announcement dialog, hidden.
NewCatPanel* BuildNewCatPanel(ww::Scene& scene);
