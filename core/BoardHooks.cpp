// Board steps of the reset, carried out through the board's own rules.
#include "battle/Enemy.h"
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/GameManager.h"
#include "platform/Scene.h"
#include "ui/ObjectPoolManager.h"

void GameManager::ClearBoardForReset() {
  for (Enemy* e : enemies)
    if (e) e->gameObject->SetActive(false);
  auto* pools = ObjectPoolManager::Instance;
  for (Cat* cat : GetCats()) {
    if (cat->catSlot) RemoveSlotData(cat->catSlot);
    scene().tweens.Kill(cat->gameObject);
    if (pools) {
      if (cat->gradeText) pools->Despawn(cat->gradeText);
      pools->Despawn(cat->gameObject);
    } else {
      cat->gameObject->SetActive(false);
    }
  }
  selectCat1 = selectCat2 = nullptr;
  aliveEnemies.clear();
  sortEnemies.clear();
}

void GameManager::ReloadBoard() {
  // The new record stands at chapter 0 with the starting slots open.
  ChangeMap();
  SetStageDesc();
  SetStageDescColor();
}
