#include "core/GameManager.h"
#include "core/SceneParts.h"

void BuildTutorialObjects(ww::Scene&, GameManager&) {}
