#include "app/GameScene.h"

#include "ads/AdCardWords.h"
#include "ads/AdsSetup.h"
#include "app/MovingTouches.h"
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "core/TextManager.h"
#include "economy/StoreWords.h"
#include "platform/App.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalStore.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "ui/AudioManager.h"
#include "ui/ButtonClickAnimation.h"
#include "ui/ObjectPoolManager.h"
#include "ui/PanelLayout.h"
#include "ui/UiPrefabs.h"

namespace {

// A counter pill: its icon on the left, the amount on the right.
ww::Text* MakeCounter(ww::Scene& s, const char* name, ww::GameObject* parent, ww::Vec2 pos, const char* icon) {
  auto* pill = panelui::Picture(s, name, parent, "sprites/hud_counter.svg", pos, {360, 100});
  panelui::Picture(s, "icon", pill->gameObject, icon, {-150, 0}, {112, 112});
  return panelui::Label(s, "value", pill->gameObject, {25, -2}, {260, 90}, 52);
}

}  // namespace

void BuildGameScene(ww::Scene& s) { BuildGameSceneSteps(s).RunToEnd(); }

ww::SceneBuild BuildGameSceneSteps(ww::Scene& s) {
  // Taps reach buttons before any behaviour of the frame sees the finger.
  s.CreateObject("EventSystem")->AddComponent<ww::EventSystem>();

  auto* camObj = s.CreateObject("Main Camera");
  auto* camera = camObj->AddComponent<ww::Camera>();
  camera->orthographicSize = 7.2f;
  camera->background = {0.36f, 0.62f, 0.33f, 1};
  s.mainCamera = camera;

  // The controller's creation step needs words, sounds and pools ready.
  auto* text = s.CreateObject("TextManager")->AddComponent<TextManager>();
  text->StartUp();
  co_yield 0.1f;
  s.CreateObject("AudioManager")->AddComponent<AudioManager>();
  co_yield 0.4f;
  auto* canvas150 = panelui::Canvas(s, "canvas150", 150);
  auto* canvas250 = panelui::Canvas(s, "canvas250", 250);
  auto* poolObj = s.CreateObject("ObjectPoolManager");
  poolObj->SetActive(false);
  auto* pools = poolObj->AddComponent<ObjectPoolManager>();
  pools->camera = camera;
  pools->canvas150 = canvas150;
  pools->canvas250 = canvas250;
  poolObj->SetActive(true);

  // World: the scene background, drawn behind everything.
  auto* bg = s.CreateObject("bg");
  auto* bgSprite = bg->AddComponent<ww::SpriteRenderer>();
  bgSprite->sprite = "sprites/bg_0.svg";
  bgSprite->size = {ww::kCanvasWidth / camera->PixelsPerUnit() / 1.2f, 2 * camera->orthographicSize / 1.2f};
  bgSprite->sortingOrder = -100;

  // HUD.
  auto* hud = panelui::Canvas(s, "HUD", panelui::kHudSorting);
  panelui::Picture(s, "topBar", hud, "sprites/hud_topbar.svg", {540, 110}, {1080, 220});
  ww::Text* cash = MakeCounter(s, "cash", hud, {250, 95}, "sprites/icon_star.svg");
  ww::Text* dia = MakeCounter(s, "dia", hud, {830, 95}, "sprites/icon_diamond.svg");

  // The controller last, with its references set before its creation step runs.
  auto* gmObj = s.CreateObject("GameManager");
  gmObj->SetActive(false);
  auto* gm = gmObj->AddComponent<GameManager>();
  gm->camera = camera;
  gm->bg = bg;
  gm->cashText = cash;
  gm->diaText = dia;
  gm->canvas150 = canvas150;
  gm->canvas250 = canvas250;
  // Start-up already restores cats with their grade labels, so the label resources come first.
  gm->config = GameConfig::Load();
  RegisterUiPrefabs(gm->config);
  co_yield 0.5f;
  // Each part of the game adds its objects and gives the controller its references.
  BuildBattleObjects(s, *gm);
  BuildResultObjects(s, *gm);
  co_yield 0.6f;
  BuildCatObjects(s, *gm);
  co_yield 0.7f;
  BuildBoardObjects(s, *gm);
  BuildTutorialObjects(s, *gm);
  co_yield 0.8f;
  BuildScreens(s, *gm);
  BuildEconomyObjects(s, *gm);
  BuildShopObjects(s, *gm);
  BuildBoostObjects(s, *gm);
  BuildDevObjects(s, *gm);
  AddButtonClickAnimations(s);
  AttachMovingTouches(s);
  co_yield ww::SceneBuild::kReady;
  text->onLanguageLoaded = [](bool korean) {
    if (auto* local = dynamic_cast<ww::LocalAdNetwork*>(ww::App::Get().adNetworkA)) SpeakThePlayersLanguage(*local);
    if (auto* store = dynamic_cast<ww::LocalStore*>(ww::App::Get().store)) SpeakToTheStore(*store);
    if (!GameManager::Instance) return;
    GameManager::Instance->isKorean = korean;
    GameManager::Instance->UpdateFightBossBubble(korean);
  };
  gm->isKorean = text->isKorean;
  gmObj->SetActive(true);

  // Rewarded adverts: the mediation system with both network modules.
  AdsConfig ads;
  ads.live = gm->config.adsLive;
  CreateAdsSystem(s, ads);
  if (auto* local = dynamic_cast<ww::LocalAdNetwork*>(ww::App::Get().adNetworkA)) SpeakThePlayersLanguage(*local);
}
