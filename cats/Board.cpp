// The board: lifting a cat with the finger, the drop decision, seating cats in slots and
// the slot records that the save file keeps.
#include <algorithm>
#include <string>

#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"
#include "ui/ObjectPoolManager.h"

namespace {

// The cat a collider belongs to: cats carry their collider on the cat object or on a part.
Cat* CatOf(ww::Collider* c) {
  // Climbs from the collider's own object through its parents; a null collider or a chain without
  // a Cat gives null.
  for (ww::GameObject* o = c ? c->gameObject : nullptr; o; o = o->parent())
    if (auto* cat = o->GetComponent<Cat>()) return cat;
  return nullptr;
}

void PlaySound(const char* name) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(name, 1);
}

// The pointer leads into info.slotDatas and holds only until that vector is rebuilt, as
// slotDataSave does. Callers must handle null, which means the slot has no record.
SlotData* SlotRecord(MyInfo& info, int slotID) {
  for (auto& s : info.slotDatas)
    if (s.slotID == slotID) return &s;
  ww::Log::Error("no slot record for slot " + std::to_string(slotID) + "; the cat there is not saved");
  return nullptr;
}

}  // namespace

// ------------------------------------------------------------------ input

void GameManager::TouchUpdate() {
  ww::Scene& s = scene();
  const ww::Input& in = s.input;
  ww::Camera* cam = camera ? camera : s.mainCamera;
  if (!cam) return;
  const bool firstRun = myInfo.rebirthCnt == 0;

  if (selectCat1 && !selectCat1->gameObject->activeInHierarchy()) {
    // The carried cat was taken off the board (a reset, a map change): nothing to drop.
    selectCat1 = nullptr;
    selectCat2 = nullptr;
    TintMakeCats(nullptr);
    ShowRecycle(!IsMakeSlotEmpty());
  }
  // The lift falls through to the carrying code below, so a cat is enlarged and moved to the
  // finger in the same frame it is picked up.
  if (!selectCat1) {
    if (in.touchCount() == 0 || isStop) return;
    const ww::Touch& t = in.GetTouch(0);
    if (t.phase != ww::TouchPhase::Began) return;
    // A touch that starts on a button or a panel belongs to the screen, not to the board.
    if (auto* es = ww::EventSystem::Current(); es && es->IsPointerOverUI()) return;
    Cat* cat = CatOf(s.physics.OverlapPoint(cam->CanvasToWorld(t.position).xy(), mask));
    // A cat with isUnion or isLock set cannot be lifted.
    if (!cat || cat->isUnion || cat->isLock) return;
    // The tutorial teaches one gesture at a time.
    if (myInfo.stage == 2 && myInfo.tutorial == 1 && cat->catSlot && cat->catSlot->isField) return;
    if (myInfo.stage == 3 && firstRun && myInfo.tutorial == 2 && cat->id != 4) return;

    selectCat1 = cat;
    TintMakeCats(cat);
    cat->SetSortingOrder(Cat::kDragOrder);
    // The grade label hangs under a canvas, not under the cat, so it has to be moved by hand. The
    // drop and Recycle both put it back under canvas150.
    if (cat->gradeText && canvas250) cat->gradeText->SetParent(canvas250);
    if (makeBtn) makeBtn->SetActive(false);
    if (recycle) recycle->SetActive(myInfo.rebirthCnt > 0 || myInfo.stage > 3);
  }

  Cat* cat = selectCat1;
  cat->gameObject->transform.SetLocalScale(bigVector);
  const bool touching = in.touchCount() > 0;
  // With no touch reported the last finger position is used and the cat stays lifted, because the
  // drop below needs a touch in its Ended phase.
  ww::Vec2 point = touching ? in.GetTouch(0).position : in.fingerPosition();
  ww::Vec3 world = cam->CanvasToWorld(point);

  // The make area is one large collider tagged MakeSlot; finding it under the finger picks the
  // make look for this frame, and its absence picks the field look.
  bool overMake = false;
  for (ww::Collider* c : s.physics.OverlapPointAll(world.xy()))
    if (c->gameObject->tag == "MakeSlot") overMake = true;
  // Over the field the cat is already a fighter: it aims and shoots while carried.
  if (overMake)
    cat->SetMakeSlot();
  else
    cat->SetFieldSlot();

  // The offset shifts only the picture. Slots, cats and the bin are looked up at the finger's own
  // point, so a change to the offset does not move where a drop lands.
  ww::Vec3 held = cam->CanvasToWorld(point + offset.xy());
  held.z = cat->gameObject->position().z;
  cat->gameObject->SetPosition(held);

  if (touching && in.GetTouch(0).phase == ww::TouchPhase::Ended) {
    // The loop does not stop at the first hit: with several unlocked cats under the finger, the
    // last one in the list becomes the partner. The carried cat is under the finger too and must
    // be skipped.
    for (ww::Collider* c : s.physics.OverlapPointAll(world.xy())) {
      Cat* other = CatOf(c);
      if (other && other != selectCat1 && !other->isLock) selectCat2 = other;
    }
    CatPointerUp();
  }
}

// ------------------------------------------------------------------ drop

void GameManager::CatPointerUp() {
  // Settles a drop in one of four ways: merge with an equal cat, swap with a different one,
  // recycle, or seat in a slot. Lifting changed no slot link or record, so a cat whose drop is
  // refused still knows its home. The selection is cleared at the end on every path that had a
  // carried cat.
  Cat* cat1 = selectCat1;
  if (!cat1) return;
  Cat* cat2 = selectCat2;
  bool recycled = false;

  if (cat2) {
    if (cat2->id == cat1->id && cat2->grade == cat1->grade) {
      if (!cat1->isUnion && !cat2->isUnion)
        StartRoutine(UnionCor(cat1, cat2));
      else if (CatSlot* home = cat1->catSlot) {
        // The cat still owns its home slot and its record, so putting back position and look is
        // enough; CatSetSlot would save again for nothing.
        ww::Vec3 p = home->gameObject->position();
        p.z = cat1->gameObject->position().z;
        cat1->gameObject->SetPosition(p);
        // Carried over the field it took field look; back in a make slot it must not shoot.
        if (home->isField)
          cat1->SetFieldSlot();
        else
          cat1->SetMakeSlot();
      }
    } else {
      CatSwap(cat1, cat2);
    }
  } else {
    ww::Scene& s = scene();
    ww::Camera* cam = camera ? camera : s.mainCamera;
    ww::Vec2 point = s.input.touchCount() > 0 ? s.input.GetTouch(0).position : s.input.fingerPosition();
    ww::Vec2 world = cam ? cam->CanvasToWorld(point).xy() : point;
    const bool gradeOneBarred = myInfo.rebirthCnt == 0 && myInfo.stage == 2 && myInfo.tutorial == 1 && cat1->grade == 1;
    CatSlot* candidate = nullptr;
    for (ww::Collider* c : s.physics.OverlapPointAll(world)) {
      const std::string& tag = c->gameObject->tag;
      if (tag == "CatSlot") {
        auto* slot = c->gameObject->GetComponent<CatSlot>();
        if (!slot) continue;
        // Stage 2 of the tutorial wants the merged cat on the field, not a fresh one.
        if (gradeOneBarred && slot->isField) break;
        // No break here: a later CatSlot hit replaces an earlier one, and a Recycle hit further
        // down the list still wins over both.
        candidate = slot;
      } else if (tag == "Recycle") {
        // Recycle clears selectCat1, but cat1 still points at the pooled cat. The recycled flag
        // keeps the seating and the look reset below away from it.
        Recycle();
        recycled = true;
        break;
      }
    }
    if (!recycled) {
      // A cat without a slot link is traced through its slotID, which CatSetSlot wrote when it was
      // last seated.
      CatSlot* home = cat1->catSlot ? cat1->catSlot : FindSlot(cat1->slotID);
      // A slot held by another cat is refused and the cat goes home. Its own slot still names it
      // as occupant, so that case must be accepted too.
      CatSlot* target = candidate && (candidate->cat == nullptr || candidate->cat == cat1) ? candidate : home;
      if (target)
        CatSetSlot(cat1, target, true);
      else
        ww::Log::Error("a dropped cat has no slot to return to");
    }
  }

  // A make slot may have come free (or the board may be full): the bottom bar shows the
  // make button or, with no room left, the recycle bin, never neither.
  ShowRecycle(!IsMakeSlotEmpty());
  // Undoes the drag look set in TouchUpdate: order, scale and the label's canvas. An inactive cat
  // is left alone.
  if (!recycled && cat1->gameObject->activeSelf()) {
    cat1->SetSortingOrder(Cat::kRestOrder);
    cat1->gameObject->transform.SetLocalScale({1, 1, 1});
    if (cat1->gradeText && canvas150) cat1->gradeText->SetParent(canvas150);
  }
  selectCat1 = nullptr;
  selectCat2 = nullptr;
  TintMakeCats(nullptr);
}

// Exchanges the slots of two cats that cannot merge. Where the tutorial forbids the swap, or
// either cat has no slot, cat1 goes back to its own slot and cat2 is not touched.
void GameManager::CatSwap(Cat* cat1, Cat* cat2) {
  if (!cat1 || !cat2) return;
  const bool firstRun = myInfo.rebirthCnt == 0;
  auto returnHome = [&] {
    if (cat1->catSlot) CatSetSlot(cat1, cat1->catSlot, true);
  };
  if (firstRun && myInfo.stage == 2) {
    returnHome();
    return;
  }
  // At this tutorial step the only swap let through is one with the cat in the first field slot;
  // it also ends the tutorial.
  if (firstRun && myInfo.stage == 3 && myInfo.tutorial == 2) {
    if (!cat2->catSlot || cat2->catSlot->id != CatSlot::kFirstFieldId) {
      returnHome();
      return;
    }
    // The poison cat took the fire cat's place on the field: the tutorial is over.
    isTutorialMake = false;
    isTutorial = false;
    myInfo.tutorial = 3;
    StopFingerPointer();
    if (finger) finger->SetActive(false);
  }
  CatSlot* slot1 = cat1->catSlot;
  CatSlot* slot2 = cat2->catSlot;
  if (!slot1 || !slot2) {
    returnHome();
    return;
  }
  // All four links are cut before seating. If cat2 still pointed at slot2, its own CatSetSlot call
  // would run RemoveSlotData on slot2 and wipe the record just written for cat1. Nothing stale
  // remains, since both records are overwritten by the two calls.
  slot1->cat = nullptr;
  slot2->cat = nullptr;
  cat1->catSlot = nullptr;
  cat2->catSlot = nullptr;
  CatSetSlot(cat1, slot2, false);
  // Only the second seating has sound, so a swap plays one sound and not two.
  CatSetSlot(cat2, slot1, true);
  // Lifting cat1 greyed cat2 if it sat in a make slot. It may now be on the field, where the
  // TintMakeCats call after the drop no longer reaches it.
  cat2->SetColor(ww::Color::White());
}

// ------------------------------------------------------------------ seating

void GameManager::CatSetSlot(Cat* cat, CatSlot* catSlot, bool isSound) {
  // Seats a cat and keeps four things in step: the cat's slot link, the slot's cat, the saved
  // record and the look. It does not check whether the slot is taken, so callers must pass a slot
  // that is free or already this cat's.
  if (!cat || !catSlot) return;
  // Tutorial steps advance only while the finger pointer's routine handle is set. Each branch also
  // raises myInfo.tutorial, so seating a cat in the same slot again does not repeat the step.
  if (fingerRoutine) {
    if (myInfo.stage == 1 && myInfo.tutorial == 0 && catSlot->id == CatSlot::kFirstFieldId) {
      myInfo.tutorial = 1;
      isTutorial = false;
      StopFingerPointer();
      if (makeMaskObj) makeMaskObj->SetActive(true);
      if (finger) finger->SetActive(false);
    } else if (myInfo.stage == 2 && myInfo.tutorial == 1 && cat->grade == 2 &&
               catSlot->id == CatSlot::kFirstFieldId + 1) {
      myInfo.tutorial = 2;
      isTutorial = false;
      StopFingerPointer();
      if (finger) finger->SetActive(false);
    }
  }

  cat->slotID = catSlot->id;
  if (catSlot->isField) {
    cat->SetFieldSlot();
    if (isSound) PlaySound("SetSlot");
  } else {
    cat->SetMakeSlot();
    if (isSound) PlaySound("CatReturn");
  }
  // The old record is emptied before the new one is written. When a cat returns to its own slot
  // both are the same record, and the reverse order would leave it marked empty.
  if (cat->catSlot) RemoveSlotData(cat->catSlot);
  AddSlotData(cat, catSlot);
  cat->catSlot = catSlot;
  ww::Vec3 p = catSlot->gameObject->position();
  p.z = cat->gameObject->position().z;
  cat->gameObject->SetPosition(p);
  catSlot->cat = cat;
  // Runs after the links and the record are complete, so a merge started here finds the cat
  // properly seated.
  if (autoMerge && !cat->isUnion && !catSlot->isField) AutoMerge(cat);
  SaveMyInfo();
}

void GameManager::Recycle() {
  Cat* cat = selectCat1;
  if (!cat) return;
  PlaySound("ReCycle");
  if (cat->catSlot) RemoveSlotData(cat->catSlot);
  // A recycled cat goes back to the pool as a fresh one would come out of it.
  cat->SetSortingOrder(Cat::kRestOrder);
  // Comes before the scale reset, since a tween still running on the cat could overwrite the
  // scale.
  scene().tweens.Kill(cat->gameObject);
  cat->gameObject->transform.SetLocalScale({1, 1, 1});
  if (cat->gradeText && canvas150) cat->gradeText->SetParent(canvas150);
  if (auto* pools = ObjectPoolManager::Instance) {
    // The label's parent is a canvas, so despawning the cat would not take it along; it goes back
    // to the pool by itself.
    if (cat->gradeText) pools->Despawn(cat->gradeText);
    pools->Despawn(cat->gameObject);
  } else {
    cat->gameObject->SetActive(false);
  }
  ShowRecycle(false);
  selectCat1 = nullptr;
  SaveMyInfo();
}

// ------------------------------------------------------------------ slot records

void GameManager::RemoveSlotData(CatSlot* slot) {
  // Empties the slot and its record, but leaves cat->catSlot to the caller. The record itself
  // stays in the list with its slotID, so AddSlotData can fill it again.
  if (!slot) return;
  slot->cat = nullptr;
  if (SlotData* r = SlotRecord(myInfo, slot->id)) {
    r->isCat = 0;
    r->catID = -1;
    r->catGrade = -1;
  }
}

void GameManager::AddSlotData(Cat* cat, CatSlot* slot) {
  if (!cat || !slot) return;
  // A cat passes through here at every seating; the search keeps it from being listed twice.
  if (std::find(makeCats.begin(), makeCats.end(), cat) == makeCats.end()) makeCats.push_back(cat);
  if (SlotData* r = SlotRecord(myInfo, slot->id)) {
    r->catID = cat->id;
    r->isCat = 1;
    r->catGrade = cat->grade;
  }
}

void GameManager::ChangeSlotDataGrade(Cat* cat, CatSlot* slot) {
  if (!cat || !slot) return;
  if (SlotData* r = SlotRecord(myInfo, slot->id)) r->catGrade = cat->grade;
}

// Rebuilds the records from the slots themselves, make slots first, and drops records of slots
// this map does not have. An empty slot gets catID 0 here but -1 in RemoveSlotData, so test isCat
// and not catID to tell whether a slot is taken.
void GameManager::slotDataSave() {
  std::vector<SlotData> fresh;
  auto add = [&](const std::vector<CatSlot*>& slots) {
    for (CatSlot* s : slots) {
      if (!s) continue;
      if (s->cat)
        fresh.push_back({s->id, 1, s->cat->id, s->cat->grade});
      else
        fresh.push_back({s->id, 0, 0, 0});
    }
  };
  add(makeSlots);
  add(fieldSlots);
  myInfo.slotDatas = std::move(fresh);
}

// ------------------------------------------------------------------ opening slots

bool GameManager::IsMakeSlotEmpty() {
  // Slots not opened yet are inactive and do not count as room.
  for (CatSlot* s : makeSlots)
    if (s && s->gameObject->activeSelf() && !s->cat) return true;
  return false;
}

void GameManager::SetMakeSlot() {
  // The saved count may exceed the slots this map has, so it is cut to the list's size. Slots are
  // only switched on here; a lower count closes none.
  int n = std::min<int>(myInfo.makeSlotCnt, int(makeSlots.size()));
  for (int i = 0; i < n; ++i)
    if (makeSlots[size_t(i)]) makeSlots[size_t(i)]->gameObject->SetActive(true);
  PlaceMakeArea();
  if (IsMakeSlotEmpty()) ShowRecycle(false);
}

void GameManager::SetFieldSlot() {
  int n = std::min<int>(myInfo.fieldSlotCnt, int(fieldSlots.size()));
  for (int i = 0; i < n; ++i)
    if (fieldSlots[size_t(i)]) fieldSlots[size_t(i)]->gameObject->SetActive(true);
}

void GameManager::FieldSlotOpen() {
  // Start-up opens this many again; no map has more field slots than the ids 15 to 26.
  constexpr int kFieldSlotIds = kSlotCount - CatSlot::kFirstFieldId;
  if (myInfo.fieldSlotCnt >= kFieldSlotIds) return;
  // The count rises even if the map has no closed slot left to show, so the opening is kept in the
  // player's record.
  myInfo.fieldSlotCnt += 1;
  for (CatSlot* s : fieldSlots) {
    if (s && !s->gameObject->activeSelf()) {
      s->gameObject->SetActive(true);
      return;
    }
  }
}

// ------------------------------------------------------------------ lookups

std::vector<Cat*> GameManager::GetCats() {
  std::vector<Cat*> cats;
  for (CatSlot* s : allSlots)
    if (s && s->cat) cats.push_back(s->cat);
  return cats;
}

// The pointer leads into myInfo.cardDatas and must not be kept across a change to that vector.
// Null means there is no card with this id.
CardData* GameManager::GetCardData(int id) {
  for (auto& c : myInfo.cardDatas)
    if (c.cardID == id) return &c;
  return nullptr;
}

CatSlot* GameManager::FindSlot(int id) {
  for (CatSlot* s : allSlots)
    if (s && s->id == id) return s;
  return nullptr;
}

// ------------------------------------------------------------------ start-up restore

void GameManager::RestoreBoard() {
  // Copied first: seating rewrites the records while we walk them.
  const std::vector<SlotData> records = myInfo.slotDatas;
  for (const SlotData& r : records) {
    if (r.isCat != 1) continue;
    // Set as soon as the slot exists, even if its cat cannot be made, so the message after the
    // loops is kept for records whose slot is not on this map.
    bool found = false;
    for (const auto* list : {&makeSlots, &fieldSlots}) {
      for (CatSlot* slot : *list) {
        if (!slot || slot->id != r.slotID) continue;
        found = true;
        if (slot->cat) {
          // Two records for one slot: the first cat keeps it, no cat is left standing loose.
          ww::Log::Error("slot " + std::to_string(r.slotID) + " has a second slot record; its cat is not restored");
          continue;
        }
        auto* pools = ObjectPoolManager::Instance;
        ww::GameObject* obj = pools ? pools->AddObj(std::to_string(r.catID)) : nullptr;
        Cat* cat = obj ? obj->GetComponent<Cat>() : nullptr;
        if (!cat) {
          ww::Log::Error("slot " + std::to_string(r.slotID) + " holds cat " + std::to_string(r.catID) +
                         ", which has no resource; the slot stays empty");
          if (obj && pools) pools->Despawn(obj);
          continue;
        }
        int grade = r.catGrade;
        if (grade < 1) {
          ww::Log::Error("slot " + std::to_string(r.slotID) + " holds a cat of grade " + std::to_string(grade) +
                         "; restored at grade 1");
          grade = 1;
        }
        if (const CardData* card = GetCardData(r.catID)) cat->SetInfo(*card);
        cat->SetGrade(grade);
        if (catView) obj->SetParent(catView, true);
        SetStandardDamage(cat);
        // Seated without sound, through the same path as a drop, so the links and the record are
        // rebuilt and the game is saved after each cat.
        CatSetSlot(cat, slot, false);
      }
    }
    if (!found)
      ww::Log::Error("slot record names slot " + std::to_string(r.slotID) +
                     ", which this map does not have; no cat restored there");
  }
}

// ------------------------------------------------------------------ small board looks

void GameManager::ShowRecycle(bool show) {
  if (recycle) recycle->SetActive(show);
  if (makeBtn) makeBtn->SetActive(!show);
}

// Greys the make-slot cats that cannot merge with the lifted one; null turns them all white again.
// The lifted cat matches its own id and grade, so it stays white.
void GameManager::TintMakeCats(Cat* lifted) {
  for (CatSlot* s : makeSlots) {
    if (!s || !s->cat) continue;
    bool partner = !lifted || (s->cat->id == lifted->id && s->cat->grade == lifted->grade);
    s->cat->SetColor(partner ? ww::Color::White() : greyColor);
  }
}

void GameManager::StopFingerPointer() {
  if (!fingerRoutine) return;
  StopRoutine(fingerRoutine);
  // The pointer's movement is a tween apart from the routine, so both must be stopped. Hiding the
  // finger is left to the caller.
  if (finger) scene().tweens.Kill(finger);
}
