#pragma once
// One bubble of the stage strip: the five bubbles under the top bar show the current group
// of five stages, the fifth being the boss. The picture shows the element of that stage.
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/UI.h"

class StageDesc : public ww::Behaviour {
 public:
  ww::Image* image = nullptr;  // the element picture, tinted white or grey
  ww::Text* text = nullptr;    // the stage number
  int id = 0;                  // element of the stage, from MyInfo.stageDescs
  int stage = 0;               // the stage number this bubble stands for

  ww::Image* bubble = nullptr;  // the bubble behind the picture

  // Tint of picture, bubble and number: white for the current stage, grey for the others.
  void SetColor(ww::Color color);
};

// Stage numbers of the strip's five bubbles for the group holding `stage`
// (stages 5k + 1 to 5k + 5).
int StripStage(int stage, int index);

// Element pictures of the strip, by element id: normal stages, then the boss stage.
const std::vector<std::string>& StageDescSprites();
const std::vector<std::string>& BossStageDescSprites();
