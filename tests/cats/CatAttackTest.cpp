// The attack timer (its period, wind's bonus, the tower boost), the shot and the bullet's
// flight and contact.
#include "CatTestRig.h"

namespace {

// Seconds from the timer's start to each of the first `n` attack triggers.
std::vector<float> TriggerTimes(CatTestRig& rig, Cat* cat, int n, float limit = 10) {
  std::vector<float> out;
  float t = 0;
  int seen = cat->anim->triggerCount("Attack");
  while (int(out.size()) < n && t < limit) {
    rig.Frames(1);
    t += CatTestRig::kFrame;
    int now = cat->anim->triggerCount("Attack");
    if (now != seen) out.push_back(t);
    seen = now;
  }
  return out;
}

struct PeriodCase {
  int id;
  float attackSpeed, skillValue;
  bool boost;
  float period;
};

TEST(CatAttack, PeriodFromSpeedWindBonusAndTowerBoost) {
  const PeriodCase cases[] = {
      {0, 0.6f, 1.5f, false, 1 / 0.6f},  // fire: its splash radius is no speed
      {0, 0.6f, 1.5f, true, 0.5f / 0.6f},       {12, 0.95f, 0.095f, false, 1 / 1.045f},  // wind adds its skill value
      {15, 0.95f, 0.095f, true, 0.5f / 1.045f}, {16, 1.25f, 3, false, 0.8f},  // electric: chain length is no speed
  };
  for (const auto& c : cases) {
    CatTestRig rig;
    rig.gm->speedBoost = c.boost;
    Cat* cat = rig.MakeCat(c.id);
    cat->attackSpeed = c.attackSpeed;
    cat->skillValue = c.skillValue;
    cat->range = 3;
    rig.AddEnemy({1, 0, 0});
    cat->SetFieldSlot();
    auto times = TriggerTimes(rig, cat, 3);
    ASSERT_EQ(times.size(), 3u) << "cat " << c.id;
    // The first attack comes one whole period after the start, then one per period.
    EXPECT_NEAR(times[0], c.period, 1.5f * CatTestRig::kFrame) << "cat " << c.id;
    EXPECT_NEAR(times[2] - times[0], 2 * c.period, 2 * CatTestRig::kFrame) << "cat " << c.id;
  }
}

TEST(CatAttack, PeriodIsFixedWhenTheTimerStarts) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(0);
  cat->attackSpeed = 1;
  cat->range = 3;
  rig.AddEnemy({1, 0, 0});
  cat->SetFieldSlot();
  rig.gm->speedBoost = true;
  auto slow = TriggerTimes(rig, cat, 2);
  ASSERT_EQ(slow.size(), 2u);
  EXPECT_NEAR(slow[1] - slow[0], 1, 2 * CatTestRig::kFrame);

  // The boost reaches a cat when its timer is started again.
  cat->SetFieldSlot();  // already running: nothing changes
  cat->SetMakeSlot();
  cat->SetFieldSlot();
  auto fast = TriggerTimes(rig, cat, 2);
  ASSERT_EQ(fast.size(), 2u);
  EXPECT_NEAR(fast[1] - fast[0], 0.5f, 2 * CatTestRig::kFrame);
}

TEST(CatAttack, NoEnemyInReachNoTrigger) {
  CatTestRig rig;
  Cat* cat = rig.FieldCat(0);
  cat->range = 2;
  rig.AddEnemy({4, 0, 0});
  rig.Seconds(5);
  EXPECT_EQ(cat->anim->triggerCount("Attack"), 0);
}

TEST(CatAttack, OneBulletPerShotAndNoneWhenAllAreFlying) {
  CatTestRig rig;
  Cat* cat = rig.FieldCat(0);
  cat->range = 3;
  auto flying = [&] {
    int n = 0;
    for (auto* b : cat->bullets) n += b->gameObject->activeSelf();
    return n;
  };
  cat->Attack();  // no target yet
  EXPECT_EQ(flying(), 0);

  Enemy* e = rig.AddEnemy({2, 0, 0});
  rig.Frames(1);
  ASSERT_EQ(cat->target, e);
  const size_t count = cat->bullets.size();
  ASSERT_GE(count, 1u);
  for (size_t i = 0; i < count; ++i) {
    cat->Attack();
    EXPECT_EQ(flying(), int(i + 1));
    EXPECT_EQ(cat->bullets[i]->enemy, e) << "bullets are taken in list order";
  }
  cat->Attack();
  EXPECT_EQ(flying(), int(count));
  EXPECT_EQ(rig.Heard("Attack"), int(count));
}

struct HitCase {
  int id;
  const char* sound;
};

TEST(CatAttack, BulletFliesToItsEnemyAndHitsWithTheElementSound) {
  const HitCase cases[] = {{0, "Fire"}, {3, "Fire2"}, {9, "Ice"}, {13, "Wind"}, {19, "Electric2"}, {23, "Dark2"}};
  for (const auto& c : cases) {
    CatTestRig rig;
    Cat* cat = rig.FieldCat(c.id);
    cat->range = 4;
    // No splash, chain or kill chance (a dark value below every draw): only the hit itself.
    cat->skillValue = c.id >= 20 ? -1.f : 0.f;
    Enemy* e = rig.AddEnemy({3, 0, 0}, 1000, /*type=*/0);
    rig.Frames(1);
    cat->Attack();
    Bullet* b = cat->bullets[0];
    EXPECT_EQ(b->gameObject->parent(), rig.gm->bulletView) << "flies apart from its cat";
    EXPECT_NEAR(ww::Distance2D(b->gameObject->position(), cat->shotPos->position()), 0, 1e-4);
    // 3 units at 12 per second: a quarter of a second, give or take a frame.
    rig.Seconds(0.2f);
    EXPECT_TRUE(b->gameObject->activeSelf()) << c.id;
    EXPECT_EQ(CatTestRig::Hp(e), 1000) << c.id;
    rig.Seconds(0.1f);
    EXPECT_FALSE(b->gameObject->activeSelf()) << c.id;
    EXPECT_EQ(b->enemy, nullptr);
    ww::BigInteger expected = ww::BigInteger(1000) - cat->damage;
    EXPECT_EQ(e->curHp, expected) << c.id;
    EXPECT_EQ(rig.Heard(c.sound), 1) << c.id;
  }
}

TEST(CatAttack, BulletPassesThroughOtherEnemies) {
  CatTestRig rig;
  Cat* cat = rig.FieldCat(0);
  cat->range = 4;
  cat->skillValue = 0;
  Enemy* far = rig.AddEnemy({3, 0, 0}, 1000);
  rig.Frames(1);
  cat->Attack();
  Enemy* between = rig.AddEnemy({1.5f, 0, 0}, 1000);
  rig.Seconds(0.5f);
  EXPECT_EQ(CatTestRig::Hp(between), 1000);
  EXPECT_LT(CatTestRig::Hp(far), 1000);
}

TEST(CatAttack, BulletWhoseEnemyVanishesDealsNothing) {
  CatTestRig rig;
  Cat* cat = rig.FieldCat(0);
  cat->range = 4;
  Enemy* e = rig.AddEnemy({3, 0, 0}, 1000);
  rig.Frames(1);
  cat->Attack();
  rig.Frames(3);
  e->gameObject->SetActive(false);
  rig.Frames(1);
  EXPECT_FALSE(cat->bullets[0]->gameObject->activeSelf());
  e->gameObject->SetActive(true);  // back with full hit points, untouched by the old shot
  rig.Seconds(0.5f);
  EXPECT_EQ(CatTestRig::Hp(e), 1000);
  EXPECT_EQ(rig.Heard("Fire"), 0);
}

TEST(CatAttack, AttackClipFiresOnceAtItsShotMoment) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(0);
  cat->attackSpeed = 1;
  cat->range = 4;
  rig.AddEnemy({3.5f, 0, 0}, 100000);
  cat->SetFieldSlot();
  rig.Seconds(1.05f);  // the trigger has fired; the shot leaves a little into the clip
  ASSERT_EQ(cat->anim->triggerCount("Attack"), 1);
  EXPECT_EQ(rig.Heard("Attack"), 0);
  rig.Seconds(0.2f);
  EXPECT_EQ(rig.Heard("Attack"), 1);
  rig.Seconds(0.5f);
  EXPECT_EQ(cat->anim->triggerCount("Idle"), 1) << "the clip ends back at rest";

  // A cat taken off the field mid-clip does not shoot.
  rig.Seconds(0.27f);  // the next trigger came at 2 s
  int shots = rig.Heard("Attack");
  ASSERT_EQ(cat->anim->triggerCount("Attack"), 2);
  cat->SetMakeSlot();
  rig.Seconds(0.5f);
  EXPECT_EQ(rig.Heard("Attack"), shots);
}

}  // namespace
