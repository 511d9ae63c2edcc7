#include "core/GameManager.h"
#include "core/SceneParts.h"

void BuildPanelObjects(ww::Scene&, GameManager&) {}
