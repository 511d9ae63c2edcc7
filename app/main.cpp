// whiskerwall: the game window, or with --headless the automation driver.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/GameRunner.h"
#include "app/QuitSignals.h"
#ifdef __EMSCRIPTEN__
#include "app/Browser.h"
#endif

int main(int argc, char** argv) {
  CommandLine line = ReadCommandLine(argc, argv);
  auto usage = [](const std::string& why) {
    std::fprintf(stderr, "whiskerwall: %s\nRun with --help for more information.\n", why.c_str());
    return 2;
  };
  if (line.exitNow) return *line.exitNow == 0 ? 0 : usage(line.message);
  const RunOptions& o = line.options;

  std::ifstream file;
  if (o.headless && !o.script.empty()) {
    file.open(o.script);
    if (!file) return usage("cannot read script " + o.script);
  }

#ifdef __EMSCRIPTEN__
  // A page has no blocking loop: the browser's animation frames run the game.
  if (!o.headless) return RunInBrowser(o);
#endif
  // Before the host starts: SDL leaves handlers it finds in place.
  CatchQuitSignals();
  GameRunner runner;
  if (!runner.Init(o)) return 1;
  if (!o.headless) {
    int status = runner.RunWindow();
    return QuitSignal() != 0 ? 128 + QuitSignal() : status;
  }
  Driver driver(runner);
  return driver.Run(o.script.empty() ? std::cin : static_cast<std::istream&>(file));
}
