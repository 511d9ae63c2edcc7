// Target choice: nearest enemy inside the range, the 0.5 margin that keeps a picked target,
// the 10-unit limit, and what a lock or a stopped game changes.
#include <random>

#include "CatTestRig.h"

namespace {

struct PickCase {
  const char* what;
  float range;
  std::vector<ww::Vec3> enemies;  // created in this order
  int expected;                   // index into enemies, -1 for none
};

TEST(CatTarget, NearestEnemyInsideTheRange) {
  const PickCase cases[] = {
      {"the nearer of two", 3, {{2.5f, 0, 0}, {0, 1.2f, 0}}, 1},
      {"equal distances: first in query order", 3, {{1, 0, 0}, {-1, 0, 0}}, 0},
      {"outside the radius", 2, {{2.6f, 0, 0}}, -1},
      {"inside a huge range but 10 away", 20, {{10, 0, 0}}, -1},
      {"inside a huge range, just under 10", 20, {{9.9f, 0, 0}, {10.5f, 0, 0}}, 0},
  };
  for (const auto& c : cases) {
    CatTestRig rig;
    Cat* cat = rig.MakeCat(0);
    cat->range = c.range;
    std::vector<Enemy*> es;
    for (auto p : c.enemies) es.push_back(rig.AddEnemy(p));
    Enemy* want = c.expected < 0 ? nullptr : es[c.expected];
    EXPECT_EQ(cat->GetCloseEnemy(), want) << c.what;
  }
}

TEST(CatTarget, IgnoresInactiveAndUntaggedObjects) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(0);
  cat->range = 3;
  Enemy* gone = rig.AddEnemy({0.5f, 0, 0});
  gone->gameObject->SetActive(false);
  Enemy* decoy = rig.AddEnemy({0.7f, 0, 0});
  decoy->gameObject->tag = "Untagged";
  Enemy* real = rig.AddEnemy({2, 0, 0});
  EXPECT_EQ(cat->GetCloseEnemy(), real);
}

// The walkers' own search against the engine's circle query it stands in for, over crowds
// with equal distances, walkers that woke in another order than they were made, and
// objects off, untagged, colliders off, walkers switched off and destroyed.
TEST(CatTarget, SearchAnswersWhatTheCircleQueryWould) {
  auto byQuery = [](ww::Scene& s, ww::Vec3 me, float range) {
    Enemy* best = nullptr;
    float bestSq = Cat::kSearchLimitSq;
    for (auto* c : s.physics.OverlapCircleAll(me.xy(), range, ww::Physics::AllLayers, Enemy::kTag)) {
      auto* e = c->gameObject->GetComponent<Enemy>();
      if (!e) continue;
      ww::Vec3 d = e->gameObject->position() - me;
      float sq = d.x * d.x + d.y * d.y + d.z * d.z;
      if (sq < bestSq) bestSq = sq, best = e;
    }
    return best;
  };
  std::mt19937 rng(11);
  int found = 0;
  for (int round = 0; round < 40; ++round) {
    CatTestRig rig;
    std::vector<Enemy*> es;
    std::vector<ww::GameObject*> sleeping;
    for (int i = 0; i < 12; ++i) {
      // Positions on a coarse grid, so equal distances are common.
      ww::Vec3 p{float(int(rng() % 9) - 4) * 0.5f, float(int(rng() % 9) - 4) * 0.5f, 0};
      Enemy* e = rig.AddEnemy(p);
      es.push_back(e);
      switch (rng() % 8) {
        case 0: e->gameObject->SetActive(false); break;
        case 1: e->gameObject->tag = "Untagged"; break;
        case 2: e->gameObject->GetComponent<ww::CircleCollider>()->enabled = false; break;
        case 3: e->enabled = false; break;
        case 4: rig.scene.Destroy(e->gameObject); break;
        default: break;
      }
    }
    // Made before the others but woken after them.
    for (int i = 0; i < 3; ++i) {
      auto* o = rig.scene.CreateObject("late");
      o->SetActive(false);
      o->tag = Enemy::kTag;
      o->transform.SetLocalPosition({0.5f * float(i), 0, 0});
      o->AddComponent<ww::CircleCollider>()->radius = 0.35f;
      o->AddComponent<Enemy>();
      sleeping.push_back(o);
    }
    rig.AddEnemy({0.5f, 0, 0});
    for (auto* o : sleeping) o->SetActive(true);
    rig.Frames(1);
    for (int probe = 0; probe < 10; ++probe) {
      ww::Vec3 me{float(int(rng() % 9) - 4) * 0.5f, float(int(rng() % 9) - 4) * 0.5f, 0};
      float range = 0.5f * float(rng() % 6);
      Enemy* want = byQuery(rig.scene, me, range);
      EXPECT_EQ(Enemy::Closest(rig.scene, me, range, Cat::kSearchLimitSq), want) << "round " << round;
      found += want != nullptr;
    }
  }
  EXPECT_GT(found, 100) << "the crowds should have had walkers in reach";
}

TEST(CatTarget, KeepsItsTargetUpToTheMarginThenSearchesAgain) {
  CatTestRig rig;
  Cat* cat = rig.FieldCat(0);
  cat->range = 2;
  Enemy* first = rig.AddEnemy({1.5f, 0, 0});
  rig.Frames(1);
  ASSERT_EQ(cat->target, first);

  // Exactly range + 0.5 keeps it, although a search would no longer find it.
  first->gameObject->SetPosition({2.5f, 0, 0});
  Enemy* second = rig.AddEnemy({0, -1.8f, 0});
  rig.Frames(1);
  EXPECT_EQ(cat->target, first);

  // Just beyond: the next search picks the other one.
  first->gameObject->SetPosition({2.52f, 0, 0});
  rig.Frames(1);
  EXPECT_EQ(cat->target, second);

  // Nothing left in reach: the target is dropped and the marker hidden.
  second->gameObject->SetActive(false);
  rig.Frames(1);
  EXPECT_EQ(cat->target, nullptr);
  EXPECT_FALSE(cat->aimObj->activeSelf());
}

TEST(CatTarget, AimMarkerTurnsTowardsTheTarget) {
  CatTestRig rig;
  Cat* cat = rig.FieldCat(0, {1, 1, 0});
  cat->range = 3;
  rig.AddEnemy({1, 3, 0});
  rig.Frames(2);
  EXPECT_TRUE(cat->aimObj->activeSelf());
  EXPECT_NEAR(cat->angle, 90, 1e-3);
  EXPECT_NEAR(cat->aimObj->transform.localRotation(), 90, 1e-3);
  EXPECT_NEAR(cat->dir.y, 2, 1e-4);
}

TEST(CatTarget, MakeLookNeitherTargetsNorAttacks) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(0);
  cat->range = 3;
  rig.AddEnemy({1, 0, 0});
  rig.Seconds(3);
  EXPECT_EQ(cat->target, nullptr);
  EXPECT_EQ(cat->anim->triggerCount("Attack"), 0);
}

TEST(CatTarget, LockStopsAimingAndAttacksButNotTheTimer) {
  CatTestRig rig;
  Cat* cat = rig.FieldCat(0);
  cat->range = 3;
  cat->isLock = true;
  rig.AddEnemy({1, 0, 0});
  rig.Seconds(4);
  EXPECT_EQ(cat->target, nullptr);
  EXPECT_FALSE(cat->aimObj->activeSelf());
  EXPECT_EQ(cat->anim->triggerCount("Attack"), 0);
  EXPECT_TRUE(rig.scene.routines().IsRunning(cat->attackRoutine));

  cat->isLock = false;
  rig.Seconds(1 / cat->attackSpeed + 0.05f);
  EXPECT_EQ(cat->anim->triggerCount("Attack"), 1);
}

TEST(CatTarget, StoppedGameKeepsTargetingWithoutAttacking) {
  CatTestRig rig;
  Cat* cat = rig.FieldCat(0);
  cat->range = 3;
  Enemy* e = rig.AddEnemy({1, 0, 0});
  rig.gm->isStop = true;
  rig.Seconds(4);
  EXPECT_EQ(cat->target, e);
  EXPECT_EQ(cat->anim->triggerCount("Attack"), 0);
}

}  // namespace
