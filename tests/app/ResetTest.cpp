// Starting the game over: everything of the old record goes, the file holds a new
// player's record, and the scene starts again as at a first start, lessons included.
#include "GameFixture.h"
#include "cats/CatSlot.h"
#include "core/SaveFile.h"
#include "platform/Storage.h"

namespace {

using Reset = GameFixture;

TEST_F(Reset, ANewPlayersBoardComesBack) {
  MyInfo m;
  m.Version = ww::App::Get().version;
  m.stage = 150;
  m.chapter = 1;
  m.rebirthCnt = 2;
  m.tear = 5000;
  m.diamond = 900;
  m.fieldSlotCnt = 6;
  m.makeGrade = 4;
  m.selectCats = {0, 4, 8, 12};
  m.cardDatas[3].level = 12;
  m.cardDatas[3].curCnt = 3;
  m.slotDatas[0] = {0, 1, 4, 5};
  m.slotDatas[16] = {16, 1, 8, 7};
  m.logOutTimes = {2026, 12, 23, 11, 59, 0};
  ASSERT_TRUE(Save(m, DataDir() + "/myinfo.txt"));
  StartGame();
  ww::App::Get().settings->SetInt("language", 2);  // the player's choice outlives the reset
  Seconds(1);
  ASSERT_FALSE(gm().GetCats().empty());

  gm().InitBtnClick();
  Frames(1);
  ASSERT_NE(GameManager::Instance, nullptr);
  EXPECT_LT(scene().time.time, 0.1) << "the game scene is built again";

  const MyInfo& r = gm().myInfo;
  EXPECT_EQ(r.stage, 1);
  EXPECT_EQ(r.chapter, 0);
  EXPECT_EQ(r.rebirthCnt, 0);
  EXPECT_EQ(r.tear, gm().tear);
  EXPECT_EQ(r.diamond, gm().diamond);
  EXPECT_EQ(r.tutorial, 0);
  EXPECT_EQ(r.selectCats, std::vector<int>{0});
  EXPECT_EQ(r.cardDatas[3].level, 1);
  EXPECT_EQ(r.makeGrade, 1);
  EXPECT_TRUE(gm().GetCats().empty());
  int openField = 0;
  for (auto* s : gm().fieldSlots) openField += s->gameObject->activeSelf();
  EXPECT_EQ(openField, 1);

  std::string text;
  MyInfo saved;
  ASSERT_TRUE(ww::ReadFile(DataDir() + "/myinfo.txt", text));
  ASSERT_TRUE(DecodeSave(text, saved));
  EXPECT_EQ(saved.stage, 1);
  EXPECT_EQ(saved.rebirthCnt, 0);
  for (const SlotData& s : saved.slotDatas) EXPECT_EQ(s.isCat, 0) << "slot " << s.slotID;
  EXPECT_EQ(ww::App::Get().settings->GetInt("language", -1), 2);

  // The first lesson begins: the finger comes to the make button with the first charge.
  Seconds(8);
  EXPECT_TRUE(gm().isTutorial);
  ASSERT_NE(gm().finger, nullptr);
  EXPECT_TRUE(gm().finger->activeInHierarchy());
}

}  // namespace
