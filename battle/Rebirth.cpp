// The rebirth: at the final stage the ladder starts again from stage 1 of chapter 0 with
// an empty board and the summoning and item upgrades undone. Cat cards, currencies and
// collection progress stay; every later stage is harder (the spawn multipliers in
// StageLoop.cpp). The panel hands out four legend boxes first; the reset comes when the
// last of them has been opened (CheckBox), or at start-up when none is left.
#include <algorithm>
#include <string>

#include "battle/RebirthPanel.h"
#include "battle/StageDesc.h"
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/Cards.h"
#include "core/GameManager.h"
#include "platform/Scene.h"
#include "ui/ObjectPoolManager.h"

namespace {

// What a rebirth starts the ladder with.
constexpr int kRebirthDiamonds = 2000;
constexpr int kMakeCurCnt = 1;
constexpr int kMakeMaxCnt = 6;  // recomputed from the make-count card every frame afterwards
constexpr int kMakeGrade = 1;
constexpr const char* kEnemyHp = "20";
constexpr const char* kBossHp = "200";
constexpr int kFieldSlotCnt = 1;
constexpr int kMakeSlotCnt = 9;
// Item cards go back to their first level with one copy of the next level's need.
constexpr int kMakeGradeMaxCnt = 3;  // the make-grade card's copies are the level-up points
constexpr int kItemMaxCnt = 2;

void ReturnToPool(GameManager& gm, Cat* cat) {
  if (cat->catSlot) gm.RemoveSlotData(cat->catSlot);
  gm.scene().tweens.Kill(cat->gameObject);
  if (auto* pools = ObjectPoolManager::Instance) {
    if (cat->gradeText) pools->Despawn(cat->gradeText);
    pools->Despawn(cat->gameObject);
  } else {
    cat->gameObject->SetActive(false);
  }
}

}  // namespace

void GameManager::Rebirth() {
  myInfo.rebirthCnt += 1;
  myInfo.chapter = 0;
  myInfo.stage = 1;
  myInfo.makeCurCnt = kMakeCurCnt;
  myInfo.makeMaxCnt = kMakeMaxCnt;
  myInfo.makeGrade = kMakeGrade;
  myInfo.diamond += kRebirthDiamonds;
  myInfo.enemyHpstr = kEnemyHp;
  myInfo.bossHpstr = kBossHp;
  ReadHitPoints();
  myInfo.fieldSlotCnt = kFieldSlotCnt;

  // Make slots first, then the field, as the board lists them.
  for (Cat* cat : GetCats()) ReturnToPool(*this, cat);
  selectCat1 = selectCat2 = nullptr;
  myInfo.slotDatas = DefaultSlotDatas();
  myInfo.makeSlotCnt = kMakeSlotCnt;

  for (CardData& card : myInfo.cardDatas) {
    if (!IsItemCard(card.cardID)) continue;
    card.level = 1;
    card.curCnt = 1;
    card.maxCnt = card.cardID == itemcard::kMakeGrade ? kMakeGradeMaxCnt : kItemMaxCnt;
  }
  // The boxes may hand out every item card again.
  for (int id = itemcard::kMakeTime; id <= itemcard::kMergeChance; ++id) {
    std::string s = std::to_string(id);
    if (std::find(itemList.begin(), itemList.end(), s) == itemList.end()) itemList.push_back(s);
  }

  SetText();
  ChangeMap();
  SetStageDesc();
  SetStageDescColor();
  // The gauge starts its first group again: no fill, the diamonds of stage 3 ahead.
  if (chapterRewardImage) scene().tweens.Kill(chapterRewardImage->gameObject);
  ChapterRewardGauge();
  SaveMyInfo();
}

void GameManager::ShowRebirthPanel() {
  isStop = true;
  if (rebirthPanel && !rebirthPanel->IsShown()) rebirthPanel->gameObject->SetActive(true);
}

void GameManager::ResumeRebirth() {
  if (myInfo.isRebirth != 1) return;
  if (myInfo.legendBoxCnt < 1) {
    myInfo.isRebirth = 0;
    Rebirth();
    return;
  }
  // Boxes are still waiting: the panel comes back and grants nothing more.
  ShowRebirthPanel();
}

bool GameManager::RebirthDue() const { return lastStage > 0 && myInfo.stage >= lastStage; }
