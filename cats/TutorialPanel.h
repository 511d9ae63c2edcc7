#pragma once
// The one-time info pages: three pages that explain a feature (the full board, stage 7,
// stage 21) and six boss pages shown before the first fight with each boss kind. The
// stage loop and the make button open it; the page decides the picture and the words.
// Its buttons are objects named "TutorialPanel.xBtn" and "TutorialPanel.okBtn".
#include <string>
#include <vector>

#include "platform/UI.h"
#include "ui/Panel.h"

struct TutorialData {
  std::string sprite;  // the picture of one info page
};

struct BossData {
  std::string bossFillSprite;  // the coloured glow behind the boss
  std::string bossSprite;      // the boss itself
};

class TutorialPanel : public Panel {
 public:
  int id = 0;  // the page shown last (info 0 to 2, or boss 0 to 5)
  ww::Image* itemImage = nullptr;
  ww::Text* titleText = nullptr;
  ww::Text* descText = nullptr;
  ww::Text* okText = nullptr;
  ww::Button* okBtn = nullptr;
  std::vector<TutorialData> tutorialDatas;  // one per info page
  std::vector<BossData> bossDatas;          // one per boss page
  ww::Image* bossFillImage = nullptr;
  ww::Image* bossImage = nullptr;

  void Awake() override;
  void OnEnable() override;

  // Info page 0, 1 or 2; opens the panel.
  void SetInfo(int id);
  // Boss page 0 to 5; opens the panel.
  void SetBoss(int id);
};

namespace ww {
class Scene;
}
// The panel object (inactive) under the Panels canvas, with its pages' pictures.
TutorialPanel* BuildTutorialPanel(ww::Scene& scene);
