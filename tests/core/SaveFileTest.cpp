// The save file's layout: Base64 of UTF-8 JSON, members in declaration order, values that
// read back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "ScratchDir.h"
#include "core/SaveFile.h"
#include "platform/Base64.h"
#include "platform/Log.h"
#include "platform/Storage.h"

using ww::Json;

namespace {

// The clock reading given to loads in these tests. It is fixed so that a repair which puts the
// current time into a record gives the same result on each run.
const ww::DateTime kNow{2026, 12, 23, 6, 45, 12};

// Undoes the two outer layers by hand, Base64 and then JSON, without going through DecodeSave.
// Tests can so look at what was written without the reader's repairs in between.
Json DecodeToJson(const std::string& fileText) {
  std::string bytes;
  EXPECT_TRUE(ww::Base64::Decode(fileText, bytes));
  Json doc;
  EXPECT_TRUE(ww::ParseJson(bytes, doc));
  return doc;
}

// Gives the keys in the order the object iterates them. The callers compare vectors, so a member
// that moved fails as surely as one that is lacking.
std::vector<std::string> Keys(const Json& obj) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : obj.items()) keys.push_back(k);
  return keys;
}

// Goes through a real file, so the write, the Base64, the parse and the repair all take part. An
// outcome other than Loaded fails the calling test, but the record is still returned for its
// further checks.
MyInfo SaveAndLoad(const MyInfo& r, const ScratchDir& dir) {
  std::string path = dir / "myinfo.txt";
  EXPECT_TRUE(Save(r, path));
  MyInfo back;
  EXPECT_EQ(ReadSave(path, back, kNow), LoadOutcome::Loaded);
  return back;
}

TEST(SaveFormat, OneLineOfBase64HoldingTheMembersInDeclarationOrder) {
  MyInfo r;
  std::string text = EncodeSave(r);
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  // Padded Base64 comes in groups of four characters, so another length would mean the padding was
  // left out.
  EXPECT_EQ(text.size() % 4, 0u);

  Json doc = DecodeToJson(text);
  EXPECT_EQ(Keys(doc),
            (std::vector<std::string>{
                "Version",         "chapter",      "stage",       "maxStage",         "tear",         "diamond",
                "makeCurCnt",      "makeMaxCnt",   "makeGrade",   "makePercent",      "unionPercent", "rebirthCnt",
                "adCnt",           "tutorial",     "dropTear",    "bossDropTear",     "enemyHpstr",   "bossHpstr",
                "unlockedTypeCnt", "fieldSlotCnt", "makeSlotCnt", "autoMerge",        "sfx",          "bgm",
                "isRebirth",       "isFailStage",  "goldBoxCnt",  "diaBoxCnt",        "legendBoxCnt", "bossBoxCnt",
                "lastBossBoxCnt",  "bossFail",     "maketime",    "sfxVolume",        "bgmVolume",    "firstTutorial",
                "stageDescs",      "boostTimes",   "logOutTimes", "dayShopResetTime", "freeboxTime",  "newCnt",
                "eventShopBuy",    "bgs",          "selectCats",  "dayShopDatas",     "slotDatas",    "cardDatas",
                "openItem"}));
  // One element stands for its list in these checks; card 7 has no special role.
  EXPECT_EQ(Keys(doc["cardDatas"][7]),
            (std::vector<std::string>{"cardID", "level", "maxLevel", "curCnt", "maxCnt", "rarity", "damage",
                                      "standardDamage", "attackSpeed", "range", "skillvalue1", "skillvalue2", "Name",
                                      "increase", "upDamage", "upSkillvalue1", "upSkillvalue2"}));
  EXPECT_EQ(Keys(doc["slotDatas"][0]), (std::vector<std::string>{"slotID", "isCat", "catID", "catGrade"}));
  EXPECT_EQ(Keys(doc["dayShopDatas"][0]), (std::vector<std::string>{"itemID", "cnt", "isSell", "price"}));
  EXPECT_EQ(Keys(doc["openItem"]), (std::vector<std::string>{"id", "curcnt", "maxcnt"}));

  // Hit points are text because they outgrow fixed-width integers; a JSON number here could lose
  // digits in a reader.
  EXPECT_TRUE(doc["enemyHpstr"].is_string());
  EXPECT_EQ(doc["logOutTimes"], Json::parse("[2080,4,12,5,27,0]"));
  EXPECT_EQ(doc["firstTutorial"].size(), 9u);
  // The cap has to be written without a fraction, also for a card whose cap is kNoLevelCap.
  EXPECT_TRUE(doc["cardDatas"][0]["maxLevel"].is_number_integer());
}

// A player far into the game, every number inside what loading accepts: a rebirth behind
// them, every card levelled (item cards up to their caps), a full board, offers bought, a
// box half open, levelled floats with long decimals.
MyInfo VeteranRecord() {
  MyInfo m;
  m.Version = "0.1.0";
  m.chapter = 4;
  m.stage = 1234;
  m.maxStage = 1250;
  m.tear = 98765432;
  m.diamond = 12345;
  m.makeCurCnt = 3;
  m.makeMaxCnt = 12;
  m.makeGrade = 4;
  m.makePercent = 35;
  m.unionPercent = 20;
  m.rebirthCnt = 3;
  m.adCnt = 7;
  m.tutorial = 21;
  m.dropTear = 14;
  m.bossDropTear = 70;
  m.enemyHpstr = "1234567890123456789012345678901234567890";
  m.bossHpstr = "98765432109876543210987654321098765432109";
  m.unlockedTypeCnt = 6;
  m.fieldSlotCnt = 12;
  m.makeSlotCnt = 15;
  m.autoMerge = 1;
  m.bgm = 0;
  m.isRebirth = 1;
  m.goldBoxCnt = 2;
  m.diaBoxCnt = 1;
  m.bossBoxCnt = 3;
  m.lastBossBoxCnt = 1;
  m.bossFail = 2;
  // The subtraction leaves a float near 3.9 that is not the one nearest to 3.9, so its shortest
  // text needs many digits. A writer that rounds to a few decimals would be caught by this value.
  m.maketime = 6.f - 0.3f * 7;
  m.sfxVolume = 0.7f;
  m.bgmVolume = 1.f / 3.f;
  m.firstTutorial = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  m.stageDescs = {1, 1, 1, 0, 0};
  m.boostTimes = {1800, 0, 42};
  m.logOutTimes = {2026, 12, 22, 23, 41, 7};
  m.dayShopResetTime = {2026, 12, 23, 0, 0, 0};
  m.freeboxTime = {2026, 12, 22, 22, 11, 7};
  m.newCnt = {0, 2, 0, 1, 0, 0, 3};
  m.eventShopBuy = {1, 0, 1, 0};
  m.bgs = {1, 1, 1, 0, 0};
  m.selectCats = {0, 5, 10, 15, 18, 23};
  m.dayShopDatas = {{"star", 100, 1, 0}, {"7", 2, 0, 120}, {"19", 1, 1, 300}, {"dia", 30, 0, 100}, {"free", 1, 1, 0}};
  // Three kinds of slot are mixed. Slots 4, 9, 14, 19 and 24 are ones a cat has left, slots such
  // as 2 and 5 keep a new record's value, and the rest hold a cat: slot 1 gets cat 7 at grade 4,
  // slot 10 gets cat 22 at grade 4.
  for (int i = 0; i < kSlotCount; ++i) {
    SlotData& s = m.slotDatas[size_t(i)];
    if (i % 5 == 4) {
      s = {i, 0, -1, -1};  // a cat left it
    } else if (i % 3 != 2) {
      s = {i, 1, (i * 7) % 24, 3 + i % 9};
    }
  }
  for (CardData& c : m.cardDatas) {
    bool item = c.cardID >= 24;
    // Item levels stay at or below their cap, because loading would cut a higher one and the test
    // for no repairs would fail. With a cap of 30, card 25 gets 30 - 25 % 3 = 29. The other cards
    // get 40 plus their ID, so card 5 is at level 45.
    c.level = item ? (c.maxLevel == kNoLevelCap ? 12 : c.maxLevel - c.cardID % 3) : 40 + c.cardID;
    c.curCnt = c.cardID % 4;
    c.damage = c.standardDamage + c.upDamage * (c.level - 1);
    // Adding step by step can round differently from one multiplication by the level. The result
    // is compared to the byte with a stored file, so this loop must not be shortened to a product.
    for (int l = 1; l < c.level; ++l) c.skillvalue1 += c.upSkillvalue1;  // as levelling adds it
  }
  m.openItem = {2, 3, 10};
  return m;
}

// __FILE__ is the path the compiler was given. If that path is relative, the file is found only
// when the test runs from the directory the path starts at.
std::string NextToThisFile(const std::string& leaf) {
  return (std::filesystem::path(__FILE__).parent_path() / leaf).string();
}

// veteran_save.txt was written by the writer that built a JSON tree first; the direct writer
// must give the same file to the byte, and loading it and saving again must too.
TEST(SaveFormat, AVeteransSaveIsTheFileItAlwaysWas) {
  std::string before;
  ASSERT_TRUE(ww::ReadFile(NextToThisFile("veteran_save.txt"), before));
  while (!before.empty() && (before.back() == '\n' || before.back() == '\r')) before.pop_back();
  // The stored file pins VeteranRecord as well as the writer: a change to any value there needs a
  // new veteran_save.txt.
  EXPECT_EQ(EncodeSave(VeteranRecord()), before);

  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  ASSERT_TRUE(ww::WriteFileAtomic(path, before));
  MyInfo loaded;
  SaveRepairs repairs;
  ASSERT_EQ(ReadSave(path, loaded, LoadContext{kNow}, &repairs), LoadOutcome::Loaded);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_FALSE(repairs.Any()) << repairs.lines.front();
  ASSERT_TRUE(Save(loaded, path));
  std::string after;
  ASSERT_TRUE(ww::ReadFile(path, after));
  // Load and save must be exact inverses for a sound record; a float that came back one bit off
  // could show up here as a different digit.
  EXPECT_EQ(after, before);
}

// The text written directly against the JSON library's own dump of the same record, over
// what each kind of value can hold at its edges.
TEST(SaveFormat, TheTextWrittenDirectlyIsTheLibrarysDumpToTheByte) {
  // Each case takes a fresh veteran record and changes a few members, so a difference points at
  // one kind of value and no change leaks into the next case.
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<void(MyInfo&)> change;
  } cases[] = {
      {"a veteran", [](MyInfo&) {}},
      {"text to escape",
       [](MyInfo& m) {
         // The zero byte is added as a char, because a literal passed as a C string would end
         // there. The space after \x7f matters too: without it the "e" of "end" would be read as
         // another hex digit.
         m.Version = std::string("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f end") + '\0' + "nul";
         m.dayShopDatas[1].itemID = "";
       }},
      {"text beyond ASCII", [](MyInfo& m) { m.cardDatas[0].Name = "불꽃냥 🐱 é ẞ \xef\xbf\xbf"; }},
      {"text that is not UTF-8",
       [](MyInfo& m) {
         // The byte 0xff occurs nowhere in UTF-8. The direct writer has to put the same
         // replacement in the same place as the library does, also for the cut-off letter and the
         // surrogate below.
         m.Version = "1.\xff";
         m.cardDatas[3].Name = "\xc3";                // cut off mid-letter
         m.dayShopDatas[0].itemID = "\xed\xa0\x80x";  // a lone surrogate
       }},
      {"floats at their edges",
       [&](MyInfo& m) {
         // JSON has no number for NaN or the infinities, so both writers must choose the same
         // thing to write in their place.
         m.maketime = std::nanf("");
         m.sfxVolume = inf;
         m.bgmVolume = -inf;
         CardData& c = m.cardDatas[5];
         // Negative zero compares equal to zero, so only the text shows whether the sign was kept.
         c.attackSpeed = -0.f;
         c.range = std::numeric_limits<float>::denorm_min();
         c.skillvalue1 = std::numeric_limits<float>::max();
         c.skillvalue2 = -std::numeric_limits<float>::min();
         // Very large and very small values are where a number may change from plain digits to an
         // exponent. The pairs 1e15 and 1e16, and 0.0001 and 0.00001, test both ends of that
         // choice.
         c.upSkillvalue1 = 1e15f;
         c.upSkillvalue2 = 1e16f;
         m.cardDatas[6].attackSpeed = 0.0001f;
         m.cardDatas[6].range = 0.00001f;
         m.cardDatas[6].skillvalue1 = 123456.7f;
         // A float has 24 bits of precision, so 16777217, which is 2 to the power 24 plus 1, is
         // already stored as 16777216.
         m.cardDatas[6].skillvalue2 = 16777217.f;
         m.cardDatas[7].attackSpeed = 1e20f;
         m.cardDatas[7].range = 3e-5f;
       }},
      {"ints at their edges",
       [](MyInfo& m) {
         m.tear = INT_MAX;
         m.diamond = INT_MIN;
         m.stage = -1;
         m.cardDatas[0].maxLevel = kNoLevelCap;
       }},
      {"dates that are no date",
       [](MyInfo& m) {
         // Neither array is a date: the first lies beyond the year 9999 and the second is 30
         // February. Both writers must replace them alike, not just copy the numbers.
         m.logOutTimes = {33715, 4, 1, 0, 0, 0};
         m.freeboxTime = {2026, 2, 30, 0, 0, 0};
       }},
      {"empty lists",
       [](MyInfo& m) {
         // Empty lists are the edge for a writer that places its own commas and brackets.
         m.selectCats.clear();
         m.dayShopDatas.clear();
         m.slotDatas.clear();
         m.cardDatas.clear();
       }},
  };
  for (const Case& c : cases) {
    MyInfo r = VeteranRecord();
    c.change(r);
    // MyInfoToJson with dump() is the reference and MyInfoToJsonText the direct writer. A member
    // added to the record has to be added to both, in the same place, or this check fails.
    EXPECT_EQ(MyInfoToJsonText(r), MyInfoToJson(r).dump()) << c.what;
  }
}

TEST(SaveFormat, FloatsAreShortAndReadBackBitForBit) {
  MyInfo r;
  r.sfxVolume = 0.3f;
  r.bgmVolume = 1.f / 3.f;
  r.maketime = 6.f - 0.1f * 7;
  std::string json;
  ASSERT_TRUE(ww::Base64::Decode(EncodeSave(r), json));
  // As a float 0.6 is not exact; widened to a double it would print as 0.6000000238418579. The
  // comma in the searched text makes sure that nothing follows the 6.
  EXPECT_NE(json.find("\"attackSpeed\":0.6,"), std::string::npos);
  EXPECT_NE(json.find("\"sfxVolume\":0.3,"), std::string::npos);
  EXPECT_EQ(json.find("0000000"), std::string::npos) << "a float written as its double";

  MyInfo back;
  ASSERT_TRUE(DecodeSave(EncodeSave(r), back));
  // Compares the bytes and not the values, so a zero that lost its sign counts as a difference,
  // which == would let pass.
  auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  EXPECT_TRUE(same(back.bgmVolume, r.bgmVolume));
  EXPECT_TRUE(same(back.maketime, r.maketime));
  EXPECT_TRUE(same(back.sfxVolume, r.sfxVolume));
  for (size_t i = 0; i < r.cardDatas.size(); ++i) {
    const CardData &a = r.cardDatas[i], &b = back.cardDatas[i];
    // The first element names the pair type and the braced ones after it take that type, so the
    // first one must stay spelled out.
    for (auto [x, y] : {std::pair{a.attackSpeed, b.attackSpeed},
                        {a.range, b.range},
                        {a.skillvalue1, b.skillvalue1},
                        {a.skillvalue2, b.skillvalue2},
                        {a.upSkillvalue1, b.upSkillvalue1},
                        {a.upSkillvalue2, b.upSkillvalue2}})
      EXPECT_TRUE(same(x, y)) << "card " << i << ": " << x << " vs " << y;
  }
}

TEST(SaveFormat, EveryFieldSurvivesSaveAndLoad) {
  ScratchDir dir;
  MyInfo r;
  r.Version = "0.1.0";
  r.chapter = 3;
  r.stage = 457;
  // The largest int and a negative diamond count show that loading leaves both alone and does not
  // pull them into a range.
  r.tear = 2147483647;
  r.diamond = -5;
  r.rebirthCnt = 2;
  r.adCnt = 4;
  r.isRebirth = 1;
  r.enemyHpstr = std::string(300, '7');  // far beyond any fixed-width integer
  r.bossHpstr = "1" + std::string(299, '0');
  r.maketime = 5.1f;
  r.firstTutorial = {1, 0, 1, 0, 1, 0, 1, 0, 1};
  r.boostTimes = {18000, 3, 0};
  // A valid last-seen time must come back as it was, even though the load is given kNow and would
  // use it for one that is no date.
  r.logOutTimes = {2026, 2, 28, 23, 59, 59};
  r.selectCats = {0, 5, 23};
  r.dayShopDatas[2] = {"dia", 30, 1, 100};
  r.slotDatas[4] = {4, 1, 13, 7};
  r.slotDatas[9] = {9, 0, -1, -1};
  r.cardDatas[0].Name = "불꽃냥 \"특\" \\ 🐱";
  r.cardDatas[11].level = 31;
  // Level 31 is 30 steps above level 1, so the damage is 60 + 16 * 30 = 540.
  r.cardDatas[11].damage = 60 + 16 * 30;
  r.openItem = {3, 2, 9};

  MyInfo back = SaveAndLoad(r, dir);
  // The records are compared through their JSON, so a member that MyInfoToJson leaves out would
  // not be seen here; the list of keys in the first test guards against that.
  EXPECT_EQ(MyInfoToJson(back), MyInfoToJson(r));
  EXPECT_EQ(back.enemyHpstr, std::string(300, '7'));
  EXPECT_EQ(back.cardDatas[0].Name, "불꽃냥 \"특\" \\ 🐱");
  EXPECT_EQ(back.cardDatas[23].Name, "마법냥");

  // The Korean text is in the file as UTF-8, not as escapes.
  std::string text, json;
  ASSERT_TRUE(ww::ReadFile(dir / "myinfo.txt", text));
  EXPECT_EQ(text.find('\n'), std::string::npos);
  ASSERT_TRUE(ww::Base64::Decode(text, json));
  EXPECT_NE(json.find("\"Name\":\"마법냥\""), std::string::npos);
}

// The stray byte becomes U+FFFD, the replacement character, whose three UTF-8 bytes are ef bf bd.
// Encoding does this; DecodeSave refuses a file that itself holds such a byte.
TEST(SaveFormat, TextThatIsNotUtf8IsMendedRatherThanLosingTheSave) {
  MyInfo r;
  r.Version = "1.\xff";
  MyInfo back;
  ASSERT_TRUE(DecodeSave(EncodeSave(r), back));
  EXPECT_EQ(back.Version, "1.\xef\xbf\xbd");
}

TEST(SaveReading, AbsentMembersKeepANewRecordsDefaults) {
  MyInfo out;
  out.tear = 999;  // replaced wholesale, not merged into
  // MyInfoFromJson is called without RepairRecord, so the result shows what reading alone gives.
  ASSERT_TRUE(MyInfoFromJson(Json::parse(R"({"stage": 7, "bgs": [1, 1, 0, 0, 0]})"), out));
  EXPECT_EQ(out.stage, 7);
  EXPECT_EQ(out.bgs, (std::array<int, 5>{1, 1, 0, 0, 0}));
  EXPECT_EQ(out.tear, 0);
  EXPECT_EQ(out.bossHpstr, "200");
  EXPECT_FLOAT_EQ(out.sfxVolume, 1.f);
  EXPECT_EQ(out.logOutTimes, (DateArr{2080, 4, 12, 5, 27, 0}));
  // The three lists read as missing, for the repair to mend and report.
  EXPECT_TRUE(out.cardDatas.empty() && out.slotDatas.empty() && out.dayShopDatas.empty());
}

// A value of the wrong kind costs only itself: the member takes its default, the loss is logged
// and recorded under the member's path, and reading goes on.
TEST(SaveReading, WrongKindsAreLoggedAndReadAsAbsent) {
  ww::Log::ClearCaptured();
  MyInfo out;
  SaveRepairs repairs;
  ASSERT_TRUE(MyInfoFromJson(Json::parse(R"({
      "Version": null, "stage": "seven", "tear": 5.0, "diamond": 3000000000, "chapter": 1.5,
      "maketime": "fast", "sfxVolume": 0, "bgs": [1, "x", 1], "firstTutorial": [1, 1],
      "selectCats": [3, "y", 4], "openItem": 7, "enemyHpstr": 20,
      "cardDatas": [{"cardID": 2, "range": "far", "level": 4}, 17]
  })"),
                             out, nullptr, &repairs));
  EXPECT_EQ(out.Version, "");
  EXPECT_EQ(out.stage, 1);
  EXPECT_EQ(out.tear, 5);           // a whole number written as a float is still that number
  // 3000000000 is above the largest int, 2147483647, so it stops there and does not wrap to a
  // negative number.
  EXPECT_EQ(out.diamond, INT_MAX);  // as much of it as an int holds
  EXPECT_EQ(out.chapter, 1);
  EXPECT_FLOAT_EQ(out.maketime, 6.f);
  EXPECT_FLOAT_EQ(out.sfxVolume, 0.f);
  // In an array of fixed length the position has a meaning, so the bad entry becomes 0 in its
  // place and the missing ones at the end are 0 too. In selectCats below, a list of free length,
  // the bad entry is dropped and the 4 moves up.
  EXPECT_EQ(out.bgs, (std::array<int, 5>{1, 0, 1, 0, 0}));
  EXPECT_EQ(out.firstTutorial[1], 1);
  EXPECT_EQ(out.firstTutorial[2], 0);
  EXPECT_EQ(out.selectCats, (std::vector<int>{3, 4}));
  EXPECT_EQ(out.openItem.id, 0);
  // This is a new record's own value. A JSON number is not taken as hit points, as the repair
  // tests show with 5, which does not survive.
  EXPECT_EQ(out.enemyHpstr, "20");
  ASSERT_EQ(out.cardDatas.size(), 1u);  // the number 17 is no card
  EXPECT_EQ(out.cardDatas[0].level, 4);
  EXPECT_FLOAT_EQ(out.cardDatas[0].range, 3.5f);  // card 2's own default
  EXPECT_EQ(out.cardDatas[0].Name, "염화냥");
  const auto& log = ww::Log::Captured();
  for (const char* member : {"Version", "stage", "diamond", "chapter", "maketime", "bgs", "firstTutorial", "selectCats",
                             "openItem", "enemyHpstr", "cardDatas[0].range", "cardDatas[1]"}) {
    std::string tag = std::string("[ ") + member + " ]";
    // The tag includes the brackets and spaces, so "stage" cannot be satisfied by a line about a
    // member whose name merely contains it.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
      return l.find(tag) != std::string::npos;
    })) << member;
    EXPECT_TRUE(repairs.Mended(member)) << member;
  }
  // 5.0 loses nothing when read as 5, so it is no repair and gives no reason to keep a copy of the
  // file.
  EXPECT_FALSE(repairs.Mended("tear"));
}

// Another writer's number, or a damaged one, still says how far the player got.
TEST(SaveReading, ANumberInAnotherFormIsReadAsTheNearestInt) {
  struct Case {
    const char* json;
    int stage;
    bool mended;
  } cases[] = {
      {"57", 57, false},
      {"57.0", 57, false},
      {"\"199\"", 199, true},
      {"199.5", 199, true},
      {"-5", -5, false},
      {"\"-5\"", -5, true},
      {"true", 1, true},
      {"1e300", INT_MAX, true},
      {"-3000000000", INT_MIN, true},
      {"18446744073709551615", INT_MAX, true},
      {"\"19 9\"", 1, true},
      {"\"\"", 1, true},
      {"null", 1, true},
      {"[199]", 1, true},
  };
  for (const auto& c : cases) {
    MyInfo out;
    SaveRepairs repairs;
    ASSERT_TRUE(MyInfoFromJson(Json::parse(std::string(R"({"stage": )") + c.json + "}"), out, nullptr, &repairs));
    EXPECT_EQ(out.stage, c.stage) << c.json;
    EXPECT_EQ(repairs.Mended("stage"), c.mended) << c.json;
  }
}

// Every member is always written, so a file that lacks some or holds others was damaged or
// written by something else: said once per record, and the file is kept (see ReadSave).
TEST(SaveReading, MissingAndUnknownMembersAreNoted) {
  // Starts from a full document so that only the members changed below can give a line.
  Json doc = MyInfoToJson(MyInfo{});
  doc.erase("stage");
  doc.erase("tear");
  doc["cardDatas"][3].erase("level");
  doc["slotDatas"][0]["wings"] = 2;
  // Five unknown members are more than the message names: it lists the first three and then "...",
  // while the count still says 5.
  for (int i = 0; i < 5; ++i) doc["extra" + std::to_string(i)] = i;
  ww::Log::ClearCaptured();
  MyInfo out;
  SaveRepairs repairs;
  ASSERT_TRUE(MyInfoFromJson(doc, out, nullptr, &repairs));
  // The order is part of the check: elements of the lists report while they are being read, and
  // the record itself reports last, with its missing members before the unknown ones.
  EXPECT_EQ(repairs.lines,
            (std::vector<std::string>{
                "Save member [ slotDatas[0] ] holds 1 member the game does not know (wings); dropped.",
                "Save member [ cardDatas[3] ] lacks level; it takes a new record's value.",
                "The save lacks stage, tear; they take a new record's value.",
                "The save holds 5 members the game does not know (extra0, extra1, extra2, ...); dropped.",
            }));
  // Each repair goes both to the log and to the caller's list, with the same text and in the same
  // order.
  EXPECT_EQ(ww::Log::Captured(), repairs.lines);
  EXPECT_TRUE(repairs.Mended("stage"));
  EXPECT_TRUE(repairs.Mended("cardDatas[3].level"));
  EXPECT_EQ(out.cardDatas[3].level, 1);

  SaveRepairs none;
  // The counterpart: a document with all its members and no others must give no line, or each
  // normal load would count as a repair.
  ASSERT_TRUE(MyInfoFromJson(MyInfoToJson(MyInfo{}), out, nullptr, &none));
  EXPECT_FALSE(none.Any());
}

// Three numbers are a date at midnight and six a date with its time; four are neither. A date must
// also exist in the calendar, and one entry that is no number spoils the array.
TEST(SaveReading, DateArraysThatHoldNoDateReadAs1995AndTheLastSeenTimeAsNow) {
  const ww::DateTime now{2026, 12, 23, 6, 45, 12};
  const DateArr fallback{1995, 9, 21, 0, 0, 0}, asNow{2026, 12, 23, 6, 45, 12};
  struct Case {
    const char* json;
    DateArr expected;  // of freeboxTime; a date that is none is `fallback` there
  } cases[] = {
      {"[2021, 5, 1]", {2021, 5, 1, 0, 0, 0}},
      {"[2021, 5, 1, 13, 4, 5]", {2021, 5, 1, 13, 4, 5}},
      {"[2021, 5, 1, 13]", fallback},
      {"[2021, 13, 1, 0, 0, 0]", fallback},
      {"[2021, 5, 0, 0, 0, 0]", fallback},
      {"[2021, 2, 30, 0, 0, 0]", fallback},
      {"[33715, 1, 1, 0, 0, 0]", fallback},
      {"[2021, 5, \"1\", 0, 0, 0]", fallback},
      {"[]", fallback},
      {"\"2021-05-01\"", fallback},
  };
  for (const auto& c : cases) {
    Json doc = MyInfoToJson(MyInfo{});
    doc["freeboxTime"] = Json::parse(c.json);
    doc["logOutTimes"] = Json::parse(c.json);
    MyInfo out;
    SaveRepairs repairs;
    ASSERT_TRUE(MyInfoFromJson(doc, out, nullptr, &repairs));
    // The current time reaches the record only here, through the LoadContext, since MyInfoFromJson
    // is given no clock. The log-out time is therefore correct only after both calls.
    RepairRecord(out, LoadContext{now}, &repairs);
    EXPECT_EQ(out.freeboxTime, c.expected) << c.json;
    // A last-seen time that is no date would otherwise pay an absence bonus for 1995.
    EXPECT_EQ(out.logOutTimes, c.expected == fallback ? asNow : c.expected) << c.json;
    EXPECT_EQ(repairs.Mended("logOutTimes"), c.expected == fallback) << c.json;
  }
}

// After the device clock ran far ahead, the record holds a date the loader would refuse (and
// read as 1995, paying an absence bonus); the file gets the last date there is instead.
TEST(SaveFormat, ADateBeyondTheYear9999IsWrittenAsTheLastDate) {
  // 10 to the power 12 seconds are about 31,700 years, which takes the year well past 9999.
  ww::DateTime farAhead = ww::DateTime{2026, 1, 1, 0, 0, 0}.AddSeconds(int64_t(1e12));
  ASSERT_GT(farAhead.year, 9999);
  MyInfo r;
  r.logOutTimes = DateTimeToArr(farAhead);
  r.freeboxTime = {33715, 4, 1, 0, 0, 0};  // set by hand, not through the clock
  // This year is in range but the day does not exist, so it is written as the 1995 fallback and
  // not as the last date.
  r.dayShopResetTime = {2026, 2, 30, 0, 0, 0};
  Json doc = DecodeToJson(EncodeSave(r));
  EXPECT_EQ(doc["logOutTimes"], Json::parse("[9999, 12, 31, 23, 59, 59]"));
  EXPECT_EQ(doc["freeboxTime"], Json::parse("[9999, 12, 31, 23, 59, 59]"));
  EXPECT_EQ(doc["dayShopResetTime"], Json::parse("[1995, 9, 21, 0, 0, 0]"));
  SaveRepairs repairs;
  MyInfo back;
  ASSERT_TRUE(DecodeSave(EncodeSave(r), back, nullptr, &repairs));
  RepairRecord(back, LoadContext{{2026, 1, 1, 0, 0, 0}}, &repairs);
  // The writer has already put real dates in place of all three, so reading the file back finds
  // nothing to mend.
  EXPECT_FALSE(repairs.Any()) << repairs.lines.front();
}

// The inputs fail at different layers: no text, no Base64, JSON cut short, JSON that is no object,
// and bytes that are not UTF-8. Each has to give an error message and leave the caller's record as
// it was.
TEST(SaveReading, DecodeRefusesWhatIsNotASave) {
  auto b64 = [](const std::string& s) { return ww::Base64::Encode(s); };
  for (const std::string& bad : {std::string(""), std::string("not base64!"), b64("{\"stage\":"), b64("[1, 2, 3]"),
                                 b64("\"text\""), b64("{\"a\":\"\xff\"}")}) {
    MyInfo out;
    // A value that no default would give, so a record that was reset or partly filled is noticed.
    out.stage = 42;
    std::string error;
    EXPECT_FALSE(DecodeSave(bad, out, &error)) << bad;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(out.stage, 42);
  }
  MyInfo out;
  EXPECT_TRUE(DecodeSave(EncodeSave(MyInfo{}) + "\r\n", out));  // an editor's newline is fine
}

}  // namespace
