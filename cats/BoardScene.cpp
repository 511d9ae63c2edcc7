// The board's scene objects: the cat view root, the make area, the make button with its
// charge ring, cover and labels, and the recycle bin. The slot cells themselves come with
// the map (battle/MapLayout.h builds them through MakeCatSlot).
#include <algorithm>
#include <cfloat>

#include "cats/CatSlot.h"
#include "cats/Effect.h"
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "ui/PanelLayout.h"

namespace {

// Bottom bar of the reference canvas.
constexpr ww::Vec2 kMakeBtnPos{540, 1800};
constexpr float kMakeBtnSize = 230;
constexpr float kRecycleWorldSize = 1.55f;
constexpr int kRecycleOrder = 45;         // over resting cats and effects, under a lifted cat
constexpr float kMakeAreaMargin = 0.75f;  // world units around the outer cells' centres
constexpr int kEffectOrder = 40;

}  // namespace

void BuildBoardObjects(ww::Scene& s, GameManager& gm) {
  gm.catView = s.CreateObject("catView");

  // The burst where two cats become one.
  auto& prefabs = ww::Prefabs::Instance();
  if (!prefabs.Exists("unionEffect"))
    prefabs.Register("unionEffect", [](ww::Scene& sc) {
      auto* o = sc.CreateObject("unionEffect");
      o->SetActive(false);
      auto* sprite = o->AddComponent<ww::SpriteRenderer>();
      sprite->sprite = Effect::SpriteFor("unionEffect");
      sprite->size = {1.7f, 1.7f};
      sprite->sortingOrder = kEffectOrder;
      o->AddComponent<Effect>()->sprite = sprite;
      return o;
    });

  // Where a carried cat takes its make look: the whole make grid, gaps included, so a cat
  // crossing between two cells does not start fighting.
  gm.makeArea = s.CreateObject("makeArea");
  gm.makeArea->tag = "MakeSlot";
  gm.makeArea->AddComponent<ww::BoxCollider>()->size = {0, 0};

  ww::GameObject* hud = panelui::Canvas(s, "HUD", panelui::kHudSorting);

  // The make button: a round button, the charge ring filling around it, the cover while no
  // charge is left, the charges below and the make grade on a badge.
  auto* button =
      panelui::PictureButton(s, hud, "", "makeBtn", "sprites/make_btn.svg", kMakeBtnPos, {kMakeBtnSize, kMakeBtnSize});
  gm.makeBtn = button->gameObject;
  // Usable from stage 2 on; on stage 1 the tutorial hands the button over.
  button->interactable = false;
  button->onClick = [&gm] { gm.MakeBtnClick(); };

  gm.tearImage = panelui::Picture(s, "fill", gm.makeBtn, "sprites/make_fill.svg", {0, 0}, {kMakeBtnSize, kMakeBtnSize});
  gm.tearImage->fillMethod = ww::FillMethod::Radial360;
  gm.tearImage->fillAmount = 0;

  gm.makeMaskObj =
      panelui::Picture(s, "cover", gm.makeBtn, "sprites/make_cover.svg", {0, 0}, {kMakeBtnSize, kMakeBtnSize})
          ->gameObject;
  gm.makeMaskObj->SetActive(false);

  gm.makeCntText = panelui::OverBoard(panelui::Label(s, "makeCnt", gm.makeBtn, {0, 52}, {180, 56}, 44));
  auto* badge = panelui::Picture(s, "gradeBadge", gm.makeBtn, "sprites/btn_round.svg", {86, -80}, {84, 84});
  gm.makeGradeText = panelui::OverBoard(panelui::Label(s, "makeGrade", badge->gameObject, {0, -2}, {80, 60}, 40));

  // The recycle bin stands in the make button's place, in the world, so a carried cat can
  // be let go over it and is drawn on top of it.
  ww::Camera* cam = gm.camera ? gm.camera : s.mainCamera;
  ww::Vec3 binPos = cam ? cam->CanvasToWorld(kMakeBtnPos) : ww::Vec3{0, -6.3f, 0};
  gm.recycle = s.CreateObject("recycle");
  gm.recycle->tag = "Recycle";
  gm.recycle->SetPosition(binPos);
  auto* bin = gm.recycle->AddComponent<ww::SpriteRenderer>();
  bin->sprite = "sprites/recycle_bin.svg";
  bin->size = {kRecycleWorldSize, kRecycleWorldSize};
  bin->sortingOrder = kRecycleOrder;
  gm.recycle->AddComponent<ww::BoxCollider>()->size = {kRecycleWorldSize, kRecycleWorldSize};
  gm.recycle->SetActive(false);
}

void GameManager::PlaceMakeArea() {
  if (!makeArea) return;
  auto* box = makeArea->GetComponent<ww::BoxCollider>();
  float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
  for (CatSlot* s : makeSlots) {
    if (!s) continue;
    ww::Vec3 p = s->gameObject->position();
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (!box || minX > maxX) {
    makeArea->SetActive(false);
    return;
  }
  makeArea->SetActive(true);
  makeArea->SetPosition({(minX + maxX) / 2, (minY + maxY) / 2, 0});
  box->size = {maxX - minX + 2 * kMakeAreaMargin, maxY - minY + 2 * kMakeAreaMargin};
}

ww::Vec2 GameManager::RecycleCanvasPosition() const {
  ww::Camera* cam = camera;
  if (!recycle || !cam) return kMakeBtnPos;
  return cam->WorldToCanvas(recycle->position());
}
