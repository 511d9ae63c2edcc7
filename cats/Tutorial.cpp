// The first run's three lessons: make a cat and put it on the field (stage 1), merge two
// and field the result (stage 2), swap a cat of the new element in (stage 3). The stage
// loop opens each lesson and waits while isTutorial is on; the board's seating, swap and
// merge close them (cats/Board.cpp, cats/Merging.cpp). Here: the wait for stage 1's first
// charge and each lesson's answer to a make press and to the merge.
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/GameManager.h"
#include "platform/Scene.h"

namespace {

constexpr float kTapTime = 1.f;      // the finger's slide onto the make button
constexpr float kFieldDrag = 2.5f;   // from the first make cell to the first field cell
constexpr float kMergeDrag = 1.f;    // from make cell 1 onto make cell 0
constexpr float kMergedDrag = 1.5f;  // from the merged cat to the second field cell

ww::GameObject* SlotObject(const std::vector<CatSlot*>& slots, size_t i) {
  return i < slots.size() && slots[i] ? slots[i]->gameObject : nullptr;
}

}  // namespace

void GameManager::Stage1Tutorial() { StartRoutine(Stage1TutorialCor()); }

ww::Routine GameManager::Stage1TutorialCor() {
  // A new player starts with no charge: the finger waits for the first one.
  while (myInfo.makeCurCnt <= 0) co_await ww::NextFrame{};
  ww::Vec3 to = makeBtn ? makeBtn->position() : makeFingerPos;
  fingerRoutine = StartRoutine(UIFingerCor(makeFingerPos, to, kTapTime));
  isTutorial = true;
}

void GameManager::MakeBtnTutorial() {
  if (myInfo.rebirthCnt != 0) return;
  // A press that makes nothing (no charge, or every make cell taken) teaches nothing: the
  // finger stays on the button and stage 2 does not count it. Counting it would point the
  // finger at a merge of cats that are not there and lock the button, and the stage would
  // wait for that merge forever.
  if (myInfo.makeCurCnt <= 0 || !IsMakeSlotEmpty()) return;

  const int stage = myInfo.stage;
  if (stage == 1 && myInfo.tutorial == 0) {
    StopFingerPointer();
    fingerRoutine = StartRoutine(FingerCor(SlotObject(makeSlots, 0), SlotObject(fieldSlots, 0), kFieldDrag));
    if (makeBtnMask) makeBtnMask->SetActive(false);
    isTutorialMake = true;
    isTutorial = true;
  } else if (stage == 2 && myInfo.tutorial == 1) {
    // The first press only makes a cat; the second makes its partner.
    if (++pushCnt != 2) return;
    StopFingerPointer();
    if (makeMaskObj) makeMaskObj->SetActive(true);
    if (makeBtnMask) makeBtnMask->SetActive(false);
    isTutorialMake = true;
    fingerRoutine = StartRoutine(FingerCor(SlotObject(makeSlots, 1), SlotObject(makeSlots, 0), kMergeDrag));
    isTutorial = true;
  } else if (stage == 3 && myInfo.tutorial == 2) {
    StopFingerPointer();
    if (makeBtnMask) makeBtnMask->SetActive(false);
    fingerRoutine = StartRoutine(FingerCor(SlotObject(makeSlots, 0), SlotObject(fieldSlots, 0), kFieldDrag));
    isTutorial = true;
  }
}

void GameManager::UnionTutorial(Cat* cat2) {
  if (!cat2) return;
  isTutorial = true;
  StopFingerPointer();
  fingerRoutine = StartRoutine(FingerCor(cat2->gameObject, SlotObject(fieldSlots, 1), kMergedDrag));
}
