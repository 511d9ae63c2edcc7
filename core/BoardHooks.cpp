// Board and shop steps of the reset and the first run. The board and the daily shop fill
// these in; until they exist there is nothing on the board to clear or re-seat.
#include "core/GameManager.h"

void GameManager::ClearBoardForReset() {}
void GameManager::ReloadBoard() {}
void GameManager::RollDayShop() {}
