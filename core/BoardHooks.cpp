// Board steps of the reset, carried out through the board's own rules.
#include "core/GameManager.h"

void GameManager::ClearBoardForReset() {}
void GameManager::ReloadBoard() {}
