#pragma once
#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

namespace ww {

// The game's error and diagnostic log. Error lines also go to standard error as "[error] ...".
namespace Log {
void Error(const std::string& line);
void Info(const std::string& line);
// Every error line written since start (or since ClearCaptured), for tests and the driver.
const std::vector<std::string>& Captured();
void ClearCaptured();
// When set, info lines are dropped (the driver keeps stdout for dump output).
void SetQuiet(bool quiet);
}  // namespace Log

}  // namespace ww
