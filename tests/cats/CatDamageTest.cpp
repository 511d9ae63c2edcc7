// A cat's damage: the grade formula (single precision to grade 100, integers from 101),
// the drift of step changes, card stats reaching the cats, the make and merge chances.
#include "CatTestRig.h"

namespace {

struct GradeCase {
  int cardDamage, grade;
  const char* damage;
};

TEST(CatDamage, GradeFormula) {
  const GradeCase cases[] = {
      {20, 1, "20"},
      {20, 0, "20"},
      {20, 2, "30"},
      {20, 3, "45"},
      {20, 4, "67"},
      {20, 5, "101"},
      {20, 6, "151"},
      {20, 10, "768"},
      {24, 20, "53204"},
      // From 101 on in integers: 20 × ⌊15^100 / 10^100⌋ and 20 × ⌊15^149 / 10^149⌋.
      {20, 101, "8131223550704304740"},
      {20, 150, "3456428639317259927926472620"},
  };
  for (const auto& c : cases) EXPECT_EQ(GradeDamage(c.cardDamage, c.grade).ToString(), c.damage) << "grade " << c.grade;
}

TEST(CatDamage, GradeHundredIsSinglePrecision) {
  ww::BigInteger g100 = GradeDamage(20, 100);
  ww::BigInteger exact = ww::BigInteger(20) * (ww::BigInteger(15).Pow(99) / ww::BigInteger(10).Pow(99));
  // Near the exact value, but not it: a float's 24 bits decide the digits.
  EXPECT_NE(g100, exact);
  EXPECT_NEAR(g100.ToDouble() / exact.ToDouble(), 1, 1e-6);
  EXPECT_EQ(ww::BigInteger(g100.ToFloat()), g100) << "a float value";
  // And the switch to integers one grade later is seamless: ×1.5 within float error.
  EXPECT_NEAR(GradeDamage(20, 101).ToDouble() / g100.ToDouble(), 1.5, 1e-6);
}

TEST(CatDamage, StepsDriftBelowTheFormula) {
  // Merging four times from grade 1 of card damage 20: 20 30 45 67 100, against 101.
  const char* merged[] = {"20", "30", "45", "67", "100"};
  ww::BigInteger d(20);
  for (int g = 1; g <= 5; ++g) {
    EXPECT_EQ(d.ToString(), merged[g - 1]) << "grade " << g;
    d = DamageStepUp(d);
  }
  EXPECT_EQ(GradeDamage(20, 5).ToString(), "101");
  // A grade lost: 67 → 44 (the formula's grade 3 is 45); 30 → 20.
  EXPECT_EQ(DamageStepDown(ww::BigInteger(67)).ToString(), "44");
  EXPECT_EQ(DamageStepDown(ww::BigInteger(30)).ToString(), "20");
}

TEST(CatDamage, SetStandardDamageTakesTheCardAndTheGrade) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(0, {}, 5);
  cat->damage = DamageStepUp(GradeDamage(20, 4));  // drifted by a merge: 100
  ASSERT_EQ(cat->damage.ToString(), "100");

  CardData& card = rig.gm->myInfo.cardDatas[0];
  card.damage = 24;
  card.attackSpeed = 0.7f;
  card.skillvalue1 = 1.6f;
  card.skillvalue2 = 0.2f;
  rig.gm->SetStandardDamage(cat);
  EXPECT_EQ(cat->standardDamage, 24);
  EXPECT_EQ(cat->damage, GradeDamage(24, 5));
  EXPECT_FLOAT_EQ(cat->attackSpeed, 0.7f);
  EXPECT_FLOAT_EQ(cat->skillValue, 1.6f);
  EXPECT_FLOAT_EQ(cat->skillValue2, 0.2f);

  // A cat whose kind has no card keeps what it had.
  rig.gm->myInfo.cardDatas.erase(rig.gm->myInfo.cardDatas.begin());
  cat->damage = ww::BigInteger(7);
  rig.gm->SetStandardDamage(cat);
  EXPECT_EQ(cat->damage.ToString(), "7");
}

TEST(CatDamage, TemplatesAndPooledCatsCarryTheirCards) {
  CatTestRig rig;
  ASSERT_EQ(rig.gm->allCats.size(), 24u);
  for (int id = 0; id < 24; ++id) {
    const Cat* t = rig.gm->allCats[id];
    const CardData& card = rig.gm->myInfo.cardDatas[id];
    EXPECT_EQ(t->id, id);
    EXPECT_EQ(t->type, id / 4 + 1);
    EXPECT_EQ(t->rarity, card.rarity);
    EXPECT_FLOAT_EQ(t->range, card.range);
    EXPECT_FALSE(t->gameObject->activeInHierarchy());
  }
  Cat* made = rig.MakeCat(14, {}, 3);
  EXPECT_EQ(made->type, 4);
  EXPECT_EQ(made->rarity, 2);
  EXPECT_FLOAT_EQ(made->range, rig.gm->myInfo.cardDatas[14].range);
  EXPECT_FLOAT_EQ(made->skillValue2, 100);
  EXPECT_EQ(made->damage, GradeDamage(30, 3));
}

struct PercentCase {
  int level28, level29, makePercent, unionPercent;
};

TEST(CatDamage, MakeAndMergeChancesFromItemCards) {
  const PercentCase cases[] = {{1, 1, 12, 12}, {20, 1, 50, 12}, {5, 20, 20, 50}};
  for (const auto& c : cases) {
    CatTestRig rig;
    rig.gm->myInfo.cardDatas[28].level = c.level28;
    rig.gm->myInfo.cardDatas[29].level = c.level29;
    rig.gm->SetPercent();
    EXPECT_EQ(rig.gm->myInfo.makePercent, c.makePercent);
    EXPECT_EQ(rig.gm->myInfo.unionPercent, c.unionPercent);
  }
}

TEST(CatDamage, GradeLabelFollowsTheGrade) {
  CatTestRig rig;
  Cat* cat = rig.MakeCat(4, {1, 1, 0});
  ASSERT_NE(cat->gradeText, nullptr);
  cat->SetGrade(7);
  EXPECT_EQ(cat->gradeText->GetComponent<ww::Text>()->text, "7");
  rig.Frames(1);
  ww::Vec2 at = rig.pools->WorldToCanvas(cat->gradeTextPos->position());
  EXPECT_NEAR(cat->gradeText->transform.localPosition().x, at.x, 1e-3);
  // Back to the pool: the label goes with it and the cat leaves the board list.
  ww::GameObject* label = cat->gradeText;
  rig.pools->Despawn(cat->gameObject);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_EQ(cat->gradeText, nullptr);
  EXPECT_TRUE(std::find(rig.gm->makeCats.begin(), rig.gm->makeCats.end(), cat) == rig.gm->makeCats.end());
}

}  // namespace
