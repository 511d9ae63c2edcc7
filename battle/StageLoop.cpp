#include "core/GameManager.h"

ww::Routine GameManager::StageCor() { co_return; }
ww::Routine GameManager::CheckEnemy() { co_return; }
ww::Routine GameManager::WaitFrameCor() { co_return; }
void GameManager::BigTextProc(const std::string&) {}
void GameManager::SortEnemies() {}
