/*
 * Writes log lines to standard error and keeps the error lines in one process-wide list for
 * callers to read or clear.
 */
#include "platform/Log.h"
#include <cstdio>

namespace ww::Log {
namespace {
std::vector<std::string>& Lines() {
  // Built on first use, so errors logged during static initialization find a ready list.
  static std::vector<std::string> lines;
  return lines;
}
bool quiet = false;
}  // namespace

void Error(const std::string& line) {
  Lines().push_back(line);
  std::fprintf(stderr, "[error] %s\n", line.c_str());
  std::fflush(stderr);
}

void Info(const std::string& line) {
  if (quiet) return;
  std::fprintf(stderr, "[info] %s\n", line.c_str());
}

const std::vector<std::string>& Captured() { return Lines(); }
void ClearCaptured() { Lines().clear(); }
void SetQuiet(bool q) { quiet = q; }

}  // namespace ww::Log
