// The objects of stage results and bosses: the fight-boss button with its bubble and light,
// the chapter-reward gauge beside the stage strip, the red failure flash, where the clear
// effect bursts, the chapter screen's layout, and the pooled "clearEffect" and "Silence" marks.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/ChapterPanel.h"
#include "cats/Effect.h"
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "core/TextManager.h"
#include "platform/Controls.h"
#include "platform/Pool.h"
#include "platform/Scene.h"
#include "ui/ObjectPoolManager.h"
#include "ui/PanelLayout.h"

namespace {

using panelui::Label;
using panelui::Picture;

constexpr int kFailFlashSorting = 300;  // over the board and its labels, under every screen
constexpr int kChapterSorting = 400;
constexpr int kSilenceOrder = 160;  // over a resting cat, under a lifted one
constexpr int kClearEffectOrder = 150;

constexpr ww::Color kFailFlash{0.95f, 0.12f, 0.08f, 0.42f};
constexpr ww::Color kRewardShadow{0.42f, 0.3f, 0.2f, 0.85f};  // the reward's picture still to fill
constexpr ww::Color kBossLight{1, 0.78f, 0.35f, 1};

// ---------------------------------------------------------------- HUD parts

void BuildBossFight(ww::Scene& s, GameManager& gm, ww::GameObject* hud) {
  const ww::Vec2 at{955, 458};
  // The light goes first so that it glows behind the button.
  gm.bosslightImage = Picture(s, "bosslightImage", hud, "sprites/box_open_glow.svg", at, {330, 330});
  gm.bosslightImage->color = kBossLight;
  gm.bosslightImage->gameObject->SetActive(false);

  ww::Button* button = panelui::PictureButton(s, hud, "", "bossFightBtn", "sprites/boss_fight_btn.svg", at, {236, 109});
  ww::GameObject* btn = button->gameObject;
  gm.bossFightBtn = btn;
  button->onClick = [&gm] { gm.BossFightBtnClick(); };
  // The boss stage the button plays, right of the boss's face.
  gm.bossFightBtnText = Label(s, "label", btn, {34, -6}, {140, 64}, 46);
  gm.FightBossBubbleSprite_Default = "sprites/boss_bubble.svg";
  gm.FightBossBubbleSprite_Korean = "sprites/boss_bubble.svg";
  // The bubble's tail points down at the boss's face.
  gm.FightBossBubbleImage =
      Picture(s, "FightBossBubbleImage", btn, gm.FightBossBubbleSprite_Default, {-12, -104}, {262, 122});
  gm.fightBossBubbleText = panelui::InkLabel(s, "label", gm.FightBossBubbleImage->gameObject, {0, -10}, {236, 60}, 30);
  btn->SetActive(false);
}

void BuildRewardGauge(ww::Scene& s, GameManager& gm, ww::GameObject* hud) {
  // Left of the stage strip: the next reward's picture fills up from below as the group
  // goes on, with the stage that pays it underneath.
  const ww::Vec2 at{112, 270};
  const ww::Vec2 size{100, 100};
  Picture(s, "rewardPlate", hud, "sprites/btn_round.svg", at, {136, 136});
  gm.rewardSprites = {"sprites/icon_diamond.svg", "sprites/reward_chest.svg", "sprites/box_5.svg"};
  gm.rewardFillSprites = gm.rewardSprites;
  gm.rewardBackImage = Picture(s, "rewardBackImage", hud, gm.rewardSprites[0], at, size);
  gm.rewardBackImage->color = kRewardShadow;
  gm.chapterRewardImage = Picture(s, "chapterRewardImage", hud, gm.rewardFillSprites[0], at, size);
  gm.chapterRewardImage->fillMethod = ww::FillMethod::Vertical;
  gm.chapterRewardImage->fillAmount = 0;
  auto* pill = Picture(s, "rewardPill", hud, "sprites/hud_counter.svg", {at.x, at.y + 84}, {140, 44});
  gm.rewardText = Label(s, "rewardText", pill->gameObject, {0, -2}, {130, 40}, 32);
}

void BuildFailFlash(ww::Scene& s, GameManager& gm) {
  ww::GameObject* canvas = panelui::Canvas(s, "StageFailFlash", kFailFlashSorting);
  auto* flash = Picture(s, "stageFailImage", canvas, "", {ww::kCanvasWidth / 2, ww::kCanvasHeight / 2},
                        {ww::kCanvasWidth, ww::kCanvasHeight});
  flash->color = kFailFlash;
  gm.stageFailColor = kFailFlash;
  gm.stageFailImage = flash;
  flash->gameObject->SetActive(false);
}

// ---------------------------------------------------------------- the chapter screen

constexpr float kRoadY = 880;  // canvas y of the road's middle
constexpr float kRoadWave = 70;

float NodeY(int chapter) { return kRoadY + (chapter % 2 == 0 ? kRoadWave : -kRoadWave); }

ChapterEntry* BuildChapterEntry(ww::Scene& s, ChapterPanel* panel, ww::GameObject* content, const ChapterRange& r) {
  auto* o = s.CreateObject(panelui::FieldName(ScreenClassName<ChapterPanel>(), "chapter" + std::to_string(r.chapter)),
                           content);
  o->transform.SetLocalPosition({ChapterPanel::NodeX(r.chapter) - ww::kCanvasWidth / 2, NodeY(r.chapter) - kRoadY, 0});
  auto* entry = o->AddComponent<ChapterEntry>();
  entry->chapter = r.chapter;
  entry->startStage = r.startStage;
  entry->endStage = r.endStage;

  auto* node = Picture(s, "node", o, "sprites/chapter_node.svg", {0, 0}, {230, 230});
  node->raycastTarget = true;
  entry->lockObj = Picture(s, "lock", o, "sprites/chapter_node_locked.svg", {0, 0}, {230, 230})->gameObject;
  auto* number = Label(s, "number", o, {0, -150}, {200, 60}, 44);
  number->text = std::to_string(r.chapter + 1);

  auto* name = Label(s, "name", o, {0, 150}, {420, 64}, 46);
  panel->nameTexts.push_back(name);
  entry->stageText = Label(s, "range", o, {0, 208}, {420, 50}, 34);
  auto* back = Picture(s, "barBack", o, "sprites/gauge_back.svg", {0, 262}, {300, 32});
  entry->progressBar = Picture(s, "barFill", back->gameObject, "sprites/gauge_fill.svg", {0, 0}, {300, 32});
  entry->progressBar->fillMethod = ww::FillMethod::Horizontal;
  entry->progressText = Label(s, "progress", o, {0, 312}, {300, 50}, 34);

  auto* button = o->AddComponent<ww::Button>();
  button->onClick = [entry] { entry->BtnClick(); };
  entry->button = button;
  return entry;
}

// Dotted road pieces between neighbouring nodes, laid before the nodes so they run beneath.
void BuildRoad(ww::Scene& s, ww::GameObject* content, const std::vector<ChapterRange>& ranges) {
  for (size_t i = 1; i < ranges.size(); ++i) {
    int a = ranges[i - 1].chapter, b = ranges[i].chapter;
    ww::Vec2 from{ChapterPanel::NodeX(a), NodeY(a)}, to{ChapterPanel::NodeX(b), NodeY(b)};
    ww::Vec2 d = to - from;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    float gap = length - 240;  // from rim to rim
    if (gap <= 20) continue;
    ww::Vec2 mid = (from + to) * 0.5f;
    auto* piece = Picture(s, "road", content, "sprites/chapter_path.svg",
                          {mid.x - ww::kCanvasWidth / 2, mid.y - kRoadY}, {40, gap});
    // The picture runs upwards; turn it onto the line between the two nodes (y is down).
    float along = std::atan2(-d.y, d.x) * 57.29578f;
    piece->gameObject->transform.SetLocalRotation(along - 90);
  }
}

}  // namespace

ChapterPanel* BuildChapterPanel(ww::Scene& s) {
  // The controller reads its configuration only when it wakes, after the scene is built.
  ChapterConfig config = ReadChapterConfig(GameConfig::Load().raw);
  std::sort(config.entries.begin(), config.entries.end(),
            [](const ChapterRange& a, const ChapterRange& b) { return a.chapter < b.chapter; });

  const std::string cls = ScreenClassName<ChapterPanel>();
  ww::GameObject* root = panelui::MakeScreenCanvas(s, cls, kChapterSorting);
  auto* panel = root->AddComponent<ChapterPanel>();
  panel->moveEase = config.moveEase;

  panelui::Backdrop(s, root, "sprites/bg_3.svg", /*centred=*/false);

  auto* ribbon = Picture(s, "titleRibbon", root, "sprites/panel_title.svg", {ww::kCanvasWidth / 2, 250}, {760, 130});
  panel->titleText = Label(s, "titleText", ribbon->gameObject, {0, -8}, {760 * 0.72f, 90}, 60);
  panel->xBtn = panelui::CloseButton(s, root, cls, {985, 110});
  panel->xBtn->onClick = [panel] { panel->xBtnClick(); };

  // The road scrolls sideways inside a view as wide as the screen.
  auto* view =
      panelui::Plate(s, "view", root, ww::Color::Clear(), {ww::kCanvasWidth / 2, kRoadY}, {ww::kCanvasWidth, 860}, 0);
  view->raycastTarget = true;
  view->gameObject->AddComponent<ww::RectMask>();
  auto* content = s.CreateObject("content", view->gameObject);
  panel->content = content;
  auto* scroll = view->gameObject->AddComponent<ww::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = true;
  scroll->vertical = false;
  int last = config.entries.empty() ? 0 : config.entries.back().chapter;
  scroll->minPosition = {ChapterPanel::ContentX(last), 0};
  scroll->maxPosition = {0, 0};
  panel->scrollRect = scroll;

  BuildRoad(s, content, config.entries);
  // The marker starts on the first entry; the screen moves it to the current chapter.
  panel->outline = Picture(s, "outline", content, "sprites/box_open_glow.svg", {0, 0}, {400, 400})->gameObject;
  for (const ChapterRange& r : config.entries) panel->chapters.push_back(BuildChapterEntry(s, panel, content, r));
  return panel;
}

// ---------------------------------------------------------------- pooled marks

namespace {

// The ice boss's lock on a cat: stays until the lock ends, breathing a little.
class SilenceMark : public ww::Behaviour {
 public:
  void OnEnable() override {
    auto& tw = scene().tweens;
    tw.Kill(gameObject);
    gameObject->transform.SetLocalScale({1, 1, 1});
    tw.Scale(gameObject, {1.12f, 1.12f, 1}, 0.6f).SetEase(ww::Ease::InOutSine).SetLoops(-1, ww::LoopType::Yoyo);
  }
  void OnDisable() override { scene().tweens.Kill(gameObject); }
};

ww::GameObject* BuildSilence(ww::Scene& s) {
  auto* o = s.CreateObject("Silence");
  o->SetActive(false);
  auto* r = o->AddComponent<ww::SpriteRenderer>();
  r->sprite = "sprites/silence.svg";
  r->size = {0.62f, 0.62f};
  r->sortingOrder = kSilenceOrder;
  o->AddComponent<SilenceMark>();
  return o;
}

ww::GameObject* BuildClearEffect(ww::Scene& s) {
  auto* o = s.CreateObject("clearEffect");
  o->SetActive(false);
  auto* r = o->AddComponent<ww::SpriteRenderer>();
  r->sprite = Effect::SpriteFor("clearEffect");
  r->size = {2.8f, 2.8f};
  r->sortingOrder = kClearEffectOrder;
  o->AddComponent<Effect>()->sprite = r;
  return o;
}

void RegisterMarks() {
  auto& prefabs = ww::Prefabs::Instance();
  if (!prefabs.Exists("Silence")) prefabs.Register("Silence", BuildSilence);
  if (!prefabs.Exists("clearEffect")) prefabs.Register("clearEffect", BuildClearEffect);
}

}  // namespace

void BuildResultObjects(ww::Scene& s, GameManager& gm) {
  ww::GameObject* hud = panelui::Canvas(s, "HUD", panelui::kHudSorting);
  BuildRewardGauge(s, gm, hud);
  BuildBossFight(s, gm, hud);
  BuildFailFlash(s, gm);
  // Confetti around the stage banner.
  gm.clearEffectPos = {{-2.3f, 2.2f, 0}, {0, 3.0f, 0}, {2.3f, 2.2f, 0}};
  gm.bgSprites.clear();
  for (int i = 0; i < 5; ++i) gm.bgSprites.push_back("sprites/bg_" + std::to_string(i) + ".svg");
  RegisterMarks();
}
