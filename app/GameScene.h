#pragma once
// Builds the game scene's objects from the data in assets/, the way a scene file would be
// loaded: services first (their creation steps are needed by the controller's), then the
// world, the HUD, and the controller last.
namespace ww {
class Scene;
}

struct GameSceneParts;
void BuildGameScene(ww::Scene& scene);
