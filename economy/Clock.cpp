#include "core/GameManager.h"

ww::Routine GameManager::TimeCor() { co_return; }
ww::Routine GameManager::CheckTimeCor() { co_return; }
void GameManager::CheckTime() {}
void GameManager::DayOff() {}
void GameManager::ReconnectionBonus(int) {}
