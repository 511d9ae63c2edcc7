#include "core/GameManager.h"

void GameManager::EscBtnClick() {}
