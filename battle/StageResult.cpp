#include "core/GameManager.h"

void GameManager::StageClear() {}
void GameManager::StageFail() {}
void GameManager::SetBossFail() {}
void GameManager::BossFightBtnClick() {}
void GameManager::SetBG() {}
void GameManager::ChapterBtnClick() {}
