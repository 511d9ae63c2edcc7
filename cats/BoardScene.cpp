#include "core/GameManager.h"
#include "core/SceneParts.h"

void BuildBoardObjects(ww::Scene&, GameManager&) {}
