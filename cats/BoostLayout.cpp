// The boosts' pieces: the three buttons on the main screen and the boost panel.
#include "cats/BoostBtn.h"
#include "cats/BoostPanel.h"
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "economy/ADRewardPanel.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

using panelui::InkLabel;
using panelui::Label;
using panelui::Picture;

namespace {

std::string Sprite(const std::string& name) { return "sprites/" + name + ".svg"; }

// Down the grass left of the summon grid: off the road, where enemies must stay in sight.
constexpr float kColumnX = 62, kFirstY = 1270, kStepY = 150, kSize = 112;

BoostBtn* MakeBoostButton(ww::Scene& s, ww::GameObject* hud, int id) {
  // The id sets the row: id 2 lands at 1270 + 2 * 150 = 1570.
  ww::Vec2 at{kColumnX, kFirstY + float(id) * kStepY};
  auto* img = Picture(s, panelui::KeyName("BoostBtn", std::to_string(id)), hud,
                      Sprite("boost_btn_" + std::to_string(id)), at, {kSize, kSize});
  img->raycastTarget = true;
  // The button first: the boost's Awake, run as it is added, wires its press to it.
  auto* button = img->gameObject->AddComponent<ww::Button>();
  auto* b = img->gameObject->AddComponent<BoostBtn>();
  // Set after Awake has already wired the press. That works because the press handler reads id
  // when it is called, not when it is made.
  b->id = id;
  b->button = button;
  // Under the button: the bar that empties as the boost runs, with the time left on it.
  b->barObj = s.CreateObject("bar", img->gameObject);
  // The button reaches 56 below its centre and the bar back spans 42 to 78, so the bar overlaps
  // the button's lower edge and ends 16 short of the next button, which starts at 94.
  b->barObj->transform.SetLocalPosition({0, 60, 0});
  Picture(s, "barBack", b->barObj, Sprite("boost_bar_back"), {0, 0}, {122, 36});
  b->fillImage = Picture(s, "fillImage", b->barObj, Sprite("boost_bar_fill"), {0, 0}, {114, 28});
  b->fillImage->fillMethod = ww::FillMethod::Horizontal;
  b->timerText = panelui::OverBoard(Label(s, "timerText", b->barObj, {0, -2}, {120, 34}, 26));
  // Starts hidden; the button's Start and its countdown show it when time remains.
  b->barObj->SetActive(false);
  return b;
}

}  // namespace

void BuildBoostObjects(ww::Scene& s, GameManager& gm) {
  ww::GameObject* hud = panelui::Canvas(s, "HUD", panelui::kHudSorting);
  BoostBtn* btns[3];
  for (int id = 0; id < 3; ++id) btns[id] = MakeBoostButton(s, hud, id);
  gm.cashBoostBtn = btns[0]->gameObject;
  gm.towerBoostBtn = btns[1]->gameObject;
  gm.mergeBoostBtn = btns[2]->gameObject;
  // The panel must be built and stored in gm.boostPanel before this runs; otherwise the buttons
  // are made but the panel never learns of them.
  if (BoostPanel* panel = gm.boostPanel) {
    for (BoostBtn* b : btns) {
      // Pushed in id order, so on lists that start empty the index equals the boost id. The title
      // sprites in BuildBoostPanel are added in the same order.
      panel->boostBtns.push_back(b);
      panel->timerTexts.push_back(b->timerText);
    }
  }
}

BoostPanel* BuildBoostPanel(ww::Scene& s) {
  panelui::Dialog<BoostPanel> d(s, {860, 1320}, 700);
  BoostPanel* p = d.panel;
  ww::GameObject* o = d.object();
  p->titleText = d.title();
  Picture(s, "glow", o, Sprite("box_open_glow"), {0, -400}, {440, 440})->color = {1, 1, 1, 0.8f};
  p->titleImage = Picture(s, "titleImage", o, Sprite("boost_title_0"), {0, -400}, {280, 280});
  for (int id = 0; id < 3; ++id) p->sprites.push_back(Sprite("boost_title_" + std::to_string(id)));
  p->descText = InkLabel(s, "descText", o, {0, -205}, {760, 90}, 38);
  p->timeText = InkLabel(s, "timeText", o, {0, -120}, {600, 54}, 38);
  p->timerText = Label(s, "timerText", o, {0, -50}, {500, 90}, 76, panelui::kGold);
  Picture(s, "barBack", o, Sprite("boost_bar_back"), {0, 30}, {620, 52});
  // The fill is 606 by 40 on a back of 620 by 52, which leaves a rim of 7 at the sides and 6 above
  // and below.
  p->adFillImage = Picture(s, "adFillImage", o, Sprite("boost_bar_fill"), {0, 30}, {606, 40});
  p->adFillImage->fillMethod = ww::FillMethod::Horizontal;
  p->chargeText = InkLabel(s, "chargeText", o, {0, 105}, {760, 54}, 34);
  ww::Text* watch = nullptr;
  p->adBtn = panelui::WideButton(s, o, d.name, "adBtn", {0, 210}, &watch, panelui::kBlueButton, {440, 140});
  Picture(s, "video", p->adBtn->gameObject, Sprite("icon_video"), {-140, -6}, {76, 76});
  // Makes room for the video icon, which spans -178 to -102; the label, 280 wide around 40, starts
  // at -100.
  watch->gameObject->transform.SetLocalPositionX(40);
  watch->size.x = 280;
  // Fixed text for BoostBtn::kVideoSeconds, 1200 seconds or 20 minutes; change the two together.
  watch->text = "+20:00";
  p->aDRewardPanel = BuildRewardCounter(s, o);
  p->aDRewardPanel->gameObject->transform.SetLocalPosition({0, 460, 0});
  return p;
}
