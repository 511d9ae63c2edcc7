#pragma once
// The whole game scene, headless, as the driver runs it: a fresh data directory, a set
// clock, a seeded random source. Tests step frames and read the controller.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/GameRunner.h"
#include "core/GameManager.h"
#include "platform/App.h"
#include "platform/Log.h"

class GameFixture : public ::testing::Test {
 protected:
  // Starts the game; a record written beforehand with WriteSave() is what it loads.
  void StartGame(ww::DateTime now = {2026, 12, 23, 12, 0, 0}, uint64_t seed = 1) {
    RunOptions o;
    o.headless = true;
    o.dataDir = DataDir();
    o.now = now;
    o.seed = seed;
    o.title = startOnTitle;
    o.dev = devTools;
    runner = std::make_unique<GameRunner>();
    ASSERT_TRUE(runner->Init(o));
  }
  void TearDown() override {
    runner.reset();
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
  }
  std::string DataDir() {
    if (dir_.empty()) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      dir_ = (std::filesystem::temp_directory_path() / ("ww_test_" + std::string(info->test_suite_name()) + "_" +
                                                        info->name() + "_" + std::to_string(::getpid())))
                 .string();
      std::filesystem::remove_all(dir_);
      std::filesystem::create_directories(dir_);
    }
    return dir_;
  }
  GameManager& gm() { return *GameManager::Instance; }
  ww::Scene& scene() { return runner->scene(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner->Frame(Driver::kFrame);
  }
  void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

  std::unique_ptr<GameRunner> runner;
  bool startOnTitle = false;  // --title
  bool devTools = false;      // --dev

 private:
  std::string dir_;
};
