/*
 * Keeps a cover with a padlock on the make button in step with isTutorialMake, the flag that makes
 * MakeBtnClick ignore presses.
 */
#include "cats/MakeLock.h"

#include "core/GameManager.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

void MakeLock::Update() {
  GameManager* gm = GameManager::Instance;
  // With no manager, after a rebirth, or from tutorial count 3 on, the lock stays hidden.
  const bool shut = gm && gm->isTutorialMake && gm->myInfo.rebirthCnt == 0 && gm->myInfo.tutorial < 3;
  if (lockObj && lockObj->activeSelf() != shut) lockObj->SetActive(shut);
}

MakeLock* BuildMakeLock(ww::Scene& s, ww::GameObject* makeBtn) {
  auto* holder = s.CreateObject("makeLock", makeBtn);
  // The behaviour sits on the holder, not on the cover it hides, so it still updates while the
  // lock is off.
  auto* lock = holder->AddComponent<MakeLock>();
  auto* face = makeBtn->GetComponent<ww::Image>();
  const ww::Vec2 size = face ? face->size : ww::Vec2{230, 230};
  auto* cover = panelui::Picture(s, "lessonLock", holder, "sprites/make_cover.svg", {0, 0}, size);
  panelui::Picture(s, "padlock", cover->gameObject, "sprites/lock_badge.svg", {0, -10}, {120, 120});
  lock->lockObj = cover->gameObject;
  lock->lockObj->SetActive(false);
  return lock;
}
