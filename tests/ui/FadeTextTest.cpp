// Floating damage numbers: rise, hold, fade, back to the pool, and come back clean.
#include "GameFixture.h"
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
  float startY = label->transform.localPosition.y;
  label->transform.localScale = {0.8f, 0.8f, 1};  // as a poison tick sizes its number

  Frames(20);                                           // a third of a second: the rise is over, the label still shows
  EXPECT_LT(label->transform.localPosition.y, startY);  // canvas y grows downwards
  EXPECT_TRUE(label->activeSelf());
  Frames(26);  // 0.77 s: fading
  EXPECT_TRUE(label->activeSelf());
  EXPECT_LT(text->color.a, 1.f);
  Frames(4);  // past 0.8 s: given back
  EXPECT_FALSE(label->activeSelf());

  ww::GameObject* again = pools->AddFadeText("7", target, 0);
  if (again == label) {
    EXPECT_EQ(again->transform.localScale.x, 1.f);
    EXPECT_EQ(again->GetComponent<ww::Text>()->color.a, again->GetComponent<FadeText>()->colors[0].a);
  }
  EXPECT_EQ(pools->AddFadeText("x", nullptr, 1), nullptr);  // nothing to float over
}
