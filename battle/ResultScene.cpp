#include "core/GameManager.h"
#include "core/SceneParts.h"

void BuildResultObjects(ww::Scene&, GameManager&) {}
