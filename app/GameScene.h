#pragma once
// Builds the game scene's objects from the data in assets/, the way a scene file would be
// loaded: services first (their creation steps are needed by the controller's), then the
// world, the HUD, and the controller last.
#include "platform/SceneLoading.h"

namespace ww {
class Scene;
}

struct GameSceneParts;
void BuildGameScene(ww::Scene& scene);
// The same, a piece at a time for a background load: it stops at SceneBuild::kReady with
// every object made and the controller not yet awake, and wakes it when resumed.
ww::SceneBuild BuildGameSceneSteps(ww::Scene& scene);
