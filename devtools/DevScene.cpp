// The developer's buttons, plain on purpose: a drawer down the left edge with every
// command and the stage field, and the three used while playing at the top right. Each
// button's object is named by its command ("stageMove", "DiaBtnClick"), the field
// "inputField", so the driver can press them. Drawn over every screen: skipping boxes
// has to reach past the box panel.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "devtools/DebugMode.h"
#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "ui/PanelLayout.h"

namespace {

constexpr int kDevSorting = 900;
constexpr ww::Vec2 kButton{170, 58};
constexpr float kColumn = 186;
constexpr float kRow = 66;
const ww::Color kPlate{0.12f, 0.1f, 0.16f, 0.82f};
const ww::Color kKey{0.95f, 0.9f, 0.8f, 1};

struct Command {
  const char* name;
  void (GameManager::*run)();
};

// In the order of the drawer, stage jumps first.
const Command kDrawer[] = {
    {"stage999", &GameManager::stage999},
    {"openAllCat", &GameManager::openAllCat},
    {"allCatLevelup", &GameManager::allCatLevelup},
    {"makePlusone", &GameManager::makePlusone},
    {"makeMinusone", &GameManager::makeMinusone},
    {"madeBtnClick", &GameManager::madeBtnClick},
    {"fieldBtnClick", &GameManager::fieldBtnClick},
    {"BoosterTest", &GameManager::BoosterTest},
    {"itemTest", &GameManager::itemTest},
    {"DiaBtnClick", &GameManager::DiaBtnClick},
    {"EnergyBtnClick", &GameManager::EnergyBtnClick},
    {"ChecktimeTest", &GameManager::ChecktimeTest},
    {"StarBtnClick", &GameManager::StarBtnClick},
};
const Command kSkip[] = {
    {"StageClearBtnClick", &GameManager::StageClearBtnClick},
    {"boxSkipBtn", &GameManager::boxSkipBtn},
    {"X3BtnClick", &GameManager::X3BtnClick},
};

ww::Image* Plate(ww::Scene& s, const std::string& name, ww::GameObject* parent, ww::Vec2 pos, ww::Vec2 size,
                 ww::Color color) {
  auto* img = panelui::Picture(s, name, parent, "", pos, size);
  img->color = color;
  img->cornerRadius = 12;
  return img;
}

void CommandButton(ww::Scene& s, GameManager& gm, ww::GameObject* parent, const Command& c, ww::Vec2 pos) {
  auto* key = Plate(s, c.name, parent, pos, kButton, kKey);
  key->raycastTarget = true;
  // Long command names in smaller letters, so every name fits its key.
  float letters = std::min(19.f, 285.f / float(std::string_view(c.name).size()));
  auto* label = panelui::Label(s, "label", key->gameObject, {0, -2}, {kButton.x - 10, kButton.y - 14}, letters,
                               {0.2f, 0.14f, 0.1f, 1});
  label->outlineWidth = 0;
  label->text = c.name;
  auto run = c.run;
  key->gameObject->AddComponent<ww::Button>()->onClick = [&gm, run] { (gm.*run)(); };
}

ww::GameObject* BuildDrawer(ww::Scene& s, GameManager& gm, ww::GameObject* canvas) {
  const float x = kColumn / 2 + 6, top = 330;
  const int rows = int(std::size(kDrawer)) + 3;
  auto* drawer = Plate(s, "debugBtn", canvas, {x, top + (rows - 1) * kRow / 2}, {kColumn, rows * kRow + 12}, kPlate);
  ww::GameObject* o = drawer->gameObject;
  auto at = [&](int row) { return ww::Vec2{0, -(rows - 1) * kRow / 2 + row * kRow}; };

  gm.debugText = panelui::Label(s, "debugText", o, at(0), {164, 50}, 20);
  // The stage field and its jump.
  auto* field = Plate(s, "inputField", o, at(1), kButton, {1, 1, 1, 1});
  field->raycastTarget = true;
  auto* input = field->gameObject->AddComponent<ww::InputField>();
  input->contentType = ww::InputField::ContentType::IntegerNumber;
  input->characterLimit = 7;
  input->textComponent = panelui::Label(s, "text", field->gameObject, {0, -2}, {140, 44}, 28, {0.1f, 0.1f, 0.1f, 1});
  input->textComponent->outlineWidth = 0;
  input->placeholder =
      panelui::Label(s, "placeholder", field->gameObject, {0, -2}, {140, 44}, 24, {0.5f, 0.5f, 0.5f, 1});
  input->placeholder->outlineWidth = 0;
  input->placeholder->text = "stage";
  gm.inputField = input;
  CommandButton(s, gm, o, {"stageMove", &GameManager::stageMove}, at(2));
  int row = 3;
  for (const Command& c : kDrawer) CommandButton(s, gm, o, c, at(row++));
  o->SetActive(false);
  return o;
}

ww::GameObject* BuildSkipRow(ww::Scene& s, GameManager& gm, ww::GameObject* canvas) {
  const int n = int(std::size(kSkip));
  auto* row = Plate(s, "skipBtn", canvas, {ww::kCanvasWidth - kColumn / 2 - 6, 330 + (n - 1) * kRow / 2},
                    {kColumn, n * kRow + 12}, kPlate);
  ww::GameObject* o = row->gameObject;
  for (int i = 0; i < n; ++i) CommandButton(s, gm, o, kSkip[i], {0, -(n - 1) * kRow / 2 + i * kRow});
  o->SetActive(false);
  return o;
}

}  // namespace

void BuildDevObjects(ww::Scene& s, GameManager& gm) {
  if (!ww::App::Get().devTools) return;
  auto* canvas = s.CreateObject("DevTools");
  canvas->AddComponent<ww::Canvas>()->sortingOrder = kDevSorting;
  auto* debug = canvas->AddComponent<DebugMode>();
  debug->debugBtn = BuildDrawer(s, gm, canvas);
  debug->skipBtn = BuildSkipRow(s, gm, canvas);
  // The drawer folds away to see the board beneath it.
  auto* tab = Plate(s, "devTab", canvas, {kColumn / 2 + 6, 280}, {kColumn, 40}, kPlate);
  tab->raycastTarget = true;
  panelui::Label(s, "label", tab->gameObject, {0, -2}, {kColumn - 10, 34}, 22)->text = "DEV";
  ww::GameObject* drawer = debug->debugBtn;
  tab->gameObject->AddComponent<ww::Button>()->onClick = [drawer] { drawer->SetActive(!drawer->activeSelf()); };
}
