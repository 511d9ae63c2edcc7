#pragma once
// One board cell: a make slot (the summoning grid, where cats wait) or a field slot
// (beside the path, where cats fight). The map decides where each cell sits and its id;
// a cell is open while its object is active.
#include <string>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/UI.h"

class Cat;

class CatSlot : public ww::Behaviour {
 public:
  // Make slots use ids below 15, field slots 15 and up (one SlotData record per id).
  static constexpr int kFirstFieldId = 15;

  int id = 0;
  bool isField = false;
  Cat* cat = nullptr;                    // the occupant, or none
  ww::GameObject* outlineObj = nullptr;  // ring shown while a field slot is empty
  ww::SpriteRenderer* slotRenderer = nullptr;
  // Drawn in the cell's place while it is closed, so the player sees where the board grows.
  // Kept outside the cell's own object: a closed cell is an inactive object.
  ww::GameObject* lockedObj = nullptr;

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  // Where the driver aims a finger at this cell (reference canvas units).
  ww::Vec2 CanvasPosition() const;

  static constexpr const char* kMakeSprite = "sprites/slot_make.svg";
  static constexpr const char* kFieldSprite = "sprites/slot_field.svg";
  static constexpr const char* kLockedSprite = "sprites/slot_locked.svg";

 private:
  ww::Routine OutlineCor();
  ww::RoutineHandle outlineRoutine_;
};

// Builds one cell object at a world position: its picture, the collider tagged "CatSlot"
// and, for make cells, the "MakeSlot" marker that gives a dragged cat its make look.
CatSlot* MakeCatSlot(ww::Scene& scene, int id, bool isField, ww::Vec3 worldPos, ww::GameObject* parent);
