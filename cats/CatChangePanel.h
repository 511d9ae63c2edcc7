#pragma once
// Bringing a card into a full squad: the four positions, of which the incoming card may
// take only a member of its own element when the squad already holds that element.
#include <string>
#include <vector>

#include "ui/Panel.h"

class CardDescPanel;
class ChangePos;

class CatChangePanel : public Panel {
 public:
  int id = 0;                       // the card to bring in
  std::vector<ChangePos*> useCats;  // one per squad position
  ww::Image* selectCat = nullptr;   // the incoming card's picture
  CardDescPanel* descPanel = nullptr;
  std::vector<std::string> catSprites;
  ww::Text* titleText = nullptr;
  ww::Text* descText = nullptr;
  ww::Color greyColor{0.45f, 0.45f, 0.5f, 1};

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void DumpFields(ww::Json& out) const override;
};

CatChangePanel* BuildCatChangePanel(ww::Scene& scene);
