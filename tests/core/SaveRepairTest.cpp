// What loading mends, an unreadable file kept aside, the version patch and the reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>

#include "FileSizeLimit.h"
#include "ScratchDir.h"
#include "core/SaveFile.h"
#include "platform/Base64.h"
#include "platform/Log.h"
#include "platform/Storage.h"

using ww::Json;

namespace {

// The fixed time of loading. Its digits appear in the name of a file kept aside,
// ".bad-20261223-064512", which the tests below look for.
const ww::DateTime kNow{2026, 12, 23, 6, 45, 12};

// Writes `doc` as the save file would hold it and loads it back.
MyInfo LoadJson(const ScratchDir& dir, const Json& doc) {
  std::string path = dir / "myinfo.txt";
  // The document is written with the library's dump and not with Save, so damaged values reach the
  // loader just as the test made them.
  EXPECT_TRUE(ww::WriteFileAtomic(path, ww::Base64::Encode(doc.dump())));
  MyInfo out;
  EXPECT_EQ(ReadSave(path, out, kNow), LoadOutcome::Loaded);
  return out;
}

// Searches all lines captured since the last ClearCaptured, so a test must clear the log before
// the load it asks about.
bool Logged(const std::string& part) {
  const auto& log = ww::Log::Captured();
  return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// An empty list, null, a wrong kind and an absent member must all end in the same three lines and
// the same defaults. The other members of the record are checked as well, since losing a list must
// not cost the player's progress.
TEST(SaveRepair, EmptyOrMissingListsTakeTheDefaultsWithTheirLogLines) {
  ScratchDir dir;
  struct Case {
    const char* lists;  // how the three lists appear in the file
  } cases[] = {
      {R"("dayShopDatas": [], "slotDatas": [], "cardDatas": [])"},
      {R"("dayShopDatas": null, "slotDatas": null, "cardDatas": null)"},
      {R"("dayShopDatas": {}, "slotDatas": 3, "cardDatas": "none")"},
      {""},  // absent
  };
  for (const auto& c : cases) {
    // The comma is added only if there are lists to follow; for the last case it would make the
    // text invalid JSON.
    std::string text =
        std::string(R"({"stage": 33, "tear": 1234, "diamond": 56)") + (*c.lists ? ", " : "") + c.lists + "}";
    ww::Log::ClearCaptured();
    MyInfo r = LoadJson(dir, Json::parse(text));
    std::vector<std::string> repairs;
    for (const auto& l : ww::Log::Captured()) {
      // Wrong kinds and absent members add lines of their own, and so does the kept copy, so only
      // the lines that this test is about are picked out.
      if (l.find(" is empty.") != std::string::npos) repairs.push_back(l);
    }
    EXPECT_EQ(repairs, (std::vector<std::string>{"Array [ dayshopData ] is empty.", "List [ slotData ] is empty.",
                                                 "List [ cardDatas ] is empty."}))
        << c.lists;
    MyInfo fresh;
    EXPECT_EQ(MyInfoToJson(r)["cardDatas"], MyInfoToJson(fresh)["cardDatas"]);
    EXPECT_EQ(MyInfoToJson(r)["slotDatas"], MyInfoToJson(fresh)["slotDatas"]);
    EXPECT_EQ(MyInfoToJson(r)["dayShopDatas"], MyInfoToJson(fresh)["dayShopDatas"]);
    EXPECT_EQ(r.stage, 33);
    EXPECT_EQ(r.tear, 1234);
    EXPECT_EQ(r.diamond, 56);
  }
}

TEST(SaveRepair, OnlyTheEmptyListIsReplaced) {
  ScratchDir dir;
  MyInfo saved;
  saved.slotDatas[3] = {3, 1, 7, 4};
  saved.dayShopDatas[1].isSell = 1;
  Json doc = MyInfoToJson(saved);
  doc["cardDatas"] = Json::array();
  ww::Log::ClearCaptured();
  MyInfo r = LoadJson(dir, doc);
  // One line for the repair and one for the copy: any repair makes ReadSave keep the original
  // file.
  ASSERT_EQ(ww::Log::Captured().size(), 2u);
  EXPECT_EQ(ww::Log::Captured()[0], "List [ cardDatas ] is empty.");
  EXPECT_NE(ww::Log::Captured()[1].find("the file as it was is kept as"), std::string::npos);
  EXPECT_EQ(r.slotDatas[3].catID, 7);
  EXPECT_EQ(r.dayShopDatas[1].isSell, 1);
  EXPECT_EQ(r.cardDatas.size(), 30u);
}

TEST(SaveRepair, APartialCardListIsCompletedByIdKeepingTheFilesCards) {
  ScratchDir dir;
  MyInfo saved;
  Json doc = MyInfoToJson(saved);
  Json cards = Json::array();
  // The list is damaged in four ways: the cards are out of order, most are lacking, card 0 appears
  // twice, and one has the ID 45, which no card has. The result must hold IDs 0 to 29, each at its
  // own index, because other code finds a card by position.
  Json c3 = doc["cardDatas"][3];
  c3["level"] = 12;
  Json c0 = doc["cardDatas"][0];
  c0["level"] = 9;
  Json c0again = doc["cardDatas"][0];
  c0again["level"] = 2;
  Json stray = doc["cardDatas"][5];
  stray["cardID"] = 45;
  for (const Json& c : {c3, c0, c0again, stray}) cards.push_back(c);
  doc["cardDatas"] = cards;

  ww::Log::ClearCaptured();
  MyInfo r = LoadJson(dir, doc);
  ASSERT_EQ(r.cardDatas.size(), 30u);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(r.cardDatas[size_t(i)].cardID, i);
  EXPECT_EQ(r.cardDatas[0].level, 9);  // the first card 0 wins
  EXPECT_EQ(r.cardDatas[3].level, 12);
  // The stray was copied from card 5 and had only its ID changed; it must be dropped, not put back
  // under its old number.
  EXPECT_EQ(r.cardDatas[5].level, 1);
  EXPECT_EQ(r.cardDatas[29].Name, "합성 강화");
  EXPECT_TRUE(Logged("List [ cardDatas ] held 4 cards")) << ww::Log::Captured().size();
  EXPECT_FALSE(Logged("is empty."));
}

// The caps belong to the game and not to the save, so the file's value is ignored whether it is
// too high, as 99 for card 27, or too low, as 1 for card 25.
TEST(SaveRepair, LevelCapsAreResetOnEveryLoad) {
  ScratchDir dir;
  MyInfo saved;
  saved.cardDatas[27].maxLevel = 99;
  saved.cardDatas[25].maxLevel = 1;
  saved.cardDatas[24].maxLevel = 3;
  saved.cardDatas[5].maxLevel = 10;
  saved.cardDatas[27].level = 6;
  MyInfo r = LoadJson(dir, MyInfoToJson(saved));
  EXPECT_EQ(r.cardDatas[27].maxLevel, 7);
  // Level 6 is under the true cap of 7 and so stays; a cap that is put right does not by itself
  // change the level.
  EXPECT_EQ(r.cardDatas[27].level, 6);
  EXPECT_EQ(r.cardDatas[25].maxLevel, 30);
  EXPECT_EQ(r.cardDatas[24].maxLevel, kNoLevelCap);
  EXPECT_EQ(r.cardDatas[5].maxLevel, kNoLevelCap);
  EXPECT_EQ(r.cardDatas[26].maxLevel, 30);
  EXPECT_EQ(r.cardDatas[28].maxLevel, 20);
  EXPECT_EQ(r.cardDatas[29].maxLevel, 20);
}

TEST(SaveRepair, ShortListsAndBadValuesThatRulesWouldTripOver) {
  ScratchDir dir;
  MyInfo saved;
  // Two of the five offers are left. They must be kept as they are, with the price 7, and the
  // missing ones filled in behind them.
  saved.dayShopDatas.resize(2);
  saved.dayShopDatas[1].price = 7;
  saved.slotDatas.erase(saved.slotDatas.begin() + 20, saved.slotDatas.end());
  saved.slotDatas[2] = {2, 1, 3, 3};
  // Neither is the ID of a cat, so both are dropped; the list would then be empty and gets cat 0.
  saved.selectCats = {99, -1};
  saved.enemyHpstr = "12abc";
  saved.bossHpstr = "-4000";
  ww::Log::ClearCaptured();
  MyInfo r = LoadJson(dir, MyInfoToJson(saved));

  ASSERT_EQ(r.dayShopDatas.size(), 5u);
  EXPECT_EQ(r.dayShopDatas[1].price, 7);
  EXPECT_EQ(r.dayShopDatas[4].itemID, "free");
  ASSERT_EQ(r.slotDatas.size(), 27u);
  EXPECT_EQ(r.slotDatas[2].catID, 3);
  // Searches by slot ID and not by position, so it holds whatever order the completed list has.
  for (int id = 0; id < 27; ++id) {
    EXPECT_TRUE(std::any_of(r.slotDatas.begin(), r.slotDatas.end(), [&](const SlotData& s) { return s.slotID == id; }))
        << id;
  }
  EXPECT_EQ(r.selectCats, std::vector<int>{0});
  EXPECT_EQ(r.enemyHpstr, "20");              // stage 1's, grown no times
  EXPECT_EQ(r.bossHpstr, "-4000");            // a number, if an odd one: left for the rules
  EXPECT_EQ(ww::Log::Captured().size(), 5u);  // four repairs and the copy kept
}

TEST(SaveRepair, AnUnreadableFileIsKeptAsideAndReported) {
  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  // The same outcome is expected for an empty file, text that is no Base64, JSON cut short, JSON
  // that is no object, and bytes that are not UTF-8.
  const std::string garbage[] = {
      "",
      "definitely not base64",
      ww::Base64::Encode("{\"stage\": 3"),
      ww::Base64::Encode("[1, 2, 3]"),
      ww::Base64::Encode("\xff\xfe{}"),
  };
  for (const std::string& bad : garbage) {
    // The clock is fixed, so each round would keep its file under the same name. Without an empty
    // directory the second round's copy would get a number added and the check below would read
    // the first one.
    std::filesystem::remove_all(dir.str());
    std::filesystem::create_directories(dir.str());
    ASSERT_TRUE(ww::WriteFileAtomic(path, bad));
    ww::Log::ClearCaptured();
    MyInfo out;
    out.stage = 42;
    EXPECT_EQ(ReadSave(path, out, kNow), LoadOutcome::Unreadable) << bad;
    EXPECT_EQ(out.stage, 42);
    // An unreadable file is moved away, not copied, so the next start finds no save. A file that
    // loads with repairs stays where it is.
    EXPECT_FALSE(ww::FileExists(path));
    std::string kept;
    ASSERT_TRUE(ww::ReadFile(path + ".bad-20261223-064512", kept));
    EXPECT_EQ(kept, bad);
    ASSERT_EQ(ww::Log::Captured().size(), 1u);
    EXPECT_NE(ww::Log::Captured()[0].find("kept as " + path + ".bad-20261223-064512"), std::string::npos);
  }
  // A second bad file in the same second does not overwrite the first one kept.
  ASSERT_TRUE(ww::WriteFileAtomic(path, "again"));
  MyInfo out;
  EXPECT_EQ(ReadSave(path, out, kNow), LoadOutcome::Unreadable);
  std::string kept;
  ASSERT_TRUE(ww::ReadFile(path + ".bad-20261223-064512-2", kept));
  EXPECT_EQ(kept, "again");

  // No file is an outcome of its own: a first start must not be reported as a damaged save.
  EXPECT_EQ(ReadSave(dir / "none.txt", out, kNow), LoadOutcome::NoFile);
}

TEST(SaveRepair, AFailedSaveIsLoggedAndKeepsTheOldFile) {
  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  MyInfo first;
  first.stage = 10;
  ASSERT_TRUE(Save(first, path));
  MyInfo second;
  second.stage = 11;
  {
    // 100 bytes are far less than a save with 30 cards needs, so the write is sure to stop part
    // way.
    FileSizeLimit full(100);  // the disk fills up part way through the write
    ww::Log::ClearCaptured();
    EXPECT_FALSE(Save(second, path));
  }
  ASSERT_EQ(ww::Log::Captured().size(), 1u);
  // rfind with position 0 can match only at the start, so this asks whether the line begins with
  // that text.
  EXPECT_EQ(ww::Log::Captured()[0].rfind("Save failed: ", 0), 0u);
  MyInfo back;
  ASSERT_EQ(ReadSave(path, back, kNow), LoadOutcome::Loaded);
  EXPECT_EQ(back.stage, 10);
  // Counts the entries in the directory: only the old save may be left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.str()), {}), 1) << "no temporary left";

  ww::Log::ClearCaptured();
  EXPECT_FALSE(Save(second, dir.str()));  // the path is a directory
  EXPECT_EQ(ww::Log::Captured().size(), 1u);
}

// The parser's own copies recurse, so nesting is refused before anything is built: such a
// file is unreadable, kept aside like any other, and the next start is a clean one.
TEST(SaveRepair, ADeeplyNestedFileIsKeptAsideNotACrash) {
  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  const int depth = 100000;
  // The text is put together by hand, since a Json value nested this deep would meet the same
  // recursion in the test itself. The members around the nesting are sound, yet the file is
  // refused as one.
  std::string deep = R"({"stage": 40, "tear": 5, "wings": )" + std::string(depth, '[') + std::string(depth, ']') +
                     R"(, "diamond": 9})";
  ASSERT_TRUE(ww::WriteFileAtomic(path, ww::Base64::Encode(deep)));
  ww::Log::ClearCaptured();
  MyInfo out;
  EXPECT_EQ(ReadSave(path, out, kNow), LoadOutcome::Unreadable);
  EXPECT_TRUE(Logged("nested deeper than 64 levels"));
  EXPECT_TRUE(Logged("kept as " + path + ".bad-20261223-064512"));
  EXPECT_FALSE(ww::FileExists(path));
}

// A damaged member is mended and said, and the rest of the record is what the file holds.
TEST(SaveRepair, NumbersBeyondWhatTheGameReachesAreBroughtIntoRange) {
  ScratchDir dir;
  struct Case {
    const char* member;  // a JSON pointer into the save
    Json value;
    std::function<int(const MyInfo&)> read;
    int expected;
  } cases[] = {
      {"/stage", INT_MAX, [](const MyInfo& r) { return r.stage; }, 99999},
      {"/stage", -5, [](const MyInfo& r) { return r.stage; }, 1},
      {"/rebirthCnt", INT_MAX, [](const MyInfo& r) { return r.rebirthCnt; }, 1000},
      {"/makeGrade", 0, [](const MyInfo& r) { return r.makeGrade; }, 1},
      {"/goldBoxCnt", INT_MAX, [](const MyInfo& r) { return r.goldBoxCnt; }, 10000},
      {"/lastBossBoxCnt", -1, [](const MyInfo& r) { return r.lastBossBoxCnt; }, 0},
      {"/openItem/maxcnt", INT_MAX, [](const MyInfo& r) { return r.openItem.maxcnt; }, 64},
      {"/openItem/curcnt", -3, [](const MyInfo& r) { return r.openItem.curcnt; }, 0},
      {"/slotDatas/15/catGrade", INT_MAX, [](const MyInfo& r) { return r.slotDatas[15].catGrade; }, 1000},
      {"/cardDatas/3/level", INT_MAX, [](const MyInfo& r) { return r.cardDatas[3].level; }, 100000},
      {"/cardDatas/24/level", 0, [](const MyInfo& r) { return r.cardDatas[24].level; }, 1},
      {"/cardDatas/25/level", 99, [](const MyInfo& r) { return r.cardDatas[25].level; }, 30},  // its cap
  };
  MyInfo saved;
  saved.stage = 40;
  saved.tear = 50000000;
  saved.slotDatas[15] = {15, 1, 2, 6};
  saved.slotDatas[16] = {16, 0, -1, -1};  // a cat left: no grade to check
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " = " + c.value.dump());
    Json doc = MyInfoToJson(saved);
    // The pointer reaches into lists too: "/slotDatas/15/catGrade" replaces the grade of the slot
    // at index 15 and leaves the rest of the document alone.
    doc[Json::json_pointer(c.member)] = c.value;
    ww::Log::ClearCaptured();
    MyInfo r = LoadJson(dir, doc);
    EXPECT_EQ(c.read(r), c.expected);
    EXPECT_TRUE(Logged("holds " + c.value.dump() + ", outside "));
    EXPECT_EQ(r.tear, 50000000);
    // An empty slot has the grade -1, which would be out of range for a cat. The check applies
    // only to slots that hold one.
    EXPECT_EQ(r.slotDatas[16].catGrade, -1);
  }
}

// The version patch grows hit points once a stage; with the stage bounded the loop is too.
TEST(VersionPatch, AHugeStageDoesNotHangThePatch) {
  MyInfo r;
  r.rebirthCnt = 1;
  r.stage = INT_MAX;
  // The rates are pairs of numerator and denominator, and 100/100 leaves the hit points as they
  // are. The result is therefore the starting value after one rebirth, 80 and 1000, however many
  // steps are taken, and the test is about the time it takes.
  ApplyVersionPatch(r, {100, 100, 100, 100}, "0.1.0");
  EXPECT_EQ(r.enemyHpstr, "80");
  EXPECT_EQ(r.bossHpstr, "1000");
}

// One bad member must not cost the rest: the record loads, and the file as it was is kept
// beside the save, since the next save will write what could be read.
TEST(SaveRepair, ARepairedLoadKeepsTheFileAsItWas) {
  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  MyInfo saved;
  saved.stage = 345;
  saved.diamond = 777;
  Json doc = MyInfoToJson(saved);
  // This text holds no number at all, so the tears cannot be recovered and only the kept copy
  // still shows what was there.
  doc["tear"] = "abc";
  std::string text = ww::Base64::Encode(doc.dump());
  ASSERT_TRUE(ww::WriteFileAtomic(path, text));
  MyInfo r;
  SaveRepairs repairs;
  LoadContext context{kNow};
  ASSERT_EQ(ReadSave(path, r, context, &repairs), LoadOutcome::Loaded);
  EXPECT_EQ(r.stage, 345);
  EXPECT_EQ(r.diamond, 777);
  EXPECT_TRUE(repairs.Mended("tear"));
  std::string kept;
  ASSERT_TRUE(ww::ReadFile(path + ".bad-20261223-064512", kept));
  // The copy must be the original text to the byte, not a new encoding of what could be read.
  EXPECT_EQ(kept, text);
  EXPECT_TRUE(ww::FileExists(path));

  // A sound file is no reason for a copy.
  std::filesystem::remove(path + ".bad-20261223-064512");
  ASSERT_TRUE(Save(saved, path));
  SaveRepairs none;
  ASSERT_EQ(ReadSave(path, r, context, &none), LoadOutcome::Loaded);
  EXPECT_FALSE(none.Any());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.str()), {}), 1);
}

// Hit points that are no number are those of an uninterrupted game at the record's stage:
// 20 and 200 grown stage - 1 times, each step truncated.
TEST(SaveRepair, HitPointsThatAreNoNumberAreRebuiltForTheStage) {
  ScratchDir dir;
  // The first two numbers are the enemy's growth, 12/10, and the last two the boss's, 13/10. Stage
  // 4 is three steps, and the fraction is dropped at each one: 28 * 12 / 10 is 33.6 and becomes
  // 33.
  const std::array<int, 4> growth{12, 10, 13, 10};
  struct Case {
    Json enemy, boss;
    const char *enemyAfter, *bossAfter;
  } cases[] = {
      {"12abc", "x", "33", "439"},  // 20 -> 24 -> 28 -> 33; 200 -> 260 -> 338 -> 439
      {nullptr, 5, "33", "439"},    // unreadable kinds count the same
      {"12abc", "4000", "33", "4000"},
  };
  for (const auto& c : cases) {
    MyInfo saved;
    saved.stage = 4;
    Json doc = MyInfoToJson(saved);
    doc["enemyHpstr"] = c.enemy;
    doc["bossHpstr"] = c.boss;
    std::string path = dir / "myinfo.txt";
    ASSERT_TRUE(ww::WriteFileAtomic(path, ww::Base64::Encode(doc.dump())));
    LoadContext context{kNow, growth};
    MyInfo r;
    ASSERT_EQ(ReadSave(path, r, context), LoadOutcome::Loaded);
    EXPECT_EQ(r.enemyHpstr, c.enemyAfter) << c.enemy;
    EXPECT_EQ(r.bossHpstr, c.bossAfter) << c.boss;
  }
  EXPECT_EQ(HitPointsAtStage(1, growth), (std::array<std::string, 2>{"20", "200"}));
  // At stage 1 there are no steps. At a huge stage the rate of 100/100 keeps the starting values,
  // and the call must still end in reasonable time.
  EXPECT_EQ(HitPointsAtStage(INT_MAX, {100, 100, 100, 100}), (std::array<std::string, 2>{"20", "200"}));
}

TEST(VersionPatch, ARecordAtTheRunningVersionIsLeftAlone) {
  MyInfo r;
  r.Version = "0.1.0";
  r.cardDatas[25].level = 6;
  // A patch that ran would set this back to 80, and the two rebirths would have it recompute the
  // hit points, so the comparison below could not hold by chance.
  r.cardDatas[3].standardDamage = 1;
  r.rebirthCnt = 2;
  Json before = MyInfoToJson(r);
  EXPECT_FALSE(ApplyVersionPatch(r, {112, 100, 112, 100}, "0.1.0"));
  EXPECT_EQ(MyInfoToJson(r), before);
}

TEST(VersionPatch, ItemCountsFollowTheLevels) {
  // The needed count for card 25, found at index level - 1: level 6 needs 8, level 7 needs 10, and
  // levels 8 and 9 give 0.
  const int expected25[] = {2, 3, 4, 5, 6, 8, 10, 0, 0};  // levels 1 to 9
  for (int level = 1; level <= 9; ++level) {
    MyInfo r;
    r.Version = "0.0.9";
    for (int id = 24; id < 30; ++id) r.cardDatas[size_t(id)].level = level;
    // A value that no rule here gives; the patch has none for card 28 and must leave it.
    r.cardDatas[28].maxCnt = 77;
    r.cardDatas[3].standardDamage = 1;
    r.cardDatas[3].damage = 500;
    EXPECT_TRUE(ApplyVersionPatch(r, {112, 100, 112, 100}, "0.1.0"));
    EXPECT_EQ(r.cardDatas[25].maxCnt, expected25[level - 1]) << level;
    EXPECT_EQ(r.cardDatas[24].maxCnt, 3);
    EXPECT_EQ(r.cardDatas[26].maxCnt, level + 1);
    EXPECT_EQ(r.cardDatas[27].maxCnt, level + 1);
    EXPECT_EQ(r.cardDatas[28].maxCnt, 77);
    EXPECT_EQ(r.cardDatas[29].maxCnt, 2);
    EXPECT_EQ(r.cardDatas[3].standardDamage, 80);
    // Only the standard damage is put back to 80. The current damage holds what the player gained
    // by levelling and stays at 500.
    EXPECT_EQ(r.cardDatas[3].damage, 500);
    EXPECT_EQ(r.Version, "0.1.0");
    EXPECT_EQ(r.enemyHpstr, "20");  // not reborn: hit points untouched
  }
}

TEST(VersionPatch, ARebornPlayersHitPointsAreRecomputed) {
  MyInfo r;
  r.rebirthCnt = 2;
  r.stage = 3;
  // The old value is ignored, not grown further: the patch starts again from the rebirth count, at
  // 160 and 2000 for two rebirths, and takes stage - 1 steps. Here it shows three factors of
  // growth, as the numbers below trace.
  r.enemyHpstr = "1";
  ApplyVersionPatch(r, {12, 10, 13, 10}, "0.1.0");
  EXPECT_EQ(r.enemyHpstr, "276");  // 160 -> 192 -> 230 -> 276, each step truncated
  EXPECT_EQ(r.bossHpstr, "4394");  // 2000 -> 2600 -> 3380 -> 4394

  // The first patch stamped the record with the running version, so without this the second call
  // would leave it alone.
  r.Version = "";
  r.stage = 400;
  ApplyVersionPatch(r, {112, 100, 112, 100}, "0.1.0");
  // 399 steps of 12 percent take 160 to about 7 times 10 to the power 21, which has 22 digits; the
  // largest unsigned 64-bit number has 20.
  EXPECT_GT(r.enemyHpstr.size(), 20u);  // past 64 bits, still exact digits
  EXPECT_EQ(r.enemyHpstr.find_first_not_of("0123456789"), std::string::npos);
}

// The reset replaces progress and lists and takes the two amounts from its arguments, tears first
// and diamonds second.
TEST(ResetRecord, StartsANewGameWithTheConfiguredAmounts) {
  MyInfo r;
  r.stage = 300;
  r.adCnt = 2;
  r.cardDatas.clear();
  ResetRecord(r, 150, 20);
  EXPECT_EQ(r.stage, 1);
  EXPECT_EQ(r.tear, 150);
  EXPECT_EQ(r.diamond, 20);
  // The ad count is carried over from the old record, so a reset is not the same as assigning a
  // new MyInfo.
  EXPECT_EQ(r.adCnt, 2);
  EXPECT_EQ(r.cardDatas.size(), 30u);
}

}  // namespace
