// The battle's objects of the game scene: the enemy list with their bars, the stage strip,
// the stage banner and the roots the path and the projectiles hang under.
#include <string>

#include "battle/Enemy.h"
#include "battle/StageDesc.h"
#include "cats/Effect.h"
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "platform/Physics.h"
#include "platform/Pool.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "ui/ObjectPoolManager.h"
#include "ui/PanelLayout.h"

namespace {

// Also the boss's index: BuildBattleObjects pushes enemies 0 to 19 first and the boss last, at 20.
constexpr int kNormalEnemies = 20;
// An enemy's parts stack upwards from this order: body 10, slow and poison marks 12, stun mark 13,
// bar back 14, bar fill 15. Effects at 40 therefore cover them, and a new layer has to fit in
// between.
constexpr int kEnemyOrder = 10;
constexpr int kEffectOrder = 40;
constexpr int kStripCanvasOrder = 11;                              // just above the HUD
constexpr float kStripY = 290, kStripEntry = 112, kStripGap = 10;  // canvas units
constexpr int kBannerCanvasOrder = 300;                            // over the grade and damage labels, under the panels

ww::SpriteRenderer* AddSprite(ww::GameObject* o, const std::string& sprite, ww::Vec2 size, int order) {
  auto* r = o->AddComponent<ww::SpriteRenderer>();
  r->sprite = sprite;
  r->size = size;
  r->sortingOrder = order;
  return r;
}

ww::GameObject* Child(ww::Scene& s, const char* name, ww::GameObject* parent, ww::Vec3 local) {
  auto* o = s.CreateObject(name, parent);
  o->transform.SetLocalPosition(local);
  return o;
}

// Makes one sleeping enemy and its separate bar. The index only goes into the names of normal
// enemies; the boss flag picks the sizes and the id.
Enemy* BuildEnemy(ww::Scene& s, ww::GameObject* view, int index, bool boss) {
  float size = boss ? 1.45f : 0.92f;
  auto* o = s.CreateObject(boss ? "boss" : "enemy" + std::to_string(index), view);
  // Enemy::OnEnable uses the bar, body and marks, which are only filled in at the end of this
  // function, so the object stays off until a stage needs it. GameManager::PoisonBossSkill also
  // takes an inactive enemy as a free one.
  o->SetActive(false);
  // EndPos and Enemy::Closest pass over objects without this tag, so an untagged enemy would
  // neither be found by that search nor fail the stage.
  o->tag = Enemy::kTag;
  auto* col = o->AddComponent<ww::CircleCollider>();
  col->radius = boss ? 0.55f : 0.36f;
  col->reportsContacts = true;  // the path end and the projectiles meet it

  // Enemy::Update bobs and tilts this child alone, so the collider and the marks on the parent
  // keep steady.
  auto* bodyObj = Child(s, "body", o, {0, 0, 0});
  // A first picture only: Enemy::OnEnable replaces it with the one for the enemy's element.
  auto* body = AddSprite(bodyObj, "sprites/enemy_1.svg", {size, size}, kEnemyOrder);

  float top = boss ? 0.62f : 0.42f;
  auto* stun = Child(s, "stun", o, {0, top, 0});
  AddSprite(stun, "sprites/stun.svg", {size * 0.7f, size * 0.35f}, kEnemyOrder + 3);
  auto* slow = Child(s, "slow", o, {-size * 0.38f, -size * 0.3f, 0});
  AddSprite(slow, "sprites/slow.svg", {0.34f, 0.34f}, kEnemyOrder + 2);
  auto* poison = Child(s, "poison", o, {size * 0.38f, -size * 0.3f, 0});
  AddSprite(poison, "sprites/poison_mark.svg", {0.34f, 0.34f}, kEnemyOrder + 2);
  // Enemy::RefreshMarks switches them on while their effect lasts.
  for (auto* mark : {stun, slow, poison}) mark->SetActive(false);

  // The bar rides above the enemy but is its own object, so it never wobbles with the body.
  auto* barObj = s.CreateObject(std::string(boss ? "boss" : "enemy" + std::to_string(index)) + "Bar", view);
  barObj->SetActive(false);
  auto* bar = barObj->AddComponent<EnemyImage>();
  // EnemyImage::SetFill uses this width to keep the fill's left end in place: at half fill a 0.8
  // bar is scaled to 0.5 and moved by -0.2, so it spans -0.4 to 0. The fill sprite must have the
  // same width.
  bar->width = boss ? 1.2f : 0.8f;
  bar->image = AddSprite(barObj, "sprites/gauge_back.svg", {bar->width + 0.06f, boss ? 0.17f : 0.14f}, kEnemyOrder + 4);
  auto* fill = Child(s, "fill", barObj, {0, 0, 0});
  bar->fillImage = AddSprite(fill, "sprites/gauge_fill.svg", {bar->width, boss ? 0.11f : 0.09f}, kEnemyOrder + 5);

  auto* e = o->AddComponent<Enemy>();
  // Enemy tells the boss by id 1: it gets boss pictures, a higher bar and element skills, and its
  // death skips GameManager::EnemyDie.
  e->id = boss ? 1 : 0;
  e->enemyImage = bar;
  e->body = body;
  e->bodyObj = bodyObj;
  e->stunMark = stun;
  e->slowMark = slow;
  e->poisonMark = poison;
  // Enemy::ShowBar indexes these lists by element. The entries are all alike, so the bar looks the
  // same for each element.
  e->sprites.assign(7, "sprites/gauge_back.svg");
  e->fillSprites.assign(7, "sprites/gauge_fill.svg");
  return e;
}

// Entry 4 is the boss's, and BossFight.cpp relies on that index for the boss's stage number.
StageDesc* BuildStageDesc(ww::Scene& s, ww::GameObject* strip, int i) {
  bool boss = i == 4;
  // Centres run from x 300 to 780 in steps of 120, which leaves 8 units between entries 112 wide.
  auto* bubble = panelui::Picture(s, "stageDesc" + std::to_string(i), strip,
                                  boss ? "sprites/stage_entry_boss.svg" : "sprites/stage_entry.svg",
                                  {300.f + 120.f * float(i), kStripY}, {kStripEntry, kStripEntry});
  ww::GameObject* o = bubble->gameObject;
  auto* pic = panelui::Picture(s, "image", o, "", {0, 6}, {78, 78});
  auto* text = panelui::OverBoard(panelui::Label(s, "text", o, {0, 44}, {110, 48}, 32));

  auto* d = o->AddComponent<StageDesc>();
  d->bubble = bubble;
  d->image = pic;
  d->text = text;
  return d;
}

}  // namespace

void BuildBattleObjects(ww::Scene& scene, GameManager& gm) {
  gm.enemyView = scene.CreateObject("enemyView");
  // An existing bullet root is kept, so whatever already hangs under it stays attached.
  if (!gm.bulletView) gm.bulletView = scene.CreateObject("bulletView");

  gm.enemies.clear();
  for (int i = 0; i < kNormalEnemies; ++i) gm.enemies.push_back(BuildEnemy(scene, gm.enemyView, i, false));
  gm.enemies.push_back(BuildEnemy(scene, gm.enemyView, kNormalEnemies, true));

  ww::GameObject* canvas = panelui::Canvas(scene, "StageStrip", kStripCanvasOrder);
  gm.stageDescs.clear();
  for (int i = 0; i < 5; ++i) gm.stageDescs.push_back(BuildStageDesc(scene, canvas, i));
  // Damage numbers stay below the strip (and the HUD above it).
  if (auto* pools = ObjectPoolManager::Instance) pools->textTop = kStripY + kStripEntry / 2 + kStripGap;
  gm.stageDescSprites = StageDescSprites();
  gm.bossStageDescSprites = BossStageDescSprites();

  // The banner: ribbon and words fade together through the group.
  ww::GameObject* bannerCanvas = panelui::Canvas(scene, "BannerCanvas", kBannerCanvasOrder);
  ww::GameObject* banner =
      panelui::Picture(scene, "bigText", bannerCanvas, "sprites/banner.svg", {540, 700}, {860, 191})->gameObject;
  gm.bigText = panelui::OverBoard(panelui::AddLabel(banner, {640, 110}, 64));
  gm.bigText->outlineWidth = 5;
  // The banner's canvas lies above the board, so it must let touches through to what is below.
  banner->AddComponent<ww::CanvasGroup>()->blocksRaycasts = false;
  banner->SetActive(false);

  // The name must match the one Enemy::Die asks the pool for.
  ww::Prefabs::Instance().Register("dieEffect", [](ww::Scene& s) {
    auto* o = s.CreateObject("dieEffect");
    o->SetActive(false);
    auto* e = o->AddComponent<Effect>();
    e->sprite = AddSprite(o, Effect::SpriteFor("dieEffect"), {1.2f, 1.2f}, kEffectOrder);
    return o;
  });
}
