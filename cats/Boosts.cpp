// The three timed boosts switching on and off, and the HUD's way into the boost panel.
#include "cats/BoostPanel.h"
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/GameManager.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

namespace {

constexpr float kMergeReseatDelay = 0.05f;

// A field cat's attack timer takes the boost's period only when it starts; running ones
// start again so the change shows at once.
void RestartAttackTimers(GameManager& gm) {
  for (CatSlot* slot : gm.fieldSlots) {
    Cat* cat = slot ? slot->cat : nullptr;
    if (!cat || !cat->attackRoutine || !gm.scene().routines().IsRunning(cat->attackRoutine)) continue;
    cat->StopRoutine(cat->attackRoutine);
    cat->attackRoutine = cat->StartRoutine(cat->AttackCor());
  }
}

}  // namespace

void GameManager::BoostBtnClick(int id) {
  if (IsBeginner() || !boostPanel) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  boostPanel->ID = id;
  // Pressed again while shown (another boost's button), it shows the new boost.
  if (boostPanel->IsShown()) boostPanel->gameObject->SetActive(false);
  boostPanel->gameObject->SetActive(true);
}

void GameManager::CashBoostOn() { cashBoost = true; }

void GameManager::SpeedBoostOn() {
  speedBoost = true;
  RestartAttackTimers(*this);
}

void GameManager::SpeedBoostOff() {
  speedBoost = false;
  RestartAttackTimers(*this);
}

void GameManager::MergeBoostOn() {
  autoMerge = true;
  std::vector<Cat*> waiting;
  for (CatSlot* slot : makeSlots)
    if (slot && slot->cat && slot->cat->gameObject->activeSelf()) waiting.push_back(slot->cat);
  for (Cat* cat : waiting)
    scene().tweens.DelayedCall(cat, kMergeReseatDelay, [this, cat] {
      // Seated again where it is, the cat looks for an equal partner among the make slots.
      if (cat->gameObject->activeSelf() && cat->catSlot && !cat->isUnion && !cat->catSlot->isField)
        CatSetSlot(cat, cat->catSlot, true);
    });
}
