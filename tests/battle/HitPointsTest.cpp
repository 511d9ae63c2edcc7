// The hit-point model: growth at every clear (none while a lost boss waits) and the hit
// points an enemy and a boss spawn with.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/Scene.h"

namespace {

ww::BigInteger Big(const char* digits) {
  ww::BigInteger v;
  EXPECT_TRUE(ww::BigInteger::Parse(digits, v)) << digits;
  return v;
}

// A controller that never starts: the model needs only its numbers.
struct Controller {
  ww::Scene scene;
  GameManager* gm;
  Controller() {
    auto* o = scene.CreateObject("GameManager");
    o->SetActive(false);
    gm = o->AddComponent<GameManager>();
    gm->hpIncrease = {112, 100, 115, 100};
  }
};

TEST(HitPoints, GrowAtEveryClearButNotWhileALostBossWaits) {
  struct Case {
    const char* enemy;
    const char* boss;
    int bossFail;
    const char* enemyAfter;
    const char* bossAfter;
  };
  const Case cases[] = {
      {"20", "200", 0, "22", "230"},  // truncated: 22.4, 230
      {"22", "230", 0, "24", "264"},  // 24.64, 264.5
      {"20", "200", 1, "20", "200"},
      // Far past 64 bits the growth stays exact.
      {"100000000000000000000000000000", "7", 0, "112000000000000000000000000000", "8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.enemy << " / " << c.boss << " bossFail " << c.bossFail);
    Controller k;
    k.gm->enemyHp = Big(c.enemy);
    k.gm->bossHp = Big(c.boss);
    k.gm->myInfo.bossFail = c.bossFail;
    k.gm->GrowHitPoints();
    EXPECT_EQ(k.gm->enemyHp, Big(c.enemyAfter));
    EXPECT_EQ(k.gm->bossHp, Big(c.bossAfter));
    EXPECT_EQ(k.gm->myInfo.enemyHpstr, c.enemyAfter);
    EXPECT_EQ(k.gm->myInfo.bossHpstr, c.bossAfter);
  }
}

TEST(HitPoints, AtSpawnByRebirthAndTheRetryBooster) {
  struct Case {
    int rebirths;
    bool booster;
    long enemy;
    long boss;
  };
  // enemyHp 25, bossHp 333: the booster multiplies before it divides (333 * 7 / 10 = 233).
  for (Case c :
       {Case{0, false, 25, 333}, Case{0, true, 25, 233}, Case{1, false, 100, 1665}, Case{3, true, 300, 3495}}) {
    SCOPED_TRACE(testing::Message() << "rebirths " << c.rebirths << " booster " << c.booster);
    Controller k;
    k.gm->enemyHp = ww::BigInteger(25);
    k.gm->bossHp = ww::BigInteger(333);
    k.gm->myInfo.rebirthCnt = c.rebirths;
    k.gm->isHpBooster = c.booster;
    EXPECT_EQ(k.gm->EnemySpawnHp(), ww::BigInteger(c.enemy));
    EXPECT_EQ(k.gm->BossSpawnHp(), ww::BigInteger(c.boss));
    EXPECT_FALSE(k.gm->isHpBooster) << "the booster is spent by one boss";
    EXPECT_EQ(k.gm->BossSpawnHp(), ww::BigInteger(c.rebirths ? 333 * 5 * c.rebirths : 333));
  }
}

}  // namespace
