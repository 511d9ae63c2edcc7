// The developer's commands: jumps along the stage ladder, currency, slots, boxes and a
// faster clock, so that any part of the game can be reached quickly. Only --dev builds
// their buttons; nothing in ordinary play calls them.
#include <charconv>
#include <string>

#include "battle/Enemy.h"
#include "cats/CatSlot.h"
#include "core/GameManager.h"
#include "economy/BoxOpenPanel.h"
#include "economy/ReconnectionPanel.h"
#include "platform/Controls.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

// The chapter a stage number belongs to; -1 keeps the chapter as it is.
int ChapterForStage(int stage) {
  struct Bound {
    int below, chapter;
  };
  static constexpr Bound kBounds[] = {{100, 0},  {200, 1},  {400, 2},  {600, 3},  {800, 4},   {1000, 5},
                                      {1200, 6}, {1400, 7}, {1600, 8}, {1800, 9}, {20000, 10}};
  for (const Bound& b : kBounds)
    if (stage < b.below) return b.chapter;
  return -1;
}

constexpr int kDevDiamonds = 100000;
constexpr int kDevStars = 1000;
constexpr int kDevBoostSeconds = 18000;
constexpr int kDevCopies = 100;
constexpr int kDevLevels = 100;
constexpr int kFastTimeScale = 3;
constexpr float kPhysicsStep = 0.02f;

}  // namespace

void GameManager::stageMove() {
  if (!inputField || inputField->text().empty()) return;
  const std::string& text = inputField->text();
  int stage = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), stage);
  if (err != std::errc() || end != text.data() + text.size() || stage < 1) {
    ww::Log::Error("stageMove: \"" + text + "\" is not a stage number");
    return;
  }
  myInfo.stage = stage;
  if (int chapter = ChapterForStage(stage); chapter >= 0) myInfo.chapter = chapter;
  ChangeMap();
  SetStageDesc();
  SetText();
  SetStageDescColor();
  inputField->SetText("");
}

void GameManager::stage999() {
  myInfo.stage = 1000;
  myInfo.chapter = 10;
}

void GameManager::StageClearBtnClick() {
  myInfo.legendBoxCnt = 0;
  // The clear takes the place of the stage's own end, which must not clear it a second time.
  StopRoutine(stageRoutine);
  StopRoutine(checkEnemyRoutine);
  aliveEnemies.clear();
  StageClear();
  stageRoutine = StartRoutine(NextStageCor());
}

ww::Routine GameManager::NextStageCor() {
  co_await ww::WaitSeconds(3);
  stageRoutine = StartRoutine(StageCor());
}

void GameManager::openAllCat() {
  for (CardData& c : myInfo.cardDatas)
    if (c.cardID >= 0 && c.cardID < 24) c.curCnt += kDevCopies;
  myInfo.unlockedTypeCnt = 6;
}

void GameManager::allCatLevelup() {
  static constexpr int kCopiesByRarity[] = {3, 2, 1, 1};
  for (int n = 0; n < kDevLevels; ++n)
    for (CardData& c : myInfo.cardDatas) {
      if (c.cardID >= 24) continue;
      c.level += 1;
      if (c.level <= 15 && c.rarity >= 0 && c.rarity < 4) c.maxCnt += kCopiesByRarity[c.rarity];
      c.damage = c.standardDamage + c.upDamage * (c.level - 1);
    }
  // The cats on the board hit with the new damage at once.
  ChangeStandarDamage();
}

void GameManager::makePlusone() {
  myInfo.makeGrade += 1;
  SetText();
}

void GameManager::makeMinusone() {
  myInfo.makeGrade -= 1;
  SetText();
}

void GameManager::madeBtnClick() {
  for (CatSlot* s : makeSlots)
    if (s && !s->gameObject->activeSelf()) {
      s->gameObject->SetActive(true);
      break;
    }
  PlaceMakeArea();
  if (IsMakeSlotEmpty()) {
    ShowRecycle(false);
    SaveMyInfo();
  }
}

void GameManager::fieldBtnClick() {
  for (CatSlot* s : fieldSlots)
    if (s && !s->gameObject->activeSelf()) {
      s->gameObject->SetActive(true);
      return;
    }
}

void GameManager::BoosterTest() { myInfo.boostTimes = {kDevBoostSeconds, kDevBoostSeconds, kDevBoostSeconds}; }

void GameManager::itemTest() {
  myInfo.openItem = OpenItem{3, 0, 8};
  CheckItem();
}

void GameManager::boxSkipBtn() {
  myInfo.goldBoxCnt = myInfo.diaBoxCnt = myInfo.legendBoxCnt = myInfo.bossBoxCnt = myInfo.lastBossBoxCnt = 0;
  if (boxOpenPanel) boxOpenPanel->gameObject->SetActive(false);
}

void GameManager::DiaBtnClick() { myInfo.diamond += kDevDiamonds; }

void GameManager::EnergyBtnClick() { TearTextProc(kDevStars); }

void GameManager::X3BtnClick() {
  auto& time = scene().time;
  time.timeScale = time.timeScale == 1 ? kFastTimeScale : 1;
  time.fixedDeltaTime = kPhysicsStep * time.timeScale;
}

void GameManager::ChecktimeTest() {
  if (!reconnectionPanel) return;
  reconnectionPanel->id = 1;
  ReconnectionBonus(scene().random.Range(1, 11));
}
