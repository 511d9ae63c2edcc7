// The six element skills, called as a projectile hit calls them, on enemies standing still.
#include "CatTestRig.h"
#include "cats/Effect.h"

namespace {

// Reads only the movement flag, so the ice test uses it for a freeze as well.
bool Stunned(const Enemy* e) { return !e->moveflag; }
// A set handle is not enough: the routine behind it must still be running.
bool Poisoned(CatTestRig& rig, const Enemy* e) {
  return e->poisonRoutine && rig.scene.routines().IsRunning(e->poisonRoutine);
}

struct FireCase {
  int id;
  bool hitStunned;  // the enemy that was hit
};

// Skill is called without a bullet, so the direct hit's damage is absent and only the splash
// shows. The neighbour at 1.2 is inside even the smallest radius, 1.5; the far one at 3.5 is
// outside the largest, 2.7, even with its 0.35 collider radius added.
TEST(SkillElement, FireSplashesNeighboursAndEpicsStunAll) {
  const FireCase cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (const auto& c : cases) {
    CatTestRig rig;
    Cat* cat = rig.MakeCat(c.id);  // splash radius 1.5 .. 2.7
    Enemy* hit = rig.AddEnemy({0, 0, 0}, 1000);
    Enemy* near = rig.AddEnemy({1.2f, 0, 0}, 1000);
    Enemy* far = rig.AddEnemy({3.5f, 0, 0}, 1000);
    cat->Skill(hit);
    EXPECT_EQ(CatTestRig::Hp(hit), 1000) << "the splash spares its centre, cat " << c.id;
    EXPECT_EQ(near->curHp, ww::BigInteger(1000) - cat->damage) << c.id;
    EXPECT_EQ(CatTestRig::Hp(far), 1000) << c.id;
    EXPECT_EQ(Stunned(hit), c.hitStunned) << c.id;
    EXPECT_EQ(Stunned(near), c.hitStunned) << c.id;
    EXPECT_FALSE(Stunned(far)) << c.id;
  }
}

TEST(SkillElement, PoisonOnTheHitAndSplashedOntoNeighboursByEpics) {
  const struct {
    int id;
    bool spreads;
  } cases[] = {{4, false}, {5, false}, {6, true}, {7, true}};
  for (const auto& c : cases) {
    CatTestRig rig;
    Cat* cat = rig.MakeCat(c.id);
    Enemy* hit = rig.AddEnemy({0, 0, 0}, 1000);
    Enemy* near = rig.AddEnemy({1, 0, 0}, 1000);
    cat->Skill(hit);
    EXPECT_TRUE(Poisoned(rig, hit)) << c.id;
    EXPECT_EQ(Poisoned(rig, near), c.spreads) << c.id;
    // No frame runs between Skill and this check, so the loss is what the skill takes at once: one
    // full hit where the poison spreads, nothing where it does not.
    ww::BigInteger splash = c.spreads ? cat->damage : ww::BigInteger(0);
    EXPECT_EQ(near->curHp, ww::BigInteger(1000) - splash) << c.id;
    // The poison effects ride on their enemies.
    EXPECT_EQ(rig.ActiveIn("poisonEffect").size(), c.spreads ? 2u : 1u) << c.id;
  }
}

TEST(SkillElement, IceFreezesThenEpicsSlowAfterTheThaw) {
  const struct {
    int id;
    float freeze, slowFraction, slowTime;  // slowTime 0: no slow
  } cases[] = {{8, 0.5f, 0, 0}, {10, 0.8f, 0.25f, 1}, {11, 1.0f, 0.4f, 2}};
  for (const auto& c : cases) {
    CatTestRig rig;
    Cat* cat = rig.MakeCat(c.id);
    Enemy* e = rig.AddEnemy({0, 0, 0});
    cat->Skill(e);
    EXPECT_TRUE(Stunned(e)) << c.id;
    // The freeze works through the flag alone; the speed stays at 3 until the slow sets in.
    EXPECT_FLOAT_EQ(e->moveSpeed, 3);
    // The two waits look 0.05 s before and 0.05 s after the thaw: for cat 8 at 0.45 s and 0.55 s
    // around a freeze of 0.5 s.
    rig.Seconds(c.freeze - 0.05f);
    EXPECT_TRUE(Stunned(e)) << c.id;
    rig.Seconds(0.1f);
    EXPECT_FALSE(Stunned(e)) << c.id;
    // From a speed of 3, cat 10 slows to 3 - 3 × 0.25 = 2.25 and cat 11 to 3 - 3 × 0.4 = 1.8.
    float slowed = c.slowTime > 0 ? 3 - 3 * c.slowFraction : 3;
    EXPECT_NEAR(e->moveSpeed, slowed, 1e-4) << c.id;
    if (c.slowTime == 0) continue;
    // The slow has already run for about 0.05 s, so this wait stops about 0.05 s short of its end
    // and the next goes about 0.1 s past it.
    rig.Seconds(c.slowTime - 0.1f);
    EXPECT_NEAR(e->moveSpeed, slowed, 1e-4) << c.id;
    rig.Seconds(0.15f);
    EXPECT_FLOAT_EQ(e->moveSpeed, 3) << c.id;
  }
}

TEST(SkillElement, IceSlowSkipsAnEnemyGoneWhenTheFreezeEnds) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(11);
  Enemy* e = rig.AddEnemy({0, 0, 0});
  cat->Skill(e);
  // Switched off while still frozen; the wait of 1.2 s then outlasts cat 11's freeze of 1 s.
  e->gameObject->SetActive(false);
  rig.Seconds(1.2f);  // the delayed slow came and found nobody
  e->gameObject->SetActive(true);
  rig.Frames(1);
  EXPECT_FLOAT_EQ(e->moveSpeed, 3);
  EXPECT_FALSE(e->slowRoutine && rig.scene.routines().IsRunning(e->slowRoutine));
}

TEST(SkillElement, WindExtraGustOnlyForEpicsAtTheirChance) {
  const struct {
    int id;
    float chance;  // skillValue2, per mille
    // Bounds around the expected count: 100 per mille of 1000 hits is 100 gusts, allowed 70 to
    // 130; 200 per mille is 200, allowed 160 to 240.
    int minGusts, maxGusts;
  } cases[] = {{12, 500, 0, 0}, {13, 500, 0, 0}, {14, 100, 70, 130}, {15, 200, 160, 240}};
  for (const auto& c : cases) {
    // The cat's id seeds the scene's random generator, so draws from it repeat from run to run.
    CatTestRig rig(c.id);
    Cat* cat = rig.MakeCat(c.id);
    cat->skillValue2 = c.chance;  // rarities 0 and 1 ignore it, whatever it is
    Enemy* e = rig.AddEnemy({0, 0, 0}, 2000000000);
    const int hits = 1000;
    for (int i = 0; i < hits; ++i) cat->Skill(e);
    EXPECT_EQ(CatTestRig::Hp(e), 2000000000) << "the gust comes later, cat " << c.id;
    rig.Seconds(0.25f);
    ww::BigInteger lost = ww::BigInteger(2000000000) - e->curHp;
    // Counting gusts by division holds because the enemy has type 0, where a gust is not halved,
    // and the remainder is checked below.
    int gusts = int((lost / cat->damage).ToDouble());
    EXPECT_GE(gusts, c.minGusts) << c.id;
    EXPECT_LE(gusts, c.maxGusts) << c.id;
    EXPECT_EQ(lost % cat->damage, ww::BigInteger(0)) << "each gust is one full hit";
  }
}

TEST(SkillElement, WindGustIsHalvedOnAWindEnemyAndSkipsTheDead) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(15, {}, 3);
  cat->skillValue2 = 1000;  // every hit gusts
  Enemy* windy = rig.AddEnemy({0, 0, 0}, 100000, /*type=*/4);
  // AddEnemy writes the type into the controller's one enemyType field before waking the enemy.
  // After this call the field holds 0, yet windy must still count as a wind enemy.
  Enemy* gone = rig.AddEnemy({5, 0, 0}, 100000, /*type=*/0);
  cat->Skill(windy);
  cat->Skill(gone);
  gone->gameObject->SetActive(false);
  // Nothing has landed at 0.1 s and the gust has by 0.25 s, so its delay must lie between the two.
  rig.Seconds(0.1f);
  EXPECT_EQ(CatTestRig::Hp(windy), 100000);
  rig.Seconds(0.15f);
  EXPECT_EQ(windy->curHp, ww::BigInteger(100000) - cat->damage / ww::BigInteger(2));
  gone->gameObject->SetActive(true);
  EXPECT_EQ(CatTestRig::Hp(gone), 100000);
}

struct ChainCase {
  const char* what;
  std::vector<float> xs;  // enemies in queue order, front-most first
  int hitIndex;
  int chainLength;
  std::vector<int> chained;
};

// Each hop is measured from the enemy chained before, not from the one that was hit: in the first
// case the third link is 6 away from the hit but only 2 from its predecessor. A hop must be
// shorter than 3, and the first one too long ends the chain even if later enemies stand close
// together.
TEST(SkillElement, ElectricChainsBackAlongTheQueue) {
  const ChainCase cases[] = {
      {"five 2 apart, chain 3", {0, 2, 4, 6, 8}, 0, 3, {1, 2, 3}},
      {"a 4-unit gap after the first", {0, 4, 6, 8, 10}, 0, 3, {}},
      {"stops at the first long hop", {0, 2, 6, 8}, 0, 3, {1}},
      {"from the middle, never forwards", {0, 2, 4, 6}, 2, 5, {3}},
      {"a hop of exactly 3 breaks", {0, 3}, 0, 2, {}},
  };
  for (const auto& c : cases) {
    CatTestRig rig;
    Cat* cat = rig.MakeCat(16);
    std::vector<Enemy*> queue;
    for (float x : c.xs) queue.push_back(rig.AddEnemy({x, 0, 0}, 1000));
    // The rig's controller is never started, so the test fills the queue itself; the chain follows
    // this order.
    rig.gm->sortEnemies = queue;
    std::vector<Enemy*> want;
    for (int i : c.chained) want.push_back(queue[i]);
    // Electric both deals the damage and returns whom it chained, without the enemy that was hit,
    // so the health loop below expects that one unharmed.
    EXPECT_EQ(rig.gm->Electric(cat, queue[c.hitIndex], c.chainLength), want) << c.what;
    for (size_t i = 0; i < queue.size(); ++i) {
      bool inChain = std::find(want.begin(), want.end(), queue[i]) != want.end();
      ww::BigInteger hp = inChain ? ww::BigInteger(1000) - cat->damage : ww::BigInteger(1000);
      EXPECT_EQ(queue[i]->curHp, hp) << c.what << ", enemy " << i;
    }
  }
}

TEST(SkillElement, ElectricSkillUsesItsChainLengthAndEpicsStun) {
  const struct {
    int id;
    size_t chained;  // chain lengths 2, 3, 4, 5 by card; seven enemies in a row
    bool stuns;
  } cases[] = {{16, 2, false}, {17, 3, false}, {18, 4, true}, {19, 5, true}};
  for (const auto& c : cases) {
    CatTestRig rig;
    Cat* cat = rig.MakeCat(c.id);
    std::vector<Enemy*> queue;
    // Seven leave one over: the longest chain is the hit enemy plus 5 links, indices 0 to 5, so
    // index 6 must stay untouched.
    for (int i = 0; i < 7; ++i) queue.push_back(rig.AddEnemy({float(i), 0, 0}, 1000));
    rig.gm->sortEnemies = queue;
    cat->Skill(queue[0]);
    size_t hurt = 0;
    for (auto* e : queue) hurt += CatTestRig::Hp(e) < 1000;
    EXPECT_EQ(hurt, c.chained) << c.id;
    EXPECT_EQ(Stunned(queue[0]), c.stuns) << c.id;
    // The hit enemy is index 0, so index `chained` is the last link.
    EXPECT_EQ(Stunned(queue[c.chained]), c.stuns) << c.id;
    EXPECT_FALSE(Stunned(queue[6])) << c.id;
  }
}

TEST(SkillElement, ElectricHitOffTheQueueChainsNothing) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(19);
  Enemy* lone = rig.AddEnemy({0, 0, 0}, 1000);
  Enemy* other = rig.AddEnemy({1, 0, 0}, 1000);
  // The neighbour is only 1 away, close enough for a hop, but the hit enemy has no place in the
  // list to chain from.
  rig.gm->sortEnemies = {other};
  cat->Skill(lone);
  EXPECT_EQ(CatTestRig::Hp(other), 1000);
  EXPECT_TRUE(Stunned(lone)) << "still stunned by a legend";
  EXPECT_EQ(rig.ActiveIn("lightEffect").size(), 1u);
}

TEST(SkillElement, DarkKillsByChanceButSparesAHealthyBoss) {
  const struct {
    const char* what;
    int bossId;     // 0 normal, 1 boss
    int hpPercent;  // of its maximum, when hit
    float value;    // skillValue
    bool dies;
  } cases[] = {
      {"normal, certain kill", 0, 100, 999, true},
      {"normal, never (value below every draw)", 0, 100, -1, false},
      {"boss at 60 %", 1, 60, 999, false},
      {"boss at 40 %", 1, 40, 999, true},
  };
  for (const auto& c : cases) {
    CatTestRig rig;
    Cat* cat = rig.MakeCat(20);
    cat->skillValue = c.value;
    Enemy* e = rig.AddEnemy({0, 0, 0}, 1000, 0, c.bossId);
    // Waking fills curHp from the maximum, so the lower value has to be written afterwards. With a
    // maximum of 1000, 60 % is 10 × 60 = 600.
    e->curHp = ww::BigInteger(10 * c.hpPercent);
    cat->Skill(e);
    EXPECT_EQ(!e->gameObject->activeSelf(), c.dies) << c.what;
  }
}

TEST(SkillElement, DarkEpicsSlowForOneOrTwoSeconds) {
  const struct {
    int id;
    float slowTime, fraction;
  } cases[] = {{21, 0, 0}, {22, 1, 0.25f}, {23, 2, 0.4f}};
  for (const auto& c : cases) {
    CatTestRig rig;
    Cat* cat = rig.MakeCat(c.id);
    cat->skillValue = -1;  // no instant kill here
    Enemy* e = rig.AddEnemy({0, 0, 0});
    cat->Skill(e);
    // Unlike the ice slow, this one applies at once: the speed is read before any frame runs.
    EXPECT_NEAR(e->moveSpeed, 3 - 3 * c.fraction, 1e-4) << c.id;
    if (c.slowTime == 0) continue;
    rig.Seconds(c.slowTime - 0.05f);
    EXPECT_NEAR(e->moveSpeed, 3 - 3 * c.fraction, 1e-4) << c.id;
    rig.Seconds(0.1f);
    EXPECT_FLOAT_EQ(e->moveSpeed, 3) << c.id;
  }
}

TEST(SkillElement, EffectsArePlacedOrRideAndGoBackToThePool) {
  const struct {
    int id;
    const char* effect;
    bool follows;
  } cases[] = {{0, "fireEffect", false}, {4, "poisonEffect", true},  {8, "iceEffect", false},
               {12, "windEffect", true}, {16, "lightEffect", false}, {20, "darkEffect", false}};
  for (const auto& c : cases) {
    CatTestRig rig;
    Cat* cat = rig.MakeCat(c.id);
    // Rules out the dark cat's instant kill, so its enemy is still there to be moved below.
    cat->skillValue = c.id == 20 ? -1.f : cat->skillValue;
    Enemy* e = rig.AddEnemy({1, 2, 0});
    cat->Skill(e);
    auto shown = rig.ActiveIn(c.effect);
    ASSERT_EQ(shown.size(), 1u) << c.effect;
    ww::GameObject* fx = shown[0];
    EXPECT_EQ(fx->GetComponent<ww::SpriteRenderer>()->sprite, std::string("sprites/") + c.effect + ".svg");
    EXPECT_NEAR(ww::Distance2D(fx->position(), {1, 2, 0}), 0, 1e-4);
    e->gameObject->SetPosition({1.3f, 2, 0});
    rig.Frames(1);
    // The enemy has moved 0.3 to the right; a placed effect stays behind by that much, a riding
    // one has caught up within the frame.
    float want = c.follows ? 0 : 0.3f;
    EXPECT_NEAR(ww::Distance2D(fx->position(), {1.3f, 2, 0}), want, 1e-4) << c.effect;
    // It plays once, a riding one a little longer, and goes back; the next one placed from
    // the same pool plays the placed length again.
    auto framesShown = [&rig](ww::GameObject* o) {
      // The loop's cap of 200 frames ends it even if the effect never goes back.
      int n = 0;
      while (o->activeSelf() && n < 200) rig.Frames(1), ++n;
      return n;
    };
    // The added 1 is the frame already run for the follow check above.
    EXPECT_NEAR(1 + framesShown(fx), (c.follows ? Effect::kFollowing : Effect::kPlaced) * 60, 1) << c.effect;
    Effect* next = Effect::Place(c.effect, {0, 0, 0});
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(framesShown(next->gameObject), Effect::kPlaced * 60, 1) << c.effect;
  }
}

TEST(SkillElement, RidingEffectEndsWithItsEnemy) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(12);
  Enemy* e = rig.AddEnemy({0, 0, 0});
  cat->Skill(e);
  auto shown = rig.ActiveIn("windEffect");
  ASSERT_EQ(shown.size(), 1u);
  e->gameObject->SetActive(false);
  rig.Frames(1);
  // Checked through the pointer taken earlier, since ActiveIn lists only objects that are still
  // active.
  EXPECT_FALSE(shown[0]->activeSelf());
}

}  // namespace
