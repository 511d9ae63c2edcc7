// The element bosses' skills on the real board: when each fires, how long the boss stands
// or dashes, and what it does to the enemies and cats around it.
#include <algorithm>

#include "StageClearRig.h"

namespace {

class BossSkillTest : public ResultTest {
 protected:
  // A quiet board at a normal stage, the loop held, `cats` grade-3 fire cats on the field.
  void Board(int cats = 0) {
    StartWith(Player(24));
    HoldStageLoop();
    for (int i = 0; i < cats; ++i) PlaceCat(size_t(i), 0, 3);
  }
};

TEST_F(BossSkillTest, EachElementCastsOnItsIntervalAndThenWalksOnAtItsSpeed) {
  struct Case {
    const char* name;
    int type;
    float interval;
    float castSpeed;     // while the skill holds the boss
    float holdFor;       // seconds until the speed is back
    float walkingSpeed;  // before and after
  };
  const Case cases[] = {
      {"fire heals", 1, 8, 0, 1, 3},        {"poison calls up", 2, 8, 0, 1.5f, 3},  {"ice locks", 3, 8, 0, 1.5f, 3},
      {"wind only runs", 4, 8, 4, 1.5f, 4}, {"electric dashes", 5, 7, 30, 0.2f, 3}, {"dark curses", 6, 10, 0, 1.5f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board(1);
    Enemy* boss = SpawnBoss(c.type);
    boss->curHp = boss->maxHp / ww::BigInteger(2);  // low enough for the fire boss to heal
    EXPECT_FLOAT_EQ(boss->moveSpeed, c.walkingSpeed);
    Seconds(c.interval - 0.1f);
    EXPECT_FLOAT_EQ(boss->moveSpeed, c.walkingSpeed) << "the first cast comes one interval in";
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(boss->moveSpeed, c.castSpeed);
    Seconds(c.holdFor - 0.12f);
    EXPECT_FLOAT_EQ(boss->moveSpeed, c.castSpeed);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(boss->moveSpeed, c.walkingSpeed);
  }
}

// Skills whose hold is a fraction of a second: the hold is as many frames as its time, to
// the frame (a dash one frame short covers a tenth less road).
TEST_F(BossSkillTest, ShortHoldsLastTheirTimeToTheFrame) {
  struct Case {
    const char* name;
    int type;
    float interval;
    float castSpeed;
    int frames;
  };
  for (const Case& c : {Case{"electric dash, 0.2 s", 5, 7, 30, 12}, Case{"fire heal, 1 s", 1, 8, 0, 60}}) {
    SCOPED_TRACE(c.name);
    Board(1);
    Enemy* boss = SpawnBoss(c.type);
    boss->curHp = boss->maxHp / ww::BigInteger(2);
    Seconds(c.interval - 0.5f);
    int held = 0;
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      held += boss->moveSpeed == c.castSpeed;
    }
    EXPECT_EQ(held, c.frames);
  }
}

TEST_F(BossSkillTest, FireBossHealsATenthOnlyBelowNinetyPercent) {
  struct Case {
    int percent;
    int healedPercent;
    float speedWhileCasting;
  };
  for (const Case& c : {Case{95, 95, 3}, Case{90, 90, 3}, Case{50, 60, 0}}) {
    SCOPED_TRACE(c.percent);
    Board();
    Enemy* boss = SpawnBoss(1, 1000);
    boss->curHp = ww::BigInteger(c.percent * 10);
    Seconds(8.1f);
    EXPECT_FLOAT_EQ(boss->moveSpeed, c.speedWhileCasting);
    EXPECT_EQ(boss->curHp, ww::BigInteger(c.percent * 10)) << "the heal waits half a second";
    Seconds(0.5f);
    EXPECT_EQ(boss->curHp, ww::BigInteger(c.healedPercent * 10));
    if (c.healedPercent != c.percent) { EXPECT_NEAR(boss->enemyImage->fillAmount, c.healedPercent / 100.f, 0.001f); }
  }
}

TEST_F(BossSkillTest, PoisonBossCallsUpTwoEnemiesAtItsPlaceWithItsHitPointsThen) {
  Board();
  Enemy* boss = SpawnBoss(2, 10000);
  boss->curPos = 2;
  Seconds(8.1f);
  EXPECT_EQ(ActiveNormals(), 0);
  Seconds(0.45f);
  ASSERT_EQ(ActiveNormals(), 1);
  Enemy* first = gm().enemies[0];
  EXPECT_EQ(first->type, 2);
  EXPECT_EQ(first->maxHp, ww::BigInteger(1500));
  EXPECT_EQ(first->curPos, 2) << "it walks on towards the boss's next waypoint";
  // Called up at the boss a moment ago, and walking since.
  EXPECT_LT((first->gameObject->position() - boss->gameObject->position()).Length(), 0.35f);
  EXPECT_NE(std::find(gm().aliveEnemies.begin(), gm().aliveEnemies.end(), first), gm().aliveEnemies.end());

  boss->curHp = ww::BigInteger(2000);  // the second takes the boss's hit points of that moment
  Seconds(0.5f);
  ASSERT_EQ(ActiveNormals(), 2);
  EXPECT_EQ(gm().enemies[1]->maxHp, ww::BigInteger(300));
}

TEST_F(BossSkillTest, PoisonBossCallsUpNobodyWhenEveryEnemyIsOut) {
  Board();
  gm().enemyType = 0;
  for (int i = 0; i < 20; ++i) {
    Enemy* e = gm().enemies[size_t(i)];
    e->maxHp = ww::BigInteger(100);
    gm().aliveEnemies.push_back(e);
    e->gameObject->SetActive(true);
    e->moveflag = false;
  }
  SpawnBoss(2);
  size_t alive = gm().aliveEnemies.size();
  Seconds(9.6f);
  EXPECT_EQ(ActiveNormals(), 20);
  EXPECT_EQ(gm().aliveEnemies.size(), alive);
}

TEST_F(BossSkillTest, IceBossLocksOneFreeFieldCatNeverTheLiftedOne) {
  for (bool lifted : {false, true}) {
    SCOPED_TRACE(lifted ? "one cat lifted" : "both cats free");
    Board(2);
    std::vector<Cat*> cats = FieldCats();
    ASSERT_EQ(cats.size(), 2u);
    if (lifted) gm().selectCat1 = cats[0];
    SpawnBoss(3);
    Seconds(8.3f);
    EXPECT_EQ(cats[0]->isLock + cats[1]->isLock, 0) << "the lock lands half a second into the cast";
    Seconds(0.3f);
    int locked = 0;
    for (Cat* c : cats)
      if (c->isLock) {
        ++locked;
        ASSERT_NE(c->silenceObj, nullptr);
        EXPECT_TRUE(c->silenceObj->activeSelf());
        EXPECT_TRUE(c->anim->GetBool("Lock"));
      }
    EXPECT_EQ(locked, 1);
    if (lifted) { EXPECT_FALSE(cats[0]->isLock); }
    gm().selectCat1 = nullptr;
  }
}

TEST_F(BossSkillTest, IceBossWithNoFreeCatNeitherLocksNorStops) {
  Board();
  Enemy* boss = SpawnBoss(3);
  Seconds(8.3f);
  EXPECT_FLOAT_EQ(boss->moveSpeed, 3);
}

TEST_F(BossSkillTest, IceBossFallingReleasesEveryLockedCatAtOnce) {
  Board(3);
  Enemy* boss = SpawnBoss(3);
  Seconds(16.7f);  // two casts
  std::vector<ww::GameObject*> marks;
  for (Cat* c : FieldCats())
    if (c->isLock) marks.push_back(c->silenceObj);
  ASSERT_EQ(marks.size(), 2u);

  boss->curHp = ww::BigInteger(1);
  boss->TakeDamage(0, ww::BigInteger(100), 1);
  ASSERT_FALSE(boss->gameObject->activeSelf());
  for (Cat* c : FieldCats()) {
    EXPECT_FALSE(c->isLock);
    EXPECT_EQ(c->silenceObj, nullptr);
    EXPECT_FALSE(c->anim->GetBool("Lock"));
  }
  for (ww::GameObject* m : marks) EXPECT_FALSE(m->activeSelf());
}

TEST_F(BossSkillTest, DarkBossLowersAFieldCatEvenIfItFallsWhileCasting) {
  for (bool bossFalls : {false, true}) {
    SCOPED_TRACE(bossFalls ? "boss gone before the curse lands" : "boss alive");
    Board(1);
    Cat* cat = FieldCats().at(0);
    Enemy* boss = SpawnBoss(6);
    Seconds(10.1f);
    EXPECT_EQ(cat->grade, 3);
    if (bossFalls) boss->gameObject->SetActive(false);
    Seconds(0.5f);
    EXPECT_EQ(cat->grade, 2);
  }
}

TEST_F(BossSkillTest, DarkBossWithNoCatOnTheFieldDoesNothing) {
  Board();
  SpawnBoss(6);
  Seconds(10.7f);
  EXPECT_TRUE(FieldCats().empty());
  EXPECT_TRUE(Boss()->gameObject->activeSelf());
}

}  // namespace
