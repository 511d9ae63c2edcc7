#include "core/GameManager.h"
#include "core/SceneParts.h"

void BuildCatObjects(ww::Scene&, GameManager&) {}
