// Changing a squad member: the squad entry, and every cat of the old kind on the board
// turned into the new kind at the same grade in the same slot. The cats pop into their new
// look once play resumes, so the player sees the change happen on the board.
#include "cats/Squad.h"

#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/Cards.h"
#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/ObjectPoolManager.h"

namespace {
constexpr int kSquadPositions = 4;
constexpr float kPopTime = 0.2f;
constexpr int kBusyWaitFrames = 120;  // longer than any merge or pop
}  // namespace

std::vector<Cat*>& GameManager::ChangeCatList(int posid) {
  switch (posid) {
    case 1: return changeCatList2;
    case 2: return changeCatList3;
    case 3: return changeCatList4;
    default: return changeCatList;
  }
}

ww::RoutineHandle& GameManager::CatChangeRoutine(int posid) {
  switch (posid) {
    case 1: return catChangeRoutine2;
    case 2: return catChangeRoutine3;
    case 3: return catChangeRoutine4;
    default: return catChangeRoutine;
  }
}

int GameManager::CatElement(int id) const {
  if (id >= 0 && size_t(id) < allCats.size() && allCats[size_t(id)]) return allCats[size_t(id)]->type;
  return int(ElementOf(id));
}

void GameManager::ChangeCatID(int posid, int id, int changeid) {
  if (posid < 0 || posid >= kSquadPositions) return;
  ww::RoutineHandle& routine = CatChangeRoutine(posid);
  // Cats the stopped routine already converted stay converted.
  if (routine) StopRoutine(routine);
  ChangeCatList(posid).clear();
  routine = StartRoutine(ChangeCatIDCor(posid, id, changeid, &ChangeCatList(posid)));
}

ww::Routine GameManager::ChangeCatIDCor(int posid, int id, int changeid, std::vector<Cat*>* catlist) {
  // A cat in the middle of a merge or a pop finishes it first: taking it away under its
  // animation would leave its partner waiting for it.
  auto busy = [this, id] {
    for (CatSlot* s : allSlots)
      if (s && s->cat && s->cat->id == id && s->cat->isUnion) return true;
    return false;
  };
  for (int frames = 0; busy() && frames < kBusyWaitFrames; ++frames) co_await ww::NextFrame{};

  for (CatSlot* s : allSlots)
    if (s && s->cat && s->cat->id == id) catlist->push_back(s->cat);

  std::vector<Cat*> newCats;
  auto* pools = ObjectPoolManager::Instance;
  for (Cat* old : *catlist) {
    const int grade = old->grade;
    CatSlot* slot = old->catSlot;
    scene().tweens.Kill(old->gameObject);
    if (slot) RemoveSlotData(slot);
    if (pools) {
      if (old->gradeText) pools->Despawn(old->gradeText);
      pools->Despawn(old->gameObject);
    } else {
      old->gameObject->SetActive(false);
    }
    ww::GameObject* obj = pools ? pools->AddObj(std::to_string(changeid)) : nullptr;
    Cat* cat = obj ? obj->GetComponent<Cat>() : nullptr;
    if (!cat || !slot) {
      ww::Log::Error("cat " + std::to_string(changeid) + " could not take slot " +
                     std::to_string(slot ? slot->id : -1) + " in the squad change");
      if (obj && pools) pools->Despawn(obj);
      continue;
    }
    cat->SetGrade(grade);
    if (cat->gradeText && canvas250) cat->gradeText->SetParent(canvas250);
    cat->SetSortingOrder(Cat::kBusyOrder);
    // Busy from the start, so no merge takes it before it has popped in.
    cat->isUnion = true;
    CatSetSlot(cat, slot, false);
    SetStandardDamage(cat);
    if (catView) obj->SetParent(catView, true);
    newCats.push_back(cat);
  }
  catlist->clear();

  if (posid < int(myInfo.selectCats.size())) myInfo.selectCats[size_t(posid)] = changeid;
  SaveMyInfo();

  while (isStop) co_await ww::NextFrame{};

  auto& tweens = scene().tweens;
  for (Cat* cat : newCats) {
    if (!cat->gameObject->activeSelf()) continue;
    ww::GameObject* label = cat->gradeText;
    cat->gameObject->transform.SetLocalScale(makeVector);
    if (label) {
      label->transform.SetLocalScale(makeVector);
      tweens.Scale(label, {1, 1, 1}, kPopTime).SetEase(unionScaleEase);
    }
    tweens.Scale(cat->gameObject, {1, 1, 1}, kPopTime).SetEase(unionScaleEase).OnComplete([this, cat] {
      if (!cat->gameObject->activeSelf()) return;
      cat->SetSortingOrder(Cat::kRestOrder);
      if (cat->gradeText && canvas150) cat->gradeText->SetParent(canvas150);
      cat->isUnion = false;
      if (autoMerge && cat->catSlot && !cat->catSlot->isField) AutoMerge(cat);
    });
  }
}
