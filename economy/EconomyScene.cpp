#include "core/GameManager.h"
#include "core/SceneParts.h"

void BuildEconomyObjects(ww::Scene&, GameManager&) {}
