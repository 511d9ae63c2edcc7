#include "core/GameManager.h"

void GameManager::Stage1Tutorial() {}
