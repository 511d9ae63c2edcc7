#pragma once
// The automation driver: plays the real game from a script, one command a line.
#include <iosfwd>
#include <string>

#include "platform/Json.h"

class GameRunner;

class Driver {
 public:
  explicit Driver(GameRunner& runner) : runner_(runner) {}
  // Runs every line; returns the process exit status (0, 2 for a line it does not
  // understand, 3 for a command that could not be carried out, 128 + the signal when SIGTERM
  // or SIGINT ended the run, after the quit's save).
  int Run(std::istream& script);
  // One line; false ends the run (status in *status).
  bool Execute(const std::string& line, int lineNo, int* status);

  static constexpr float kFrame = 1.f / 60.f;
  static constexpr double kMaxWait = 1e6;         // seconds of game time one wait may ask for
  static constexpr double kMaxCanvasReach = 1e5;  // how far off the canvas a touch may land

 private:
  void RunFrames(long n);
  bool Stopping() const;  // the game quit, or a signal asked it to
  bool Fail(int lineNo, const std::string& line, const std::string& why, int code, int* status);

  GameRunner& runner_;
  bool quit_ = false;
};

// The live state as one JSON object: the record exactly as the save file would hold it,
// the settings, the device clock, the adverts and (as the game grows) its live state.
ww::Json DumpState(GameRunner& runner);
