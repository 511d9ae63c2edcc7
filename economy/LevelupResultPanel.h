#pragma once
// The card that just gained a level, in a turning light; a cat card's level-up points fly
// from it to the collection's point counter.
#include <string>

#include "ui/Panel.h"

class LevelupResultPanel : public Panel {
 public:
  ww::Image* itemImage = nullptr;
  ww::Text* cntText = nullptr;         // the points paid
  ww::Text* nameText = nullptr;        // what the points are
  ww::GameObject* pointObj = nullptr;  // the points row, shown when any are paid
  ww::Text* levelText = nullptr;
  ww::Text* titleText = nullptr;
  ww::Image* lightImage = nullptr;  // the turning glow
  ww::Text* okText = nullptr;
  ww::Button* okBtn = nullptr;  // "LevelupResultPanel.okBtn"
  float rotVec = 12;            // degrees the glow turns every 0.2 s
  int point = 0;                // level-up points to pay out

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Picture, "LV." + level and the points, then shows the panel.
  void SetInfo(const std::string& sprite, int level, int point);

 protected:
  void DumpFields(ww::Json& out) const override;
};

LevelupResultPanel* BuildLevelupResultPanel(ww::Scene& scene);
