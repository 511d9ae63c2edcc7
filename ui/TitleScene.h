#pragma once
// The title scene ("Title"): the garden with the cat squad on its wall, the game's name on
// its signboard, the blinking start label over the loading bar. It loads the game scene
// in the background (LoadingSceneManager) and hands over on the first tap once loaded.
namespace ww {
class Scene;
}

void BuildTitleScene(ww::Scene& scene);
