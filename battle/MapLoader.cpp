#include "core/GameManager.h"

void GameManager::LoadMap() {}
void GameManager::ChangeMap() {}
void GameManager::SetStageDesc() {}
void GameManager::SetStageDescColor() {}
