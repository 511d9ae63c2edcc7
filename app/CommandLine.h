#pragma once
// The program's command line: what to run, or why not to.
#include <optional>
#include <string>

#include "app/GameRunner.h"

struct CommandLine {
  RunOptions options;
  // Set when the program ends at once: 0 after --help (printed), 2 for a mistake.
  std::optional<int> exitNow;
  std::string message;  // the mistake, one line, for standard error
};

// Every option is checked here, so that a mistake ends the run with a message and status 2
// before anything starts: a --now that is no date, a --device-language that is no language,
// a --data-dir that is no directory (one that is missing is made).
CommandLine ReadCommandLine(int argc, const char* const* argv);

// "YYYY-MM-DDTHH:MM:SS" as a valid local date and time: exactly those digits and marks, so
// "+026-01-01T10:00:00" is no year 26.
bool ParseIsoDateTime(const std::string& s, ww::DateTime& out);
