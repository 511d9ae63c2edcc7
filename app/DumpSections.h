#pragma once
// Parts of the game add their live state to the driver's dump by name.
#include <functional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace ww {
class Scene;
}

struct DumpSection {
  std::string name;
  std::function<ww::Json(ww::Scene&)> fill;
};
std::vector<DumpSection>& DumpSections();

void RegisterGameDump();     // "game": the live game scene
void RegisterStartUpDump();  // "title" and "dev": how the program started
