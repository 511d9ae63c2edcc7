#include "core/GameManager.h"
#include "core/SceneParts.h"

void BuildBattleObjects(ww::Scene&, GameManager&) {}
