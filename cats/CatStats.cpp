#include "core/GameManager.h"

void GameManager::SetPercent() {}
void GameManager::SetAllCatStats() {}
