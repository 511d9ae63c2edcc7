// The stage loop through the whole game scene: the banner, the wave's cadence, the boss
// stage, play frozen by a panel, the stage events, the enemies' order, the banner's life.
#include <algorithm>
#include <map>
#include <random>

#include "BattleRig.h"
#include "core/TextManager.h"
#include "economy/NewCatPanel.h"

namespace {

class StageLoopTest : public BattleTest {
 protected:
  bool BannerShown() { return gm().bigText->gameObject->activeSelf(); }
  int ActiveEnemies() {
    int n = 0;
    for (Enemy* e : gm().enemies) n += e->gameObject->activeSelf();
    return n;
  }
};

constexpr float kFrame = 1.f / 60.f;

// A new player's first stage, played as the lesson asks: one fire cat made and put on the
// first field slot. Eight enemies come, the first 1.5 s after the banner, then one every
// half second; the cat alone clears the stage.
TEST_F(StageLoopTest, FirstStageWaveComesOnTimeAndTheFirstFieldCatClearsItAlone) {
  StartGame();
  for (int i = 0; i < 60 * 10 && gm().myInfo.makeCurCnt < 1; ++i) Frames(1);
  ASSERT_GE(gm().myInfo.makeCurCnt, 1);
  Frames(70);  // the finger slides onto the button
  ASSERT_TRUE(gm().makeBtn->GetComponent<ww::Button>()->Press());
  Frames(30);
  Drag(0, 15);
  ASSERT_EQ(gm().myInfo.tutorial, 1) << "the lesson's answer";
  ASSERT_FALSE(gm().isTutorial);

  float banner = -1;
  std::map<int, float> spawned;
  bool failed = false;
  for (int i = 0; i < 60 * 25 && gm().myInfo.stage == 1; ++i) {
    Frames(1);
    if (banner < 0 && BannerShown()) banner = Now();
    for (int k = 0; k < int(gm().enemies.size()); ++k)
      if (gm().enemies[size_t(k)]->gameObject->activeSelf() && !spawned.count(k)) spawned[k] = Now();
    failed = failed || gm().isFail;
  }
  ASSERT_GE(banner, 0);
  ASSERT_EQ(spawned.size(), 8u);
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(spawned.count(k)) << "enemy " << k;
  EXPECT_NEAR(spawned[0] - banner, 1.5f, 2 * kFrame);
  for (int k = 1; k < 8; ++k) EXPECT_NEAR(spawned[k] - spawned[k - 1], 0.5f, 1.5f * kFrame) << "enemy " << k;
  EXPECT_EQ(gm().enemyCnt, 8);
  EXPECT_FALSE(failed) << "no enemy reached the house";
  EXPECT_EQ(gm().myInfo.stage, 2);
}

// A panel freezes the wave: nobody new comes, nobody walks, but the distance walked keeps
// counting; the wave goes on where it stopped when the panel closes.
TEST_F(StageLoopTest, FrozenPlayHoldsTheWaveAndTheWalkers) {
  StartWith(Player(12));
  while (ActiveEnemies() < 3) Frames(1);
  float third = Now();
  Enemy* first = gm().enemies[0];
  ww::Vec3 at = first->gameObject->position();
  float walked = first->moveDistance;
  gm().isStop = true;
  Seconds(2);
  EXPECT_EQ(ActiveEnemies(), 3);
  EXPECT_EQ(first->gameObject->position(), at);
  EXPECT_NEAR(first->moveDistance - walked, 3 * 2, 0.1f);
  gm().isStop = false;
  while (ActiveEnemies() < 4) Frames(1);
  EXPECT_NEAR(Now() - third, 2 + 0.5f, 2 * kFrame) << "the half-second tick resumes, not restarts";
  EXPECT_NE(first->gameObject->position(), at);
}

// Hit points at spawn: a boss stage brings only enemies[20]; the retry's booster takes 30 %
// off (once) and every rebirth multiplies, 5 per rebirth for the boss, 4 for the others.
TEST_F(StageLoopTest, SpawnHitPointsByBoosterAndRebirth) {
  struct Case {
    int stage;
    bool booster;
    int rebirths;
    int index;  // the enemy spawned first
    long maxHp;
  };
  const Case cases[] = {
      {10, false, 0, 20, 200}, {10, true, 0, 20, 140}, {10, false, 2, 20, 2000},
      {10, true, 2, 20, 1400}, {12, false, 0, 0, 20},  {12, false, 3, 0, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " booster " << c.booster << " rebirths " << c.rebirths);
    MyInfo m = Player(c.stage);
    m.rebirthCnt = c.rebirths;
    m.enemyHpstr = "20";
    m.bossHpstr = "200";
    StartWith(m);
    gm().isHpBooster = c.booster;
    for (int i = 0; i < 60 * 5 && ActiveEnemies() == 0; ++i) Frames(1);
    Enemy* e = gm().enemies[size_t(c.index)];
    ASSERT_TRUE(e->gameObject->activeSelf());
    EXPECT_EQ(e->maxHp, ww::BigInteger(c.maxHp));
    EXPECT_EQ(e->curHp, e->maxHp);
    EXPECT_FALSE(gm().isHpBooster);
    EXPECT_EQ(gm().isBossStage, c.stage % 5 == 0);
    if (c.stage % 5 == 0) {
      Seconds(3);
      EXPECT_EQ(ActiveEnemies(), 1) << "a boss comes alone";
      EXPECT_EQ(gm().aliveEnemies, std::vector<Enemy*>{gm().enemies[20]});
    }
  }
}

// The events of a stage's start before the first rebirth: wave sizes, and a new element's
// cat joining the squad (with its panel) only the first time.
TEST_F(StageLoopTest, StageEventsSetTheWaveAndBringNewCatsOnce) {
  QuietAt(12);
  struct Step {
    int stage;
    int enemyCnt;
  };
  gm().enemyCnt = 8;
  for (Step s : {Step{5, 8}, Step{4, 15}, Step{6, 15}, Step{3, 12}, Step{21, 20}, Step{22, 20}}) {
    gm().StageEvent(s.stage);
    EXPECT_EQ(gm().enemyCnt, s.enemyCnt) << "stage " << s.stage;
    gm().newCatPanel->gameObject->SetActive(false);
  }
  gm().myInfo.selectCats = {0};
  const int copies = gm().GetCardData(4)->curCnt;
  gm().StageEvent(3);
  EXPECT_TRUE(gm().newCatPanel->gameObject->activeSelf());
  EXPECT_EQ(gm().newCatPanel->id, 4);
  gm().newCatPanel->gameObject->SetActive(false);
  gm().StageEvent(3);
  EXPECT_FALSE(gm().newCatPanel->gameObject->activeSelf()) << "the second pass finds card 4 in the squad";
  EXPECT_EQ(std::count(gm().myInfo.selectCats.begin(), gm().myInfo.selectCats.end(), 4), 1);
  EXPECT_EQ(gm().GetCardData(4)->curCnt, copies + 1);

  // Stage 201 unlocks the electric cats once: a copy from the event and one from the panel.
  const int electric = gm().GetCardData(16)->curCnt;
  gm().StageEvent(201);
  gm().newCatPanel->gameObject->SetActive(false);
  gm().StageEvent(201);
  EXPECT_EQ(gm().myInfo.tutorial, 20);
  EXPECT_EQ(gm().myInfo.unlockedTypeCnt, 5);
  EXPECT_EQ(gm().GetCardData(16)->curCnt, electric + 2);
  EXPECT_EQ(Saved().tutorial, 20);
}

// The order the electric chain walks: furthest along first, ties in spawning order, only
// enemies still on the path.
TEST_F(StageLoopTest, SortedEnemiesFurthestFirstTiesInSpawnOrder) {
  QuietAt(12);
  Enemy* a = SpawnAt(0, 0, 100, {0, 0, 0});
  Enemy* b = SpawnAt(1, 0, 100, {1, 0, 0});
  Enemy* c = SpawnAt(2, 0, 100, {2, 0, 0});
  Enemy* gone = SpawnAt(3, 0, 100, {3, 0, 0});
  a->moveDistance = 2;
  b->moveDistance = 5;
  c->moveDistance = 5;
  gone->moveDistance = 9;
  gone->gameObject->SetActive(false);
  gm().aliveEnemies = {a, b, c, gone};  // listed, but off the path
  gm().SortEnemies();
  EXPECT_EQ(gm().sortEnemies, (std::vector<Enemy*>{b, c, a}));

  // A whole wave listed in a scrambled order with many equal distances, sorted again and
  // again as frames do.
  std::vector<Enemy*> wave;
  for (int i = 0; i < 21; ++i) wave.push_back(gm().enemies.at(size_t(i)));
  for (Enemy* e : wave) e->gameObject->SetActive(true);
  std::mt19937 rng(3);
  for (int round = 0; round < 20; ++round) {
    std::shuffle(wave.begin(), wave.end(), rng);
    for (Enemy* e : wave) e->moveDistance = float(rng() % 4);
    gm().aliveEnemies = wave;
    std::vector<Enemy*> expected = wave;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Enemy* x, const Enemy* y) { return x->moveDistance > y->moveDistance; });
    gm().SortEnemies();
    EXPECT_EQ(gm().sortEnemies, expected) << "round " << round;
  }
}

// The banner pops from a fifth of its size, holds a second of real time and fades; in
// languages other than English and Korean it is not shown at all.
TEST_F(StageLoopTest, BannerPopsHoldsAndFadesOnlyInEnglishAndKorean) {
  QuietAt(12);
  ww::GameObject* banner = gm().bigText->gameObject;
  auto* group = banner->GetComponent<ww::CanvasGroup>();
  gm().BigTextProc("Stage 99");
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_FLOAT_EQ(banner->transform.localScale().x, 0.2f);
  EXPECT_EQ(gm().bigText->text, "Stage 99");
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(banner->transform.localScale().x, 1);
  Seconds(0.9f);  // 1.15 s in: the pop and most of the hold
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha, 1);
  Seconds(0.55f);
  EXPECT_LT(group->alpha, 0.9f);
  Seconds(0.85f);
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha, 1) << "ready for the next stage";

  TextManager::Instance->LoadText(Language::Japanese);
  gm().BigTextProc("Stage 100");
  EXPECT_FALSE(banner->activeSelf());
}

}  // namespace
