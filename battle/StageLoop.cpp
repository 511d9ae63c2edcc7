// The stage loop: StageCor announces a stage and spawns its wave (or its boss), CheckEnemy
// waits for the last enemy to go and decides clear or failure, then starts the next pass.
// It runs for the whole life of the game scene.
#include <algorithm>
#include <string>

#include "battle/Enemy.h"
#include "battle/StageDesc.h"
#include "cats/TutorialPanel.h"
#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/ADGiftPanel.h"
#include "economy/BoxOpenPanel.h"
#include "economy/NewCatPanel.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

constexpr float kSpawnInterval = 0.5f;
constexpr int kBossIndex = 20;

bool Has(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

// ---------------------------------------------------------------- hit points

ww::BigInteger GameManager::EnemySpawnHp() const {
  if (myInfo.rebirthCnt > 0) return enemyHp * ww::BigInteger(4 * myInfo.rebirthCnt);
  return enemyHp;
}

ww::BigInteger GameManager::BossSpawnHp() {
  ww::BigInteger h = bossHp;
  if (isHpBooster) {
    h = bossHp * ww::BigInteger(7) / ww::BigInteger(10);
    isHpBooster = false;
  }
  if (myInfo.rebirthCnt > 0) h = h * ww::BigInteger(5 * myInfo.rebirthCnt);
  return h;
}

void GameManager::GrowHitPoints() {
  if (myInfo.bossFail == 0) {
    enemyHp = enemyHp * ww::BigInteger(hpIncrease[0]) / ww::BigInteger(hpIncrease[1]);
    bossHp = bossHp * ww::BigInteger(hpIncrease[2]) / ww::BigInteger(hpIncrease[3]);
  }
  myInfo.enemyHpstr = enemyHp.ToString();
  myInfo.bossHpstr = bossHp.ToString();
}

// ---------------------------------------------------------------- stage events

void GameManager::StageTutorialStep() {
  if (makeBtnMask) makeBtnMask->SetActive(true);
  ww::Vec3 to = makeBtn ? makeBtn->position() : ww::Vec3{};
  fingerRoutine = StartRoutine(UIFingerCor(makeFingerPos, to, 1));
  isTutorialMake = false;
  isTutorial = true;
}

void GameManager::StageEvent(int stage) {
  // The panel grants the card's first copy as it opens.
  auto announce = [this](int card) {
    if (newCatPanel) newCatPanel->SetInfo(card);
  };
  // A new element's cat joins the squad once.
  auto newCat = [this, announce](int card) {
    if (Has(myInfo.selectCats, card)) return;
    myInfo.selectCats.push_back(card);
    announce(card);
  };
  // A hint or a boss's information, shown once ever.
  auto once = [this](int flag, auto show) {
    if (myInfo.firstTutorial[flag] != 0) return;
    myInfo.firstTutorial[flag] = 1;
    show();
  };
  auto hint = [this](int id) {
    if (tutorialPanel) tutorialPanel->SetInfo(id);
  };
  auto bossInfo = [this](int id) {
    if (tutorialPanel) tutorialPanel->SetBoss(id);
  };
  // Late elements unlock with a copy of their first card on top of the panel's own.
  auto unlockElement = [&](int tutorialMark, int typeCnt, int card) {
    if (myInfo.tutorial == tutorialMark) return;
    myInfo.tutorial = tutorialMark;
    myInfo.unlockedTypeCnt = typeCnt;
    if (CardData* c = GetCardData(card)) c->curCnt += 1;
    announce(card);
    SaveMyInfo();
  };

  switch (stage) {
    case 1:
      enemyCnt = 8;
      if (myInfo.tutorial == 0) {
        if (makeBtnMask) makeBtnMask->SetActive(true);
        Stage1Tutorial();
        isTutorial = true;
      }
      break;
    case 2:
      enemyCnt = 8;
      if (myInfo.tutorial == 1 && !(makeBtnMask && makeBtnMask->activeSelf())) {
        if (makeMaskObj) makeMaskObj->SetActive(false);
        StageTutorialStep();
      }
      break;
    case 3:
      enemyCnt = 12;
      newCat(CatCard(Element::Poison, Rarity::Normal));
      break;
    case 4:
      enemyCnt = 15;
      newCat(CatCard(Element::Ice, Rarity::Normal));
      break;
    case 6: newCat(CatCard(Element::Wind, Rarity::Normal)); break;
    case 7: once(1, [&] { hint(1); }); break;
    case 21:
      enemyCnt = 20;
      once(2, [&] { hint(0); });
      break;
    case 25: once(3, [&] { bossInfo(0); }); break;
    case 30: once(4, [&] { bossInfo(1); }); break;
    case 35: once(5, [&] { bossInfo(2); }); break;
    case 40: once(6, [&] { bossInfo(3); }); break;
    case 201: unlockElement(20, GroupsThrough(Element::Electric), CatCard(Element::Electric, Rarity::Normal)); break;
    case 205: once(7, [&] { bossInfo(4); }); break;
    case 301: unlockElement(21, GroupsThrough(Element::Dark), CatCard(Element::Dark, Rarity::Normal)); break;
    case 305: once(8, [&] { bossInfo(5); }); break;
    default: break;
  }
}

// ---------------------------------------------------------------- the loop

ww::Routine GameManager::WaitFrameCor() {
  co_await ww::EndOfFrame{};
  stageRoutine = StartRoutine(StageCor());
}

ww::Routine GameManager::StageCor() {
  isFail = false;
  aliveEnemies = {};
  bool events = myInfo.rebirthCnt == 0;
  // The boss box of the stage before is opened first: an event's panel would open over it.
  while (boxOpenPanel && boxOpenPanel->IsBusy()) co_await ww::NextFrame{};
  if (events) StageEvent(myInfo.stage);
  if (events && myInfo.stage == 3) {
    co_await ww::WaitSeconds(0.2f);
    if (myInfo.tutorial == 2) {
      if (makeMaskObj) makeMaskObj->SetActive(false);
      if (!(makeBtnMask && makeBtnMask->activeSelf())) StageTutorialStep();
    }
  }
  co_await ww::WaitSeconds(1);
  // Between two legend boxes of a rebirth no panel is up for a frame; the stage waits
  // for the reset all the same.
  while (isStop || myInfo.isRebirth == 1) co_await ww::NextFrame{};
  while (isTutorial) co_await ww::NextFrame{};

  std::string other1 = TextManager::Instance ? TextManager::Instance->GetOther(1) : std::string();
  BigTextProc(other1 + std::to_string(myInfo.stage));
  SetStageDescColor();
  isBossStage = myInfo.stage % 5 == 0;
  co_await ww::WaitSeconds(1);

  for (Enemy* e : enemies)
    if (e) e->gameObject->SetActive(false);

  if (isBossStage) {
    if (int(enemies.size()) <= kBossIndex || !enemies[kBossIndex]) {
      ww::Log::Error("No boss object at enemies[20]; the boss stage spawns nothing");
    } else {
      Enemy* boss = enemies[kBossIndex];
      boss->maxHp = BossSpawnHp();
      aliveEnemies.push_back(boss);
      boss->gameObject->SetActive(true);
    }
    checkEnemyRoutine = StartRoutine(CheckEnemy());
    co_return;
  }

  int wave = std::min<int>(enemyCnt, std::min<int>(kBossIndex, int(enemies.size())));
  if (wave < enemyCnt)
    ww::Log::Error("Only " + std::to_string(wave) + " enemy objects for a wave of " + std::to_string(enemyCnt));
  int c = 0;
  double t = 0;
  while (true) {
    if (isFail || c >= wave) {
      checkEnemyRoutine = StartRoutine(CheckEnemy());
      co_return;
    }
    if (t >= kSpawnInterval) {
      t -= kSpawnInterval;
      Enemy* e = enemies[c];
      // One still walking from the last wave holds the rest back rather than being reused.
      if (e && !e->gameObject->activeSelf()) {
        e->maxHp = EnemySpawnHp();
        aliveEnemies.push_back(e);
        ++c;
        e->gameObject->SetActive(true);
      } else if (!e) {
        ++c;
      }
    }
    if (!isStop) t += scene().time.deltaTime;
    co_await ww::NextFrame{};
  }
}

ww::Routine GameManager::CheckEnemy() {
  while (!aliveEnemies.empty()) co_await ww::WaitSeconds(0.2f);

  auto offer = [this](int id) {
    if (!adGiftPanel) return;
    adGiftPanel->id = id;
    adGiftPanel->gameObject->SetActive(true);
  };
  if (!isFail) {
    StageClear();
  } else if (myInfo.stage > 4) {
    if (myInfo.isFailStage == 0) {
      myInfo.isFailStage = 1;
      if (isBossStage) {
        SetBossFail();
        offer(4);
        myInfo.stage -= 1;
      } else {
        offer(3);
      }
    } else {
      // Failing again straight after a failure: the offer comes only now and then.
      int r = scene().random.Range(0, 10);
      if (isBossStage) {
        if (r < 4) offer(4);
        SetBossFail();
        myInfo.stage -= 1;
      } else if (r < 4) {
        offer(3);
      }
    }
  }

  co_await ww::WaitSeconds(3);
  stageRoutine = StartRoutine(StageCor());
  co_await ww::WaitSeconds(3);
}

void GameManager::SortEnemies() {
  // Every frame, so the list is refilled in place and sorted by insertion: the walkers
  // come mostly in spawn order, which is nearly this order already, and an insertion
  // keeps equal distances in list order as a stable sort does.
  sortEnemies.clear();
  for (Enemy* e : aliveEnemies)
    if (e && e->gameObject->activeInHierarchy()) sortEnemies.push_back(e);
  for (size_t i = 1; i < sortEnemies.size(); ++i) {
    Enemy* e = sortEnemies[i];
    size_t j = i;
    for (; j > 0 && sortEnemies[j - 1]->moveDistance < e->moveDistance; --j) sortEnemies[j] = sortEnemies[j - 1];
    sortEnemies[j] = e;
  }
}

// ---------------------------------------------------------------- the banner

void GameManager::BigTextProc(const std::string& str) {
  if (!bigText) return;
  Language lang = TextManager::Instance ? TextManager::Instance->m_language : Language::English;
  if (lang != Language::English && lang != Language::Korean) return;
  ww::GameObject* banner = bigText->gameObject;
  auto& tw = scene().tweens;
  tw.Kill(banner);
  tw.CancelDelayed(bigText);
  auto* group = banner->GetComponent<ww::CanvasGroup>();
  banner->transform.SetLocalScale({0.2f, 0.2f, 1});
  banner->SetActive(true);
  if (group) group->alpha = 1;
  if (TextManager::Instance)
    TextManager::Instance->SetString(bigText, str);
  else
    bigText->text = str;
  tw.Scale(banner, {1, 1, 1}, 0.2f).OnComplete([this, banner, group] {
    scene().tweens.DelayedCall(
        bigText, 1.f,
        [this, banner, group] {
          auto done = [this, banner, group] {
            if (group) group->alpha = 1;
            bigText->color = ww::Color::White();
            banner->SetActive(false);
          };
          if (group)
            scene().tweens.Value(banner, 1, 0, 1, [group](float a) { group->alpha = a; }).OnComplete(done);
          else
            scene().tweens.Fade(banner, 0, 1).OnComplete(done);
        },
        /*realTime=*/true);
  });
}
