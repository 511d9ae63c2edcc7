#include "cats/CatSlot.h"

#include "core/GameManager.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace {

constexpr float kMakeCellSize = 1.18f;  // world units; the grid's pitch leaves a small gap
constexpr float kFieldCellSize = 1.25f;
constexpr int kSlotOrder = -20;
constexpr float kOutlinePeriod = 0.2f;

ww::SpriteRenderer* AddSprite(ww::GameObject* o, const char* sprite, float size, int order) {
  auto* r = o->AddComponent<ww::SpriteRenderer>();
  r->sprite = sprite;
  r->size = {size, size};
  r->sortingOrder = order;
  return r;
}

}  // namespace

void CatSlot::Awake() {
  if (!slotRenderer) {
    if (auto* cell = gameObject->FindChild("cell")) slotRenderer = cell->GetComponent<ww::SpriteRenderer>();
  }
}

void CatSlot::OnEnable() {
  if (lockedObj) lockedObj->SetActive(false);
  // Routines end with the object, so the outline watch starts again whenever the cell opens.
  if (id >= kFirstFieldId) outlineRoutine_ = StartRoutine(OutlineCor());
}

void CatSlot::OnDisable() {
  outlineRoutine_ = {};
  if (lockedObj && !lockedObj->destroyed()) lockedObj->SetActive(true);
}

ww::Routine CatSlot::OutlineCor() {
  while (true) {
    if (outlineObj) {
      bool empty = cat == nullptr;
      if (outlineObj->activeSelf() != empty) outlineObj->SetActive(empty);
    }
    co_await ww::WaitSeconds(kOutlinePeriod);
  }
}

void CatSlot::Update() {
  if (!isField || !slotRenderer) return;
  // The cat's own ring marks an occupied field cell; while its cat is lifted the cell shows
  // itself again, so the player sees where the cat came from.
  const GameManager* gm = GameManager::Instance;
  bool show = cat == nullptr || (gm && cat == gm->selectCat1);
  ww::GameObject* cell = slotRenderer->gameObject;
  if (cell != gameObject && cell->activeSelf() != show) cell->SetActive(show);
}

ww::Vec2 CatSlot::CanvasPosition() const {
  ww::Scene& s = gameObject->scene();
  ww::Vec3 p = gameObject->position();
  if (GameManager::Instance && GameManager::Instance->camera) return GameManager::Instance->camera->WorldToCanvas(p);
  if (s.mainCamera) return s.mainCamera->WorldToCanvas(p);
  return p.xy();
}

CatSlot* MakeCatSlot(ww::Scene& scene, int id, bool isField, ww::Vec3 worldPos, ww::GameObject* parent) {
  float size = isField ? kFieldCellSize : kMakeCellSize;
  auto* o = scene.CreateObject("slot" + std::to_string(id), parent);
  // Closed until the board opens it; the behaviour wakes on the first opening.
  o->SetActive(false);
  o->SetPosition(worldPos);
  o->tag = "CatSlot";

  auto* cell = scene.CreateObject("cell", o);
  auto* renderer = AddSprite(cell, isField ? CatSlot::kFieldSprite : CatSlot::kMakeSprite, size, kSlotOrder);

  ww::GameObject* outline = nullptr;
  if (isField) {
    // A soft glow under an empty field cell: "a cat can stand here".
    outline = scene.CreateObject("outline", o);
    auto* glow = AddSprite(outline, CatSlot::kFieldSprite, size * 1.18f, kSlotOrder - 1);
    glow->color = {1, 0.95f, 0.6f, 0.45f};
  }

  auto* box = o->AddComponent<ww::BoxCollider>();
  box->size = {size * 0.92f, size * 0.92f};

  auto* locked = scene.CreateObject("slot" + std::to_string(id) + "Locked", parent);
  locked->SetPosition(worldPos);
  AddSprite(locked, CatSlot::kLockedSprite, size * 0.9f, kSlotOrder);

  auto* slot = o->AddComponent<CatSlot>();
  slot->id = id;
  slot->isField = isField;
  slot->slotRenderer = renderer;
  slot->outlineObj = outline;
  slot->lockedObj = locked;
  return slot;
}
