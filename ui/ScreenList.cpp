// Every screen of the game scene, one line each. A screen listed here is built with the
// scene, found by FindScreen<T>(), walked by the back key and shown in the driver's dump.
// Dialogs dump in the order they were opened; the other shown screens in this order.
#include "battle/BGBuyPanel.h"
#include "battle/BGPanel.h"
#include "battle/ChapterPanel.h"
#include "battle/RebirthPanel.h"
#include "cats/BoostPanel.h"
#include "cats/CatChangePanel.h"
#include "cats/TutorialPanel.h"
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "economy/ADGiftPanel.h"
#include "economy/ADX2Panel.h"
#include "economy/BoxOpenPanel.h"
#include "economy/BoxRewardInfoPanel.h"
#include "economy/BuyOkPanel.h"
#include "economy/CardDescPanel.h"
#include "economy/CatPanel.h"
#include "economy/DiaLevelupPanel.h"
#include "economy/EventShopPanel.h"
#include "economy/ItemPanel.h"
#include "economy/LevelupResultPanel.h"
#include "economy/MakePlusDescPanel.h"
#include "economy/NewCatPanel.h"
#include "economy/ReconnectionPanel.h"
#include "economy/ShopPanel.h"
#include "economy/WarningPanel.h"
#include "ui/GameClosePanel.h"
#include "ui/InitConfirmPanel.h"
#include "ui/Screen.h"
#include "ui/SettingPanel.h"

namespace {

class ScreenList {
 public:
  ScreenList(ww::Scene& scene, GameManager& gm) : scene_(scene), gm_(gm) { gm_.screens.clear(); }

  // Builds the screen; `field` is the controller's reference to it, where it has one.
  template <class T>
  void Add(T* (*layout)(ww::Scene&), T* GameManager::*field = nullptr) {
    T* screen = layout(scene_);
    if (field) gm_.*field = screen;
    gm_.screens.push_back(screen);
  }

 private:
  ww::Scene& scene_;
  GameManager& gm_;
};

}  // namespace

void BuildScreens(ww::Scene& scene, GameManager& gm) {
  BuildBackdrops(scene, gm);
  ScreenList list(scene, gm);
  list.Add(BuildTutorialPanel, &GameManager::tutorialPanel);
  list.Add(BuildBoxOpenPanel, &GameManager::boxOpenPanel);
  list.Add(BuildChapterPanel, &GameManager::chapterPanel);
  list.Add(BuildCatPanel, &GameManager::catPanel);
  list.Add(BuildItemPanel, &GameManager::itemPanel);
  list.Add(BuildShopPanel, &GameManager::shopPanel);
  list.Add(BuildNewCatPanel, &GameManager::newCatPanel);
  list.Add(BuildADGiftPanel, &GameManager::adGiftPanel);
  list.Add(BuildReconnectionPanel, &GameManager::reconnectionPanel);
  list.Add(BuildCatDescPanel);
  list.Add(BuildItemDescPanel);
  list.Add(BuildCatChangePanel);
  list.Add(BuildMakePlusDescPanel);
  list.Add(BuildDiaLevelupPanel);
  list.Add(BuildLevelupResultPanel);
  list.Add(BuildBuyOkPanel);
  list.Add(BuildADX2Panel);
  list.Add(BuildEventShopPanel);
  list.Add(BuildBoxRewardInfoPanel);
  list.Add(BuildBoostPanel, &GameManager::boostPanel);
  list.Add(BuildWarningPanel, &GameManager::warningPanel);
  list.Add(BuildSettingPanel, &GameManager::settingPanel);
  list.Add(BuildInitConfirmPanel);
  list.Add(BuildGameClosePanel, &GameManager::gameClosePanel);
  list.Add(BuildRebirthPanel, &GameManager::rebirthPanel);
  list.Add(BuildBGPanel);
  list.Add(BuildBGBuyPanel);
}
