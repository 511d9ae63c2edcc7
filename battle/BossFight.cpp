// Losing to a boss and fighting it again. A lost boss sends the player back to the fourth
// stage of the group, which is replayed until the player presses the fight-boss button or
// watches the advert for a weaker boss. Beating a boss pays its drop and raises the drop
// of every later enemy.
#include "battle/Enemy.h"
#include "battle/StageDesc.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

namespace {

constexpr int kFightBossWord = 29;  // "other": the bubble's call to fight the boss

void ShowBossStageNumber(GameManager& gm, bool show) {
  if (gm.stageDescs.size() > 4 && gm.stageDescs[4] && gm.stageDescs[4]->text)
    gm.stageDescs[4]->text->gameObject->SetActive(show);
}

void HideFightButton(GameManager& gm) {
  if (gm.bossFightBtn) gm.bossFightBtn->SetActive(false);
  if (gm.bosslightImage) {
    gm.scene().tweens.Kill(gm.bosslightImage->gameObject);
    gm.bosslightImage->color.a = 1;
    gm.bosslightImage->gameObject->SetActive(false);
  }
  ShowBossStageNumber(gm, true);
}

// The routines of the stage running now make way for a new pass at the boss.
void RestartStage(GameManager& gm) {
  if (gm.stageRoutine) gm.StopRoutine(gm.stageRoutine);
  if (gm.checkEnemyRoutine) gm.StopRoutine(gm.checkEnemyRoutine);
  gm.checkEnemyRoutine = {};
  gm.stageRoutine = gm.StartRoutine(gm.StageCor());
}

}  // namespace

void GameManager::SetBossFail() {
  myInfo.bossFail = 1;
  UpdateFightBossBubble(isKorean);
  // Only the number: beside the boss's face it reads in every language, and it fits.
  if (bossFightBtnText && stageDescs.size() > 4 && stageDescs[4])
    bossFightBtnText->text = std::to_string(stageDescs[4]->stage);
  if (bossFightBtn) bossFightBtn->SetActive(true);
  if (bosslightImage) {
    scene().tweens.Kill(bosslightImage->gameObject);
    bosslightImage->gameObject->SetActive(true);
    FadeInOutAnimation(bosslightImage);
  }
  ShowBossStageNumber(*this, false);
}

void GameManager::ShowBossFailState() {
  if (myInfo.bossFail == 1)
    SetBossFail();
  else
    HideFightButton(*this);
}

void GameManager::BossFightBtnClick() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  if (stageRoutine) StopRoutine(stageRoutine);
  if (checkEnemyRoutine) StopRoutine(checkEnemyRoutine);
  HideFightButton(*this);
  for (Enemy* e : enemies)
    if (e) e->gameObject->SetActive(false);
  myInfo.stage += 1;
  myInfo.bossFail = 0;
  checkEnemyRoutine = {};
  stageRoutine = StartRoutine(StageCor());
}

void GameManager::BossRetry() {
  myInfo.stage += 1;
  isHpBooster = true;
  myInfo.bossFail = 0;
  // The light's pulse stops with it: a hidden picture has nothing to pulse for.
  HideFightButton(*this);
  RestartStage(*this);
}

void GameManager::BossDie() {
  myInfo.bossHpstr = bossHp.ToString();
  if (rewardText && stageDescs.size() > 2 && stageDescs[2] && stageDescs[2]->text)
    rewardText->text = stageDescs[2]->text->text;
  TearTextProc(myInfo.bossDropTear);
  myInfo.dropTear += 1;
  myInfo.bossDropTear += 5;
}

void GameManager::UpdateFightBossBubble(bool korean) {
  if (FightBossBubbleImage) {
    const std::string& sprite = korean ? FightBossBubbleSprite_Korean : FightBossBubbleSprite_Default;
    if (!sprite.empty()) FightBossBubbleImage->sprite = sprite;
  }
  // The pictures carry no lettering: the bubble's words are a label in the player's language.
  if (fightBossBubbleText && TextManager::Instance)
    TextManager::Instance->SetString(fightBossBubbleText, TextManager::Instance->GetOther(kFightBossWord));
}
