// Floating damage numbers: rise, hold, fade, back to the pool, and come back clean; hits
// that add up in one number; the strip they never rise into.
#include <set>

#include "GameFixture.h"
#include "core/Numbers.h"
#include "ui/DamageNumbers.h"
#include "ui/FadeText.h"
#include "ui/ObjectPoolManager.h"

using FloatingText = GameFixture;

TEST_F(FloatingText, RisesHoldsFadesAndReturnsToItsPoolClean) {
  StartGame();
  auto* pools = ObjectPoolManager::Instance;
  ASSERT_NE(pools, nullptr);
  ww::GameObject* target = scene().CreateObject("target");
  target->SetPosition({1, 2, 0});

  ww::GameObject* label = pools->AddFadeText("12.3A", target, 3);
  ASSERT_NE(label, nullptr);
  auto* text = label->GetComponent<ww::Text>();
  EXPECT_EQ(text->text, "12.3A");
  EXPECT_EQ(text->color, label->GetComponent<FadeText>()->colors[3]);
  float startY = label->transform.localPosition().y;
  label->transform.SetLocalScale({0.8f, 0.8f, 1});  // as a poison tick sizes its number

  Frames(20);  // a third of a second: the rise is over, the label still shows
  EXPECT_LT(label->transform.localPosition().y, startY);  // canvas y grows downwards
  EXPECT_TRUE(label->activeSelf());
  Frames(26);  // 0.77 s: fading
  EXPECT_TRUE(label->activeSelf());
  EXPECT_LT(text->color.a, 1.f);
  Frames(4);  // past 0.8 s: given back
  EXPECT_FALSE(label->activeSelf());

  ww::GameObject* again = pools->AddFadeText("7", target, 0);
  if (again == label) {
    EXPECT_EQ(again->transform.localScale().x, 1.f);
    EXPECT_EQ(again->GetComponent<ww::Text>()->color.a, again->GetComponent<FadeText>()->colors[0].a);
  }
  EXPECT_EQ(pools->AddFadeText("x", nullptr, 1), nullptr);  // nothing to float over
}

// Hits on one enemy: which ones add into a number already showing and which get their own.
TEST_F(FloatingText, HitsOfOneKindInAMomentAddUpInOneNumber) {
  StartGame();
  auto* pools = ObjectPoolManager::Instance;
  ASSERT_NE(pools, nullptr);
  const auto symbols = BuildNumberSymbols();
  ww::GameObject* boss = scene().CreateObject("boss");
  ww::GameObject* other = scene().CreateObject("other");
  boss->SetPosition({0, 0, 0});
  other->SetPosition({1, 0, 0});
  auto hit = [&](ww::GameObject* target, int damage, int kind) {
    return pools->AddDamageText(ww::BigInteger(damage), symbols, target, kind, 1, {});
  };
  auto shows = [](ww::GameObject* label) { return label->GetComponent<ww::Text>()->text; };

  ww::GameObject* first = hit(boss, 600, 1);
  EXPECT_EQ(hit(boss, 700, 1), first);  // same kind, same moment: one number
  EXPECT_EQ(shows(first), "1.30A");
  ww::GameObject* ice = hit(boss, 5, 3);  // another element keeps its colour
  EXPECT_NE(ice, first);
  EXPECT_NE(hit(other, 5, 1), first);  // another enemy has its own numbers

  Frames(20);  // past the moment: the next hit starts a new number, the old one still shows
  ww::GameObject* later = hit(boss, 9, 1);
  EXPECT_NE(later, first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(shows(first), "1.30A");

  // A number that took a hit holds again from then: it outlives one that did not.
  Frames(15);
  EXPECT_EQ(hit(boss, 1, 1), later);
  Frames(20);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(later->activeSelf());
  EXPECT_EQ(later->GetComponent<ww::Text>()->color.a, 1.f);
  Frames(40);
  EXPECT_FALSE(later->activeSelf());

  // Gone back to the pool, a label is nobody's: the next hit gets a fresh number.
  ww::GameObject* fresh = hit(boss, 42, 1);
  EXPECT_EQ(shows(fresh), "42");
}

TEST_F(FloatingText, AnEnemyShowsAHandfulOfNumbersAtOnce) {
  StartGame();
  auto* pools = ObjectPoolManager::Instance;
  const auto symbols = BuildNumberSymbols();
  ww::GameObject* boss = scene().CreateObject("boss");
  std::set<ww::GameObject*> labels;
  for (int kind = 0; kind <= 6; ++kind)
    labels.insert(pools->AddDamageText(ww::BigInteger(10), symbols, boss, kind, 1, {}));
  EXPECT_EQ(int(labels.size()), DamageNumbers::kMaxPerTarget);
}

TEST_F(FloatingText, NumbersStopShortOfTheStageStrip) {
  StartGame();
  auto* pools = ObjectPoolManager::Instance;
  ASSERT_GT(pools->textTop, 0.f);
  ww::GameObject* high = scene().CreateObject("high");
  high->SetPosition(scene().mainCamera->CanvasToWorld({540, pools->textTop}));
  ww::GameObject* label = pools->AddFadeText("99", high, 1);
  Frames(30);
  float top = label->transform.localPosition().y - label->GetComponent<ww::Text>()->size.y / 2;
  EXPECT_GE(top, pools->textTop - 0.5f);
}
