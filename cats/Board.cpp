#include "core/GameManager.h"

void GameManager::TouchUpdate() {}
void GameManager::MakeCntCheck() {}
void GameManager::MakeBtnClick() {}
void GameManager::SetMakeSlot() {}
void GameManager::SetFieldSlot() {}
void GameManager::FieldSlotOpen() {}
bool GameManager::IsMakeSlotEmpty() { return true; }
void GameManager::RestoreBoard() {}
void GameManager::CatSetSlot(Cat*, CatSlot*, bool) {}
std::vector<Cat*> GameManager::GetCats() { return {}; }
CardData* GameManager::GetCardData(int id) {
  for (auto& c : myInfo.cardDatas)
    if (c.cardID == id) return &c;
  return nullptr;
}
