#pragma once
// Each folder builds its own objects of the game scene (from the data in assets/) and hands
// the controller its references before the controller's creation step runs.
namespace ww {
class Scene;
}
class GameManager;

void BuildBattleObjects(ww::Scene& scene, GameManager& gm);    // battle/: path, enemies, strip, banner
void BuildResultObjects(ww::Scene& scene, GameManager& gm);    // battle/: boss button, gauge, chapters
void BuildCatObjects(ww::Scene& scene, GameManager& gm);       // cats/: cat templates, projectiles, effects
void BuildBoardObjects(ww::Scene& scene, GameManager& gm);     // cats/: slots, make button, recycle bin
void BuildTutorialObjects(ww::Scene& scene, GameManager& gm);  // cats/: finger, tutorial panel
void BuildEconomyObjects(ww::Scene& scene, GameManager& gm);   // economy/: counters, flights, boxes, offers
void BuildShopObjects(ww::Scene& scene, GameManager& gm);      // economy/: the store, the shop's links
void BuildBoostObjects(ww::Scene& scene, GameManager& gm);     // cats/: the boost buttons
void BuildBackdrops(ww::Scene& scene, GameManager& gm);        // ui/: the dialogs' backdrops
void BuildScreens(ww::Scene& scene, GameManager& gm);          // ui/ScreenList.cpp: every screen
void BuildDevObjects(ww::Scene& scene, GameManager& gm);       // devtools/: only with --dev
