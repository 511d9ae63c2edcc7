// The controller's start-up and lifecycle against the real save file.
#include <filesystem>

#include "GameFixture.h"
#include "ScratchDir.h"
#include "core/SaveFile.h"
#include "platform/Base64.h"
#include "platform/Storage.h"

namespace {

MyInfo ReadBack(const std::string& dir) {
  std::string text;
  MyInfo m;
  EXPECT_TRUE(ww::ReadFile(dir + "/myinfo.txt", text));
  EXPECT_TRUE(DecodeSave(text, m));
  return m;
}

MyInfo Veteran(int stage) {
  MyInfo m;
  m.stage = stage;
  m.tear = 777;
  m.diamond = 55;
  m.Version = ww::App::Get().version;
  return m;
}

}  // namespace

using GameLifecycle = GameFixture;

TEST_F(GameLifecycle, FirstStartWritesTheSaveWithTheTimeOfThatStart) {
  StartGame({2026, 12, 23, 9, 30, 15});
  Frames(1);
  ASSERT_TRUE(ww::FileExists(DataDir() + "/myinfo.txt"));
  // The beginner reset later in start-up puts the defaults back, so look at the record the
  // loading step itself makes on a first run.
  std::filesystem::remove(DataDir() + "/myinfo.txt");
  runner->manualClock()->Set({2026, 12, 23, 9, 30, 15});
  gm().Load();
  const MyInfo& saved = gm().myInfo;
  EXPECT_EQ(saved.stage, 1);
  std::vector<int> start{2026, 12, 23, 9, 30, 15};
  EXPECT_EQ(std::vector<int>(saved.logOutTimes.begin(), saved.logOutTimes.end()), start);
  EXPECT_EQ(std::vector<int>(saved.freeboxTime.begin(), saved.freeboxTime.end()), start);
  EXPECT_EQ(std::vector<int>(saved.dayShopResetTime.begin(), saved.dayShopResetTime.end()), start);
  EXPECT_EQ(ww::App::Get().settings->GetInt("language", 99), -1);
  EXPECT_EQ(saved.tear, gm().tear);  // the configured starting amounts
  EXPECT_EQ(saved.diamond, gm().diamond);
}

TEST_F(GameLifecycle, EveryLifecycleNotificationWritesTheRecord) {
  ASSERT_TRUE(Save(Veteran(12), DataDir() + "/myinfo.txt"));
  StartGame();
  struct Case {
    const char* what;
    std::function<void()> send;
  };
  std::vector<Case> cases{
      {"pause", [&] { runner->Pause(true); }},
      {"resume", [&] { runner->Pause(false); }},
      {"focus lost", [&] { runner->Focus(false); }},
      {"quit", [&] { runner->Quit(); }},
      {"disable", [&] { gm().gameObject->SetActive(false); }},
  };
  int tear = 1000;
  for (auto& c : cases) {
    gm().myInfo.tear = ++tear;
    c.send();
    EXPECT_EQ(ReadBack(DataDir()).tear, tear) << c.what;
  }
}

TEST_F(GameLifecycle, BeginnersStartAgainVeteransKeepTheirRecord) {
  for (int stage : {2, 4}) {
    ASSERT_TRUE(Save(Veteran(stage), DataDir() + "/myinfo.txt"));
    StartGame();
    if (stage <= 3) {
      EXPECT_EQ(gm().myInfo.stage, 1) << stage;
      EXPECT_EQ(gm().myInfo.tear, gm().tear) << stage;
    } else {
      EXPECT_EQ(gm().myInfo.stage, 4);
      EXPECT_EQ(gm().myInfo.tear, 777);
    }
    runner.reset();
  }
}

TEST_F(GameLifecycle, AnOlderVersionIsPatchedAndWrittenAtOnce) {
  MyInfo old = Veteran(20);
  old.Version = "0.0.1";
  old.cardDatas[25].level = 6;
  old.cardDatas[25].maxCnt = 99;
  ASSERT_TRUE(Save(old, DataDir() + "/myinfo.txt"));
  StartGame();
  MyInfo saved = ReadBack(DataDir());
  EXPECT_EQ(saved.Version, ww::App::Get().version);
  EXPECT_EQ(saved.cardDatas[25].maxCnt, 8);
}

TEST_F(GameLifecycle, AnUnreadableSaveIsKeptAsideAndANewGameBegins) {
  ASSERT_TRUE(ww::WriteFileAtomic(DataDir() + "/myinfo.txt", "this is not base64 !!"));
  ww::Log::ClearCaptured();
  StartGame();
  EXPECT_EQ(gm().myInfo.stage, 1);
  bool keptAside = false;
  for (auto& e : std::filesystem::directory_iterator(DataDir()))
    if (e.path().filename().string().rfind("myinfo.txt.bad", 0) == 0) keptAside = true;
  EXPECT_TRUE(keptAside);
  EXPECT_FALSE(ww::Log::Captured().empty());
  EXPECT_EQ(ReadBack(DataDir()).stage, 1);  // and the new record is on disk
}

// The settings are a file of their own: an unreadable save says nothing about them.
TEST_F(GameLifecycle, AnUnreadableSaveLeavesTheChosenLanguageAlone) {
  ww::SettingsStore before(DataDir() + "/settings.json");
  before.SetInt("language", 6);
  before.SetInt("BG", 2);
  ASSERT_TRUE(before.Flush());
  ASSERT_TRUE(ww::WriteFileAtomic(DataDir() + "/myinfo.txt", "this is not base64 !!"));
  StartGame();
  EXPECT_EQ(ww::App::Get().settings->GetInt("language", 99), 6);
  EXPECT_EQ(ww::SettingsStore(DataDir() + "/settings.json").GetInt("language", 99), 6);
  EXPECT_EQ(ww::SettingsStore(DataDir() + "/settings.json").GetInt("BG", 99), 2);
}

// A stage the file does not hold as a number must not make a veteran a beginner, whose record
// the start-up would wipe.
TEST_F(GameLifecycle, ADamagedStageKeepsTheRestOfTheRecord) {
  struct Case {
    ww::Json stage;  // discarded: the member is missing
    int loaded;
  } cases[] = {
      {nullptr, 1}, {"199", 199}, {199.5, 199}, {-5, 1}, {ww::Json(ww::Json::value_t::discarded), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage.dump());
    MyInfo veteran = Veteran(200);
    veteran.tear = 50000000;
    veteran.tutorial = 3;
    ww::Json doc = MyInfoToJson(veteran);
    if (c.stage.is_discarded())
      doc.erase("stage");
    else
      doc["stage"] = c.stage;
    ASSERT_TRUE(ww::WriteFileAtomic(DataDir() + "/myinfo.txt", ww::Base64::Encode(doc.dump())));
    StartGame();
    EXPECT_EQ(gm().myInfo.stage, c.loaded);
    EXPECT_EQ(gm().myInfo.tear, 50000000);
    EXPECT_EQ(gm().myInfo.tutorial, 3);
    bool kept = false;
    for (auto& e : std::filesystem::directory_iterator(DataDir()))
      kept |= e.path().filename().string().rfind("myinfo.txt.bad-", 0) == 0;
    EXPECT_TRUE(kept) << "the file as it was";
    runner.reset();
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
  }
}

TEST_F(GameLifecycle, CameraSizeFollowsTheScreenRatio) {
  StartGame();
  struct Case {
    float w, h, size, bgScale;
  };
  for (Case c : {Case{1024, 768, 7.2f, 1.2f}, Case{1920, 1200, 6.2f, 1.f}, Case{1920, 1080, 5.f, 1.f},
                 Case{1080, 1920, 7.2f, 1.2f}}) {
    gm().camera->orthographicSize = 5;
    gm().bg->transform.SetLocalScale({1, 1, 1});
    gm().SetCameraSize(c.w, c.h);
    EXPECT_FLOAT_EQ(gm().camera->orthographicSize, c.size) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(gm().bg->transform.localScale().x, c.bgScale) << c.w << "x" << c.h;
  }
}

// `--frames N` (start-up measurements): the window closes by itself after N passes, through
// the same quit that saves when the player closes it.
TEST(WindowRun, ClosesAfterTheFramesAskedForThroughTheQuitThatSaves) {
  ScratchDir dir;
  RunOptions o;
  o.dataDir = dir.str();
  o.seed = 3;
  o.now = ww::DateTime{2026, 12, 23, 9, 30, 15};
  o.windowFrames = 3;
  GameRunner runner;
  ASSERT_TRUE(runner.Init(o));
  EXPECT_EQ(runner.RunWindow(), 0);
  // The window opens on the title scene, where no record is loaded yet: the quit has
  // nothing to save, and writes no record of a game that never started.
  EXPECT_FALSE(ww::FileExists(dir / "myinfo.txt"));
}
