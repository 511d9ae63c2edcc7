// The chapter's board: loading its layout and moving the board's cats onto a new one.
#include <algorithm>

#include "battle/Enemy.h"
#include "battle/MapLayout.h"
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/ObjectPoolManager.h"

void GameManager::LoadMap() {
  if (map) {
    // The old cells may go at once: no cat may keep pointing at one. Cats keep their slot
    // ids, by which ChangeMap seats them again.
    for (const auto* list : {&map->makeSlots, &map->fieldSlots})
      for (CatSlot* s : *list)
        if (s && s->cat) {
          if (s->cat->catSlot == s) s->cat->catSlot = nullptr;
          s->cat = nullptr;
        }
    scene().Destroy(map->gameObject);
  }
  map = BuildMapLayout(scene(), myInfo.chapter, LoadMapData(myInfo.chapter));
  moveList = map->moveList();
  makeSlots = map->makeSlots;
  fieldSlots = map->fieldSlots;
  allSlots = makeSlots;
  allSlots.insert(allSlots.end(), fieldSlots.begin(), fieldSlots.end());
  for (Enemy* e : enemies)
    if (e) e->moveList = moveList;
}

void GameManager::ChangeMap() {
  LoadMap();
  SetMakeSlot();
  // Every map opens its field slots in id order, so the first fieldSlotCnt are the ones
  // the player had: open them as at start-up and the field cats find their cells.
  SetFieldSlot();
  const std::vector<Cat*> cats = makeCats;
  for (Cat* cat : cats) {
    if (!cat) continue;
    CatSlot* slot = map->FindSlot(cat->slotID);
    if (slot && !slot->gameObject->activeSelf()) slot = nullptr;
    if (!slot) {
      // A layout without that cell: the cat waits in a free make slot rather than float.
      for (CatSlot* s : makeSlots)
        if (s && s->gameObject->activeSelf() && !s->cat) {
          slot = s;
          break;
        }
      ww::Log::Error("the new map has no open slot " + std::to_string(cat->slotID) +
                     (slot ? "; its cat moves to make slot " + std::to_string(slot->id)
                           : "; no free make slot, its cat goes back to the pool"));
    }
    if (slot) {
      CatSetSlot(cat, slot, false);
      continue;
    }
    for (SlotData& r : myInfo.slotDatas)
      if (r.slotID == cat->slotID) r = {r.slotID, 0, -1, -1};
    if (ObjectPoolManager::Instance) ObjectPoolManager::Instance->Despawn(cat->gameObject);
  }
}
