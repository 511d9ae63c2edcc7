// whiskerwall: the game window, or with --headless the automation driver.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Driver.h"
#include "app/GameRunner.h"
#include "platform/Log.h"

bool ParseIsoDateTime(const std::string& s, ww::DateTime& out);

int main(int argc, char** argv) {
  CLI::App cli{"Whiskerwall: a merge-defence game with cats"};
  RunOptions o;
  std::string now;
  uint64_t seed = 0;
  cli.add_flag("--headless", o.headless, "Run without a window at 60 fixed steps a second, driven by a script");
  cli.add_option("--data-dir", o.dataDir, "Persistent data directory (the save file is DIR/myinfo.txt)");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source");
  cli.add_option("--now", now, "Device clock at start, YYYY-MM-DDTHH:MM:SS (local time)");
  cli.add_option("--device-language", o.deviceLanguage, "Device language, a Language value name (English by default)");
  cli.add_option("--script", o.script, "Driver script (standard input when none is named)");
  cli.add_option("--size", o.width, "Window or picture width in pixels; the height follows 9:16")
      ->check(CLI::Range(90, 4320));
  CLI11_PARSE(cli, argc, argv);

  if (*seedOpt) o.seed = seed;
  if (!now.empty()) {
    ww::DateTime t;
    if (!ParseIsoDateTime(now, t)) {
      std::fprintf(stderr, "whiskerwall: --now needs YYYY-MM-DDTHH:MM:SS, got %s\n", now.c_str());
      return 2;
    }
    o.now = t;
  }
  o.height = o.width * 16 / 9;
  if (!o.script.empty() && !o.headless) {
    std::fprintf(stderr, "whiskerwall: --script needs --headless\n");
    return 2;
  }

  std::ifstream file;
  if (o.headless && !o.script.empty()) {
    file.open(o.script);
    if (!file) {
      std::fprintf(stderr, "whiskerwall: cannot read script %s\n", o.script.c_str());
      return 2;
    }
  }

  GameRunner runner;
  if (!runner.Init(o)) return 1;
  if (!o.headless) return runner.RunWindow();
  Driver driver(runner);
  return driver.Run(o.script.empty() ? std::cin : static_cast<std::istream&>(file));
}
