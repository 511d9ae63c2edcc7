// The player record's defaults and what Init rewrites.
#include <gtest/gtest.h>

#include "core/MyInfo.h"
#include "core/SaveFile.h"

namespace {

// Pins the defaults a new player starts from; a changed default in MyInfo has to be changed here
// too.
TEST(MyInfo, ANewRecordHoldsTheStartingState) {
  MyInfo r;
  EXPECT_EQ(r.Version, "");
  EXPECT_EQ(r.stage, 1);
  EXPECT_EQ(r.chapter, 0);
  EXPECT_EQ(r.maxStage, 50);
  EXPECT_EQ(r.makeMaxCnt, 7);
  EXPECT_EQ(r.makeSlotCnt, 9);
  EXPECT_EQ(r.enemyHpstr, "20");
  EXPECT_EQ(r.bossHpstr, "200");
  EXPECT_EQ(r.unlockedTypeCnt, 4);
  EXPECT_FLOAT_EQ(r.maketime, 6.f);
  EXPECT_EQ(r.selectCats, std::vector<int>{0});
  EXPECT_EQ(r.bgs, (std::array<int, 5>{1, 0, 0, 0, 0}));
  EXPECT_EQ(r.logOutTimes, (DateArr{2080, 4, 12, 5, 27, 0}));
  EXPECT_EQ(r.dayShopResetTime, (DateArr{2020, 4, 12, 5, 27, 0}));
  EXPECT_EQ(r.freeboxTime, (DateArr{2020, 4, 12, 5, 27, 0}));
  for (int v : {r.tear, r.makePercent, r.unionPercent, r.adCnt, r.isRebirth, r.isFailStage}) EXPECT_EQ(v, 0);

  ASSERT_EQ(r.slotDatas.size(), 27u);
  // A slot's ID equals its position in the vector, and a new board has no cats on it.
  for (int i = 0; i < 27; ++i) {
    const SlotData& s = r.slotDatas[size_t(i)];
    EXPECT_EQ(s.slotID, i);
    EXPECT_EQ(s.isCat + s.catID + s.catGrade, 0);
  }
  ASSERT_EQ(r.cardDatas.size(), 30u);
  for (int i = 0; i < 30; ++i) {
    const CardData& c = r.cardDatas[size_t(i)];
    EXPECT_EQ(c.cardID, i);
    EXPECT_EQ(c.level, 1);
    // Ids 0 to 23 are cats in groups of four, so rarity is the id modulo 4: card 14 has rarity 2.
    // The item cards after them are checked in the next test.
    if (i < 24) {
      EXPECT_EQ(c.curCnt, i == 0 ? 1 : 0) << i;  // only the first cat is in hand
      EXPECT_EQ(c.rarity, i % 4) << i;
      EXPECT_EQ(c.damage, c.standardDamage) << i;
      EXPECT_EQ(c.maxLevel, kNoLevelCap) << i;
    }
  }
  ASSERT_EQ(r.dayShopDatas.size(), 5u);
  // Both arrays run parallel to dayShopDatas. Item IDs are strings, since words such as "star" and
  // card numbers share the field.
  const char* items[] = {"star", "0", "4", "9", "free"};
  const int prices[] = {0, 50, 50, 50, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r.dayShopDatas[size_t(i)].itemID, items[i]);
    EXPECT_EQ(r.dayShopDatas[size_t(i)].price, prices[i]);
  }
  EXPECT_EQ(r.dayShopDatas[0].cnt, 100);
  EXPECT_EQ(r.openItem.maxcnt, 0);
}

// Spot checks of whole rows; the table is indexed by card id, so t[14] is card 14.
TEST(MyInfo, CardTableRowsAsPublished) {
  const auto& t = DefaultCardTable();
  const CardData& storm = t[14];
  EXPECT_EQ(storm.Name, "폭풍냥");
  EXPECT_EQ(storm.maxCnt, 2);
  EXPECT_EQ(storm.damage, 30);
  EXPECT_FLOAT_EQ(storm.attackSpeed, 1.25f);
  EXPECT_FLOAT_EQ(storm.range, 4.8f);
  EXPECT_FLOAT_EQ(storm.skillvalue1, 0.125f);
  EXPECT_FLOAT_EQ(storm.skillvalue2, 100.f);
  EXPECT_EQ(storm.increase, 1);
  EXPECT_EQ(storm.upDamage, 8);
  EXPECT_FLOAT_EQ(storm.upSkillvalue1, 0.007f);
  EXPECT_FLOAT_EQ(storm.upSkillvalue2, 3.f);

  const CardData& mage = t[23];
  EXPECT_EQ(mage.Name, "마법냥");
  EXPECT_EQ(mage.standardDamage, 96);
  EXPECT_FLOAT_EQ(mage.skillvalue1, 160.f);
  EXPECT_FLOAT_EQ(mage.upSkillvalue2, 0.005f);

  // Item cards: one copy in hand, fixed caps, filler fighting stats.
  const int caps[] = {kNoLevelCap, 30, 30, 7, 20, 20};
  // Like the caps, indexed by id - 24: card 27 reads entry 3, a level cap of 7 and a maxCnt of 2.
  const int maxCnt[] = {2, 3, 2, 2, 2, 2};
  for (int id = 24; id < 30; ++id) {
    EXPECT_EQ(t[size_t(id)].maxLevel, caps[id - 24]) << id;
    EXPECT_EQ(t[size_t(id)].maxCnt, maxCnt[id - 24]) << id;
    EXPECT_EQ(t[size_t(id)].curCnt, 1) << id;
    EXPECT_EQ(t[size_t(id)].standardDamage, 5) << id;
  }
  EXPECT_EQ(t[27].Name, "슬롯 +1");

  // The version patch resets cat damage bases to its own copy of the table; the two
  // must agree, or patching would change a new player's cats.
  MyInfo patched;
  // The patch runs on a fresh record, so any difference from the table can only come from the
  // patch's own numbers.
  ApplyVersionPatch(patched, {1, 1, 1, 1}, "x");
  for (int id = 0; id < 24; ++id)
    EXPECT_EQ(patched.cardDatas[size_t(id)].standardDamage, t[size_t(id)].standardDamage) << id;
}

// Init must bring a used record back to the defaults while keeping the six fields set first below.
TEST(MyInfo, InitRewritesAllButSixFields) {
  MyInfo r;
  // These six default to 0, so each gets a nonzero value; otherwise a kept field would look the
  // same as a reset one.
  r.tear = 500;
  r.adCnt = 3;
  r.makePercent = 14;
  r.unionPercent = 16;
  r.isRebirth = 1;
  r.isFailStage = 1;
  // From here on, everything must be undone by Init.
  r.diamond = 70;
  r.stage = 88;
  r.Version = "1.0";
  r.bgs[3] = 1;
  r.logOutTimes = {2025, 1, 2, 3, 4, 5};
  r.selectCats = {0, 1, 2};
  // Changing the vectors' sizes checks that Init rebuilds them in full; overwriting the entries
  // still present would leave three cards and an empty day shop.
  r.cardDatas.resize(3);
  r.slotDatas[5].isCat = 1;
  r.dayShopDatas.clear();
  r.openItem = {2, 1, 5};
  r.Init();

  MyInfo expected;
  expected.tear = 500;
  expected.adCnt = 3;
  expected.makePercent = 14;
  expected.unionPercent = 16;
  expected.isRebirth = 1;
  expected.isFailStage = 1;
  // Comparing the JSON text covers every field it writes at once, so a further field that Init
  // fails to reset shows up here once a test value is set above.
  EXPECT_EQ(MyInfoToJson(r), MyInfoToJson(expected));
  EXPECT_EQ(r.diamond, 0);
}

}  // namespace
