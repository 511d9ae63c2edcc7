#pragma once
// The full-screen box opening: tap the closed box, it shakes, flashes and opens, then each
// tap of the next button hands out one draw; after the last draw a summary grid shows
// everything won. A full screen, not a dialog: it has no backdrop and the back key passes
// over it. Its object is "BoxOpenPanel"; buttons "BoxOpenPanel.boxBtn",
// "BoxOpenPanel.nextBtn", "BoxOpenPanel.xBtn", "BoxOpenPanel.endBtn".
#include <functional>
#include <string>
#include <vector>

#include "economy/BoxDraws.h"
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/UI.h"
#include "ui/Screen.h"

class ItemResultPanel;

class BoxOpenPanel : public Screen {
 public:
  BoxOpenPanel() { backKey = BackKey::PassesOver; }

  ww::Ease scaleEase = ww::Ease::OutBack;  // pop-in of the drawn item
  int boxid = 0;                           // 0 normal, 1 gold, 2 diamond, 3 legend, 4 boss, 5 last boss
  int type = 0;                            // draw type: 0 normal, 1 gold, 2 diamond, 3 legend
  std::function<void()> closeAction;       // run once when the panel closes
  ww::Text* titleText = nullptr;
  ww::Text* okText = nullptr;
  ww::Text* okText2 = nullptr;
  ww::Button* boxBtn = nullptr;
  ww::Button* nextBtn = nullptr;
  ww::Button* xBtn = nullptr;
  ww::Button* endBtn = nullptr;
  ww::Image* itemImage = nullptr;
  ww::Image* lightImage = nullptr;
  ww::Image* flashImage = nullptr;
  std::vector<ItemResultPanel*> resultList;                     // summary grid slots
  std::vector<std::string> boxSprites;                          // closed boxes by box id
  std::vector<std::string> lightSprites;                        // glows
  ItemResultPanel* itemResult = nullptr;                        // the card under the current draw
  ww::GameObject* resultView = nullptr;                         // summary grid
  int openCnt = 0;                                              // index of the current draw
  int cnt = 0;                                                  // index of the last draw
  int resultcnt = 0;                                            // summary slots filled
  std::vector<std::string> itemSprites;                         // card ids 0 to 29, diamonds at 31
  std::vector<std::string> itemlightSprites;                    // glows by rarity
  std::vector<int> normalCats, rareCats, epicCats, legendCats;  // by element, fire first
  ww::Vec3 smallVec{0.2f, 0.2f, 1};
  float leftVec = -12, rightVec = 12;  // the box's two shake angles (degrees)
  float rotVec = 20;                   // glow rotation step
  ww::Image* itemMaskObj = nullptr;    // covered picture spun before a legend cat
  float rot = 1080;
  ww::Ease rotEase = ww::Ease::InOutCubic;

  void Awake() override;
  void OnEnable() override;  // prepares the closed box
  void OnDisable() override;

  void SetBoxID(int id);
  void BoxBtnClick();
  void NextBtnClick();
  void XBtnClick();
  void EndBtnClick();
  void ShowResult() {}

  void NormalBoxOpen();
  void GoldBoxOpen();
  void DiamondBoxOpen();
  void LegendBoxOpen(float volume);
  void LegendProc(float volume);
  // The draw at openCnt by draw type; legend draws play their sound at `volume`
  // (0 when an interrupted opening is finished silently).
  void OpenByType(int drawType, float volume);
  void GetItem(const std::string& itemid, int cnt);

  // Shown, or about to come back for the next pending box (GameManager::CheckBox opens
  // it on the next frame): what would open now would open under it.
  bool IsBusy() const { return IsShown() || nextBoxComing; }
  bool nextBoxComing = false;

  // Finishes an interrupted opening without showing anything: draws `from` to `last`.
  void FinishSilently(int drawType, int from, int last);

 protected:
  void DumpFields(ww::Json& out) const override;

 private:
  void Reveal();   // the box opens: the pending box is spent and the first draw handed out
  void PopItem();  // the drawn picture pops in behind a flash
  void Hand(const BoxPrize& prize, float volume);
  void ShowSummary();
  BoxPools Pools() const;
  bool silent_ = false;    // finishing an interrupted opening: no animations, no sounds
  bool revealed_ = false;  // the box has opened and draws are being handed out
  BoxPrize legendPrize_;   // the legend cat behind the covered spin
};

// Its layout: the box opening, hidden, with its summary grid.
BoxOpenPanel* BuildBoxOpenPanel(ww::Scene& scene);
