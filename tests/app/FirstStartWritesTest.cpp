// What starting the game writes: a new player's first start puts each file in place once,
// the data folder passes only through states a later start reads whole, and a start that
// changes nothing leaves the files alone.
#include <filesystem>
#include <map>

#include "GameFixture.h"
#include "ScratchDir.h"
#include "core/SaveFile.h"
#include "platform/Storage.h"

namespace fs = std::filesystem;

namespace {

class StartWrites : public GameFixture {
 protected:
  // Counts the files put in place by name, and keeps a copy of the folder as a crash right
  // after each write would leave it.
  void Watch(const std::string& statesDir = {}) {
    ww::OnFileWritten([this, statesDir](const std::string& path) {
      ++writes[fs::path(path).filename().string()];
      if (!statesDir.empty())
        fs::copy(DataDir(), statesDir + "/" + std::to_string(++states), fs::copy_options::recursive);
    });
  }
  void TearDown() override {
    ww::OnFileWritten({});
    GameFixture::TearDown();
  }
  std::map<std::string, int> writes;
  int states = 0;
};

}  // namespace

TEST_F(StartWrites, AFirstStartWritesEachFileOnceAndEveryStateOnTheWayIsWhole) {
  ScratchDir copies;
  Watch(copies.str());
  StartGame();
  Frames(2);
  EXPECT_EQ(writes["myinfo.txt"], 1);
  EXPECT_EQ(writes["settings.json"], 1);
  ASSERT_GT(states, 0);
  for (int i = 1; i <= states; ++i) {
    SCOPED_TRACE("after write " + std::to_string(i));
    const std::string dir = copies / std::to_string(i);
    MyInfo m;
    if (ww::FileExists(dir + "/myinfo.txt")) {
      EXPECT_EQ(ReadSave(dir + "/myinfo.txt", m, ww::DateTime{2026, 12, 23, 12, 0, 0}), LoadOutcome::Loaded);
    }
    ww::SettingsStore settings(dir + "/settings.json");
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos) << entry.path();
  }
}

TEST_F(StartWrites, AStartThatChangesNothingWritesNothing) {
  StartGame();
  Frames(2);
  // The second start keeps the device's language the first one left open; from then on a
  // start finds every file as it would write it.
  runner.reset();
  StartGame();
  Frames(2);
  runner.reset();
  Watch();
  StartGame();
  Frames(2);
  EXPECT_TRUE(writes.empty()) << writes.begin()->first << " was written again";
}
