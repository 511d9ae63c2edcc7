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

namespace {

float RoadLength(const std::vector<ww::Vec3>& road) {
  float total = 0;
  for (size_t i = 0; i + 1 < road.size(); ++i) total += ww::Distance2D(road[i], road[i + 1]);
  return total;
}

// How much of the road an enemy has walked, 0 at the first waypoint to 1 at the house. It
// walks from where it stands to waypoint curPos.
float ShareWalked(const Enemy& e, const std::vector<ww::Vec3>& road) {
  float total = RoadLength(road);
  if (total <= 0 || e.curPos <= 0) return 0;
  if (size_t(e.curPos) >= road.size()) return 1;
  float walked = 0;
  for (int i = 0; i + 1 < e.curPos; ++i) walked += ww::Distance2D(road[size_t(i)], road[size_t(i + 1)]);
  walked += ww::Distance2D(road[size_t(e.curPos - 1)], e.gameObject->position());
  return std::clamp(walked / total, 0.f, 1.f);
}

// An enemy on the road when the road changes goes on from the same share of the new one:
// none walks across the map from one road to the other.
void CarryOnto(Enemy& e, const std::vector<ww::Vec3>& road, float share) {
  if (road.empty()) return;
  float left = share * RoadLength(road);
  for (size_t i = 0; i + 1 < road.size(); ++i) {
    float leg = ww::Distance2D(road[i], road[i + 1]);
    if (left <= leg && leg > 0) {
      ww::Vec3 at = ww::Vec3::Lerp(road[i], road[i + 1], left / leg);
      at.z = e.gameObject->position().z;
      e.gameObject->SetPosition(at);
      e.curPos = int(i + 1);
      return;
    }
    left -= leg;
  }
  ww::Vec3 end = road.back();
  end.z = e.gameObject->position().z;
  e.gameObject->SetPosition(end);
  e.curPos = int(road.size()) - 1;
}

}  // namespace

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
  for (Enemy* e : enemies) {
    if (!e) continue;
    if (e->gameObject->activeInHierarchy()) CarryOnto(*e, moveList, ShareWalked(*e, e->moveList));
    e->moveList = moveList;
  }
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
