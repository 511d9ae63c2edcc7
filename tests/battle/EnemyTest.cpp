// One walker on the path: how it walks, how a hit lands (halved on its own element), the
// number it shows, its death and reward, and the house at the path's end.
#include <functional>
#include <random>
#include <utility>

#include "BattleRig.h"
#include "core/Numbers.h"

namespace {

class EnemyTest : public BattleTest {
 protected:
  Cat* TakeCat(int card) {
    ww::GameObject* o = ObjectPoolManager::Instance->AddObj(std::to_string(card));
    Cat* cat = o->GetComponent<Cat>();
    gm().SetStandardDamage(cat);
    return cat;
  }
  int Active(const std::string& pool) {
    int n = 0;
    if (ww::Pool* p = scene().pools.GetPool(pool))
      for (ww::GameObject* o : p->items) n += o->activeSelf();
    return n;
  }
};

TEST_F(EnemyTest, WalksWaypointToWaypointAtItsSpeed) {
  QuietAt(12);
  const auto& path = gm().moveList;  // chapter 0: right along the top, then down
  struct Case {
    int index;
    int type;
    float speed;
  };
  for (Case c : {Case{0, 0, 3}, Case{1, 4, 3}, Case{20, 4, 4}, Case{20, 5, 3}}) {
    SCOPED_TRACE(testing::Message() << "enemy " << c.index << " type " << c.type);
    Enemy* e = Spawn(c.index, c.type, 1000000);
    const float frame = c.speed / 60 + 0.01f;  // it may take its first step a frame late
    EXPECT_EQ(e->gameObject->position(), path[0]);
    EXPECT_FLOAT_EQ(e->moveSpeed, c.speed);
    Seconds(1);
    EXPECT_NEAR(e->gameObject->position().x, path[0].x + c.speed, frame);
    EXPECT_NEAR(e->gameObject->position().y, path[0].y, 1e-4f);
    EXPECT_NEAR(e->moveDistance, c.speed, frame);
    EXPECT_EQ(e->curPos, 1);
    // Round the first corner and half way along the next leg.
    const float first = ww::Distance2D(path[0], path[1]), second = ww::Distance2D(path[1], path[2]);
    Seconds((first + second / 2) / c.speed - 1);
    EXPECT_EQ(e->curPos, 2);
    EXPECT_NEAR(ww::Distance2D(e->gameObject->position(), ww::Vec3::Lerp(path[1], path[2], 0.5f)), 0, frame);
    e->gameObject->SetActive(false);
    EXPECT_EQ(e->curPos, 0);
  }
}

// The first enemy to reach the house ends the stage as failed.
TEST_F(EnemyTest, ReachingTheHouseFailsTheStage) {
  QuietAt(12);
  const auto& path = gm().moveList;
  float road = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) road += ww::Distance2D(path[i], path[i + 1]);
  const float arrival = (road - 0.61f) / 3;  // the house takes a mouse in 0.61 before its door
  Enemy* e = Spawn(0, 0, 1000000);
  Spawn(1, 0, 1000000);
  Seconds(arrival - 0.3f);
  EXPECT_TRUE(e->gameObject->activeSelf());
  EXPECT_FALSE(gm().isFail);
  Seconds(0.6f);
  EXPECT_FALSE(e->gameObject->activeSelf());
  EXPECT_TRUE(gm().isFail);
  EXPECT_TRUE(gm().aliveEnemies.empty());
}

// A hit of the enemy's own element is halved and shown in the halved colour; any other is
// whole and shown in the attacker's colour. Element damage sizes its number.
TEST_F(EnemyTest, HitsAreHalvedOnTheEnemysOwnElement) {
  struct Case {
    int enemyType;
    int card;        // a cat's shot from this card, or -1 for element damage
    int damageType;  // element damage only
    float scale;
    long damage;
    long hpLeft;
    int kind;
    const char* text;
  };
  const Case cases[] = {
      {1, 0, 0, 1, 40, 980, 0, "20"},     // fire cat on a fire enemy
      {0, 0, 0, 1, 40, 960, 1, "40"},     // fire cat on a plain enemy
      {3, 8, 0, 1, 41, 980, 0, "20"},     // ice on ice, truncated
      {2, 8, 0, 1, 40, 960, 3, "40"},     // ice cat on a poison enemy
      {2, -1, 2, 0.8f, 10, 995, 0, "5"},  // a poison tick on a poison enemy
      {0, -1, 5, 1, 33, 967, 5, "33"},    // the electric chain
      {0, -1, 1, 1, 123456, 1000000 - 123456, 1, "123A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "enemy type " << c.enemyType << " card " << c.card << " type " << c.damageType);
    QuietAt(12);
    long hp = c.damage > 1000 ? 1000000 : 1000;
    Enemy* e = SpawnAt(0, c.enemyType, hp, {0, 0, 0});
    if (c.card >= 0)
      e->TakeDamage(TakeCat(c.card), ww::BigInteger(c.damage));
    else
      e->TakeDamage(c.damageType, ww::BigInteger(c.damage), c.scale);
    EXPECT_EQ(e->curHp, ww::BigInteger(c.hpLeft));
    auto texts = FadeTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(texts[0].color, KindColor(c.kind));
    EXPECT_FLOAT_EQ(texts[0].scale, c.scale);
  }
}

// Runs its errand in its own update, which comes before the walker's made after it.
class Errand : public ww::Behaviour {
 public:
  std::function<void()> todo;
  void Update() override {
    if (todo) std::exchange(todo, nullptr)();
  }
};

// The hit flash lasts as long as a 0.1 s delayed call made with the hit, to the frame: for
// hits between frames, inside a frame before the walker's update and after it (from a
// routine), at odd frame lengths, and for a hit that lands again while it still flashes.
TEST_F(EnemyTest, HitFlashEndsOnTheFrameA01sDelayedCallWould) {
  enum When { Between, BeforeItsUpdate, FromRoutine };
  struct Case {
    const char* what;
    When when;
    float timeScale;
    int hitAgainAt;  // frames after the first hit, or -1
  };
  const Case cases[] = {
      {"between frames", Between, 1, -1},
      {"before its update", BeforeItsUpdate, 1, -1},
      {"from a routine", FromRoutine, 1, -1},
      {"slowed time", Between, 0.37f, -1},
      {"quick time", BeforeItsUpdate, 1.9f, -1},
      {"hit again mid-flash", Between, 1, 3},
      {"hit again before its update", BeforeItsUpdate, 0.7f, 2},
      {"hit again from a routine", FromRoutine, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietAt(12);
    auto* errand = scene().CreateObject("errand")->AddComponent<Errand>();
    // A walker of its own, made after the errand so that its update comes later.
    auto* o = scene().CreateObject("walker");
    o->tag = Enemy::kTag;
    auto* e = o->AddComponent<Enemy>();
    e->body = scene().CreateObject("body", o)->AddComponent<ww::SpriteRenderer>();
    e->maxHp = e->curHp = ww::BigInteger(1000000);
    Frames(1);
    const ww::Color rest = e->body->color;
    scene().time.timeScale = c.timeScale;
    bool called = false;
    auto hit = [&] {
      e->TakeDamage(1, ww::BigInteger(1), 1);
      called = false;
      scene().tweens.CancelDelayed(&called);
      scene().tweens.DelayedCall(&called, 0.1f, [&called] { called = true; });
    };
    auto land = [&] {
      if (c.when == Between) return hit();
      if (c.when == BeforeItsUpdate) errand->todo = hit;
      if (c.when == FromRoutine)
        e->StartRoutine([](std::function<void()> h) -> ww::Routine {
          co_await ww::NextFrame();
          h();
        }(hit));
      Frames(1);  // the hit lands inside this frame
    };
    land();
    EXPECT_NE(e->body->color, rest);
    int frames = 0;
    while (!called && frames < 60) {
      if (frames == c.hitAgainAt) land();
      Frames(1);
      ++frames;
      EXPECT_EQ(e->body->color == rest, called) << "frame " << frames;
    }
    EXPECT_TRUE(called);
    scene().time.timeScale = 1;
  }
}

TEST_F(EnemyTest, BarShowsWholePercentsAndTheLastHitKills) {
  QuietAt(12);
  Enemy* e = SpawnAt(0, 0, 300, {0, 0, 0});
  e->TakeDamage(1, ww::BigInteger(101), 1);
  EXPECT_FLOAT_EQ(e->enemyImage->fillAmount, 0.66f);  // 199 of 300
  e->TakeDamage(1, ww::BigInteger(199), 1);
  EXPECT_FALSE(e->gameObject->activeSelf()) << "exactly no hit points left";
  EXPECT_FALSE(e->enemyImage->gameObject->activeSelf());
  EXPECT_EQ(Active("dieEffect"), 1);
  EXPECT_TRUE(gm().aliveEnemies.empty());
}

// The bar's whole percents from hit points of any size, against the whole-number sum:
// quotients just under, on and just over every whole percent, and far from any.
TEST_F(EnemyTest, BarPercentsAreWholeNumbersForHitPointsOfAnySize) {
  QuietAt(12);
  Enemy* e = SpawnAt(0, 0, 100, {0, 0, 0});
  std::mt19937_64 rng(5);
  int checked = 0;
  for (const char* digits : {"300", "977", "123456789", "9007199254740993", "340282366920938463463374607431768211457",
                             "98765432109876543210987654321098765432109876543210"}) {
    ww::BigInteger max;
    ASSERT_TRUE(ww::BigInteger::Parse(digits, max));
    for (int i = 0; i < 80; ++i) {
      // hit points left: a whole percent of max, one either side of it, or anywhere; and
      // a walker barely scratched, as the toughest are most of the time
      ww::BigInteger left = max * ww::BigInteger(int64_t(1 + rng() % 100)) / ww::BigInteger(100);
      int64_t nudge[] = {0, -1, 1, int64_t(rng() % 1000) - 500};
      left = left + ww::BigInteger(nudge[i % 4]);
      if (i % 5 == 4)
        left = max - ww::BigInteger(int64_t(1 + rng() % 3)) - max / ww::BigInteger(int64_t(1) << (rng() % 62));
      if (left <= ww::BigInteger(0) || left > max) continue;
      e->maxHp = max;
      e->curHp = left + ww::BigInteger(1);
      e->TakeDamage(1, ww::BigInteger(1), 1);
      ASSERT_EQ(e->curHp, left);
      float want = ww::Clamp01((left * ww::BigInteger(100) / max).ToFloat() / 100.f);
      EXPECT_EQ(e->enemyImage->fillAmount, want) << digits << " left " << left.ToString();
      ++checked;
    }
  }
  EXPECT_GT(checked, 300);
}

// A death pays the drop; the cash boost doubles what is paid, not what the label says.
TEST_F(EnemyTest, DeathPaysTheDropWithItsLabel) {
  for (bool boost : {false, true}) {
    SCOPED_TRACE(boost ? "cash boost" : "no boost");
    QuietAt(12);
    gm().myInfo.dropTear = 3;
    gm().cashBoost = boost;
    const int stars = gm().myInfo.tear;
    Enemy* e = SpawnAt(0, 0, 10, {0, 0, 0});
    e->TakeDamage(1, ww::BigInteger(10), 1);
    ASSERT_FALSE(e->gameObject->activeSelf());
    ww::Pool* labels = scene().pools.GetPool("plusCashText");
    ASSERT_NE(labels, nullptr);
    int shown = 0;
    for (ww::GameObject* o : labels->items)
      if (o->activeSelf()) {
        ++shown;
        EXPECT_EQ(o->GetComponent<ww::Text>()->text, "3");
      }
    EXPECT_EQ(shown, 1);
    Seconds(3);
    EXPECT_EQ(gm().myInfo.tear, stars + (boost ? 6 : 3));
  }
}

// A dark cat's kill runs inside its hit: the enemy dies once and pays once.
TEST_F(EnemyTest, AnEnemyKilledByTheSkillOfItsHitIsPaidOnce) {
  QuietAt(12);
  gm().myInfo.dropTear = 5;
  const int stars = gm().myInfo.tear;
  Cat* dark = TakeCat(20);
  dark->skillValue = 999;  // always kills
  Enemy* e = SpawnAt(0, 0, 10, {0, 0, 0});
  e->TakeDamage(dark, ww::BigInteger(50));
  EXPECT_FALSE(e->gameObject->activeSelf());
  EXPECT_EQ(Active("dieEffect"), 1);
  EXPECT_TRUE(FadeTexts().empty()) << "no number over an enemy already gone";
  Seconds(3);
  EXPECT_EQ(gm().myInfo.tear, stars + 5);
}

}  // namespace
