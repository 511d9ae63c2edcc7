// What element cats do to an enemy besides the hit: each timed effect's rules as a
// timeline of calls and looks, the instant kill, and the hits around the one struck.
#include <algorithm>
#include <functional>
#include <random>

#include "BattleRig.h"

namespace {

class StatusEffectTest : public BattleTest {};

using Step = std::pair<float, std::function<void(Enemy&)>>;

// Calls and checks share one step type and run in list order. The times must not fall, because the
// runner only waits forward: a step whose time has already passed runs at once.
struct Timeline {
  const char* name;
  int index;  // 20 is the boss
  int type;
  std::vector<Step> steps;  // at seconds after the enemy appears
};

// The value is captured by copy, since the step runs long after this call has returned. An EXPECT
// inside keeps the later steps of the timeline running after a miss.
std::function<void(Enemy&)> Speed(float v) {
  return [v](Enemy& e) { EXPECT_FLOAT_EQ(e.moveSpeed, v); };
}
std::function<void(Enemy&)> Walking(bool v) {
  return [v](Enemy& e) { EXPECT_EQ(e.moveflag, v); };
}
std::function<void(Enemy&)> Hp(long v) {
  return [v](Enemy& e) { EXPECT_EQ(e.curHp, ww::BigInteger(v)); };
}

// Each timeline gets its own quiet board and an enemy of 100 hit points. Checks sit about 0.05 s
// or more to either side of a change, so landing on a frame boundary cannot decide the result.
TEST_F(StatusEffectTest, TimedEffectsFollowTheirRules) {
  // Slows scale the base speed: 3 * (1 - 0.3) = 2.1, and 4 * (1 - 0.5) = 2 for the boss of type 4.
  // Poison splits its amount in whole numbers: 10 gives ticks of 3, so 100 goes 97, 94, 91 and one
  // point is lost. After the swap at 1.5 s, 30 gives ticks of 10 from 97. On type 2, three ticks
  // take 3 in all, which fits a 3 halved and rounded down to 1.
  const Timeline timelines[] = {
      {"a slow is not extended or replaced, and ends at the base speed",
       0,
       0,
       {{0, [](Enemy& e) { e.Slow(1, 0.3f); }},
        {0.1f, Speed(2.1f)},
        {0.5f, [](Enemy& e) { e.Slow(3, 0.9f); }},
        {0.6f, Speed(2.1f)},
        {1.05f, Speed(3)},
        {2, Speed(3)}}},
      {"a slowed wind boss walks at 4 again",
       20,
       4,
       {{0, [](Enemy& e) { e.Slow(1, 0.5f); }}, {0.5f, Speed(2)}, {1.05f, Speed(4)}}},
      {"no second stun within 2.5 s of the first",
       0,
       0,
       {{0, [](Enemy& e) { e.Stunn(1); }},
        {0.5f, Walking(false)},
        {1.05f, Walking(true)},
        {2.0f, [](Enemy& e) { e.Stunn(1); }},
        {2.1f, Walking(true)},
        {2.6f, [](Enemy& e) { e.Stunn(1); }},
        {2.7f, Walking(false)},
        {3.65f, Walking(true)}}},
      {"a long stun can be followed at once",
       0,
       0,
       {{0, [](Enemy& e) { e.Stunn(3); }},
        {2.9f, Walking(false)},
        {3.05f, Walking(true)},
        {3.1f, [](Enemy& e) { e.Stunn(1); }},
        {3.2f, Walking(false)}}},
      {"poison: three ticks of a third, a second apart",
       0,
       0,
       {{0, [](Enemy& e) { e.Poison(ww::BigInteger(10)); }},
        {0.95f, Hp(100)},
        {1.05f, Hp(97)},
        {2.05f, Hp(94)},
        {3.05f, Hp(91)},
        {4.5f, Hp(91)}}},
      {"a new poison replaces the old one's remaining ticks",
       0,
       0,
       {{0, [](Enemy& e) { e.Poison(ww::BigInteger(10)); }},
        {1.05f, Hp(97)},
        {1.5f, [](Enemy& e) { e.Poison(ww::BigInteger(30)); }},
        {2.05f, Hp(97)},
        {2.55f, Hp(87)},
        {3.55f, Hp(77)},
        {4.55f, Hp(67)},
        {5.2f, Hp(67)}}},
      {"poison ticks on a poison enemy are halved",
       0,
       2,
       {{0, [](Enemy& e) { e.Poison(ww::BigInteger(10)); }}, {3.05f, Hp(97)}}},
  };
  for (const Timeline& t : timelines) {
    SCOPED_TRACE(t.name);
    QuietAt(12);
    Enemy* e = Spawn(t.index, t.type, 100);
    // Read after the spawn and before any frame, so a step at 0 acts on an enemy that has not
    // moved yet.
    const float start = Now();
    // Frames run until the step's time is reached. The 1e-4 margin keeps float rounding from
    // adding one frame too many.
    for (const Step& s : t.steps) {
      while (Now() - start < s.first - 1e-4f) Frames(1);
      SCOPED_TRACE(testing::Message() << "at " << s.first << " s");
      s.second(*e);
    }
  }
}

// The first half starts all three effects on an inactive enemy and expects no routine handle to be
// set. The second half switches an enemy off in the middle of a 5 s slow and a 2 s stun, then
// spawns the same index. The checks go through the first pointer, so index 1 has to give the same
// object back.
TEST_F(StatusEffectTest, EffectsNeverStartOnAnEnemyOffThePath) {
  QuietAt(12);
  Enemy* e = Spawn(0, 0, 100);
  e->gameObject->SetActive(false);
  e->Slow(1, 0.5f);
  e->Stunn(1);
  e->Poison(ww::BigInteger(30));
  EXPECT_FALSE(e->slowRoutine || e->stunRoutine || e->poisonRoutine);
  // Reused in a later stage, it starts free of what it had.
  Enemy* again = Spawn(1, 0, 100);
  again->Slow(5, 0.5f);
  again->Stunn(2);
  again->gameObject->SetActive(false);
  Spawn(1, 0, 100);
  EXPECT_FLOAT_EQ(again->moveSpeed, 3);
  EXPECT_TRUE(again->moveflag);
  EXPECT_FALSE(again->slowRoutine || again->stunRoutine);
}

// Runs after every walker's update in a frame, where the marks were just set, and holds
// them against the routines the scheduler has running at that moment.
class MarkReferee : public ww::Behaviour {
 public:
  std::vector<Enemy*> walkers;
  // Each walker can add up to two to wrong per frame, one for each mark. The other counters show
  // that both states came up, since wrong would also stay 0 if no effect ever ran.
  int wrong = 0, slowShown = 0, poisonShown = 0, slowHidden = 0;
  void Update() override {
    auto& r = scene().routines();
    for (Enemy* e : walkers) {
      // A walker off the path shows nothing, so its marks are not judged.
      if (!e->gameObject->activeInHierarchy()) continue;
      // A handle that is set does not prove that its routine is still going, so the scheduler is
      // asked as well.
      bool slowed = e->slowRoutine && r.IsRunning(e->slowRoutine);
      bool poisoned = e->poisonRoutine && r.IsRunning(e->poisonRoutine);
      wrong += e->slowMark->activeSelf() != slowed;
      wrong += e->poisonMark->activeSelf() != poisoned;
      slowShown += slowed;
      slowHidden += !slowed;
      poisonShown += poisoned;
    }
  }
};

TEST_F(StatusEffectTest, MarksShowOnExactlyTheFramesTheirEffectsRun) {
  QuietAt(12);
  auto* referee = scene().CreateObject("referee")->AddComponent<MarkReferee>();
  for (int i = 0; i < 4; ++i) referee->walkers.push_back(Spawn(i, 0, 400));
  // Slows and poisons of all lengths, renewed, cut short by deaths and by a walker taken
  // off the path and put back, started between frames and from routines inside them.
  std::mt19937 rng(7);
  // The fixed seed repeats the same play on every run. Each of the four actions comes up about
  // once in 90 frames, some 33 times in 3000. Slow lengths run from 0 to 39 frames and poison
  // amounts from 0 to 299, so the zero cases are included.
  for (int frame = 0; frame < 3000; ++frame) {
    Enemy* e = referee->walkers[rng() % 4];
    switch (rng() % 90) {
      case 0: e->Slow(float(rng() % 40) / 60.f, 0.3f); break;
      case 1: e->Poison(ww::BigInteger(long(rng() % 300))); break;
      case 2: e->gameObject->SetActive(false); break;
      case 3:
        // The enemy is passed as an argument, not captured: a coroutine copies its parameters into
        // its own frame, while captures would go with the temporary lambda at the end of this
        // statement.
        e->StartRoutine([](Enemy* self) -> ww::Routine {
          co_await ww::WaitSeconds(0.05f);
          self->Slow(0.25f, 0.5f);
          self->Poison(ww::BigInteger(90));
        }(e));
        break;
      default: break;
    }
    // Walkers that died or were switched off return before the frame runs, so the referee goes on
    // having walkers to judge.
    for (int i = 0; i < 4; ++i)
      if (!referee->walkers[size_t(i)]->gameObject->activeSelf()) Spawn(i, 0, 400);
    Frames(1);
  }
  EXPECT_EQ(referee->wrong, 0);
  EXPECT_GT(referee->slowShown, 100) << "the play should have slowed walkers often";
  EXPECT_GT(referee->slowHidden, 100);
  EXPECT_GT(referee->poisonShown, 100);
}

// The limit for the boss is strict: at 50 of 100 it lives, at 40 it dies. The 999 passed in is
// more than any of these hit points, so the boss surviving at 60 shows that Dark is not applied as
// plain damage.
TEST_F(StatusEffectTest, DarkKillsAnEnemyAndABossOnlyBelowHalf) {
  struct Case {
    int index;
    long hpLeft;  // of 100
    bool dies;
  };
  for (Case c : {Case{0, 100, true}, Case{20, 60, false}, Case{20, 50, false}, Case{20, 40, true}}) {
    SCOPED_TRACE(testing::Message() << "enemy " << c.index << " at " << c.hpLeft);
    QuietAt(12);
    Enemy* e = SpawnAt(c.index, 0, 100, {0, 0, 0});
    e->curHp = ww::BigInteger(c.hpLeft);
    e->Dark(999);
    EXPECT_EQ(!e->gameObject->activeSelf(), c.dies);
  }
}

// Around an enemy at the origin: one neighbour within the radius (its collider reaching
// in counts), one beyond it.
TEST_F(StatusEffectTest, AreaHitsSpareTheCentreAndReachOnlyTheRadius) {
  enum Kind { Fire, PoisonSplash, FireStun };
  for (Kind k : {Fire, PoisonSplash, FireStun}) {
    SCOPED_TRACE(int(k));
    QuietAt(12);
    // With a radius of 1.5, the neighbour at 1.7 has its middle 0.2 outside and is still hit
    // through its collider, while the one at 2.3 is 0.8 outside and is spared.
    Enemy* centre = SpawnAt(0, 0, 1000, {0, 0, 0});
    Enemy* near = SpawnAt(1, 0, 1000, {1.7f, 0, 0});
    Enemy* far = SpawnAt(2, 0, 1000, {2.3f, 0, 0});
    for (Enemy* e : {centre, near, far}) e->moveflag = true;  // no frame runs: nobody walks off
    std::vector<Enemy*> listed;
    if (k == Fire) centre->Splash(ww::BigInteger(50), 1.5f);
    if (k == PoisonSplash) listed = centre->PoisonSplash(ww::BigInteger(50), 1.5f);
    if (k == FireStun) centre->Splashstun(ww::BigInteger(50), 1.5f, 1);
    EXPECT_EQ(centre->curHp, ww::BigInteger(1000));
    EXPECT_EQ(near->curHp, ww::BigInteger(950));
    EXPECT_EQ(far->curHp, ww::BigInteger(1000));
    auto texts = FadeTexts();
    // One text means one enemy was struck: neither the centre nor the far enemy gets a number.
    // Both fire kinds use colour 1 and poison uses colour 2.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].color, KindColor(k == PoisonSplash ? 2 : 1));
    if (k == PoisonSplash) { EXPECT_EQ(listed, std::vector<Enemy*>{near}); }
    EXPECT_EQ(centre->moveflag, k != FireStun) << "the stun takes the centre too";
    EXPECT_EQ(near->moveflag, k != FireStun);
    EXPECT_TRUE(far->moveflag);
  }
}

}  // namespace
