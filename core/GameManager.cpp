/*
 * Runs the game scene's start-up, its frame step and its saves at lifecycle events. Awake copies
 * the configuration, loads the record, settles any reset and then derives the clock values, hit
 * points and board from it; Start launches the routines and the first checks. Update handles
 * summon charges, the back key, enemy order and touches, while disabling, pausing, quitting or
 * losing focus saves the record.
 */
#include "core/GameManager.h"

#include "core/DateArr.h"
#include "core/Numbers.h"
#include "core/SaveFile.h"
#include "core/TextManager.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "ui/AudioManager.h"

GameManager* GameManager::Instance = nullptr;

void GameManager::Awake() {
  makeVector = {2, 2, 2};
  bigVector = {1.3f, 1.3f, 1};
  smallVector = {0.8f, 0.8f, 0.8f};
  ww::App::Get().targetFrameRate = 60;
  scene().time.targetFrameRate = 60;
  panels.clear();
  // The game always draws on the portrait reference canvas, letterboxed, so that is the
  // screen the camera rule sees.
  SetCameraSize(ww::kCanvasWidth, ww::kCanvasHeight);
  mask = scene().physics.GetMask("Cat");
  if (!Instance) Instance = this;

  // The scene builder normally hands the configuration over; a bare controller reads it.
  if (!config.loaded) config = GameConfig::Load();
  // Copied before Load, because a beginner reset further down passes tear and diamond to the new
  // record.
  tear = config.tear;
  diamond = config.diamond;
  hpIncrease = config.hpIncrease;
  enemyCnt = config.enemyCnt;
  lastStage = config.lastStage;
  chapterFirstStages = config.chapterFirstStages;
  greyColor = config.greyColor;
  typeColors = config.typeColors;
  unionEase = config.unionEase;
  unionScaleEase = config.unionScaleEase;

  path = ww::App::Get().dataDir;
  myInfo = MyInfo();
  Load();

  // A player who leaves during the first three stages starts again from scratch.
  if (IsBeginner() && !stageRepaired) ResetToNewRecord();
  if ((myInfo.stage > 1 || myInfo.rebirthCnt != 0) && makeBtn)
    if (auto* b = makeBtn->GetComponent<ww::Button>()) b->interactable = true;
  ResumeRebirth();

  if (AudioManager::Instance) {
    AudioManager::Instance->SetVolumeBGM(myInfo.bgmVolume);
    AudioManager::Instance->masterVolumeSFX = myInfo.sfxVolume;
  }
  // Taken from the record only now, after the resets above may have replaced it.
  ReadClockValues();
  ReadHitPoints();
  SetPercent();
  // Comes before StartUpBoard, which lays out the map and background of the current chapter.
  CatchUpChapter();
  StartUpBoard();
  numberSymbol = BuildNumberSymbols();
  SetAllCatStats();
  RestoreBoard();
  if (!IsMakeSlotEmpty()) {
    if (recycle) recycle->SetActive(true);
    if (makeBtn) makeBtn->SetActive(false);
  }
  if (myInfo.Version != ww::App::Get().version) Patch();
}

void GameManager::StartUpBoard() {
  LoadMap();
  SetBG();
  SetStageDesc();
  ShowBossFailState();
  SetStageDescColor();
  SetFieldSlot();
  SetMakeSlot();
}

void GameManager::Start() {
  CheckTime();
  SetText();
  StartRoutine(TimeCor());
  StartRoutine(WaitFrameCor());
  StartRoutine(NewImageCor());
  CheckItemList();
  if (myInfo.isRebirth == 0) {
    CheckBox();
    ResumeBossBoxClosing();
  }
  CheckItem();
  ChapterRewardGauge();
}

void GameManager::Update() {
  MakeCntCheck();
  auto& overlay = ww::App::Get().overlayShowing;
  // The overlay hook may be an empty function, so it is tested before it is called; while it
  // reports an overlay, the game leaves the key alone.
  if (scene().input.GetBackKeyDown() && !(overlay && overlay())) EscBtnClick();
  SortEnemies();
  if (makeMaskObj) makeMaskObj->SetActive(myInfo.makeCurCnt < 1);
  TouchUpdate();
}

void GameManager::OnDisable() { SaveMyInfo(); }
// A destroyed controller is no controller: the next game scene's becomes the instance.
void GameManager::OnDestroy() {
  // A second controller that is destroyed must not clear the first one's registration.
  if (Instance == this) Instance = nullptr;
}
void GameManager::OnApplicationPause(bool) { SaveMyInfo(); }
void GameManager::OnApplicationQuit() { SaveMyInfo(); }
void GameManager::OnApplicationFocus(bool focused) {
  if (!focused) {
    SaveMyInfo();
    return;
  }
  // Waits one second of real time after focus returns. The address of absenceChecked serves only
  // as the call's target; the flag itself is not changed here.
  scene().tweens.DelayedCall(
      &absenceChecked, 1.f, [this] { CheckTime(); }, /*realTime=*/true);
}

void GameManager::SetCameraSize(float w, float h) {
  if (!camera || h <= 0) return;
  // A 4:3 ratio is 1.33 and gives size 7.2, 1.4 gives 6.85 and 1.6 gives 6.2. Ratios between 1.45
  // and 1.59, or above 1.62, leave the camera as it is. The portrait canvas that Awake passes is
  // below 1, so it takes the first branch.
  float r = w / h;
  auto scaleBackgrounds = [&] {
    if (bg) bg->transform.SetLocalScale({1.2f, 1.2f, 1});
    for (auto* b : bgs) b->transform.SetLocalScale({1.2f, 1.2f, 1});
  };
  if (r <= 1.35f) {
    camera->orthographicSize = 7.2f;
    scaleBackgrounds();
  } else if (r <= 1.45f) {
    camera->orthographicSize = 6.85f;
    scaleBackgrounds();
  } else if (r >= 1.59f && r <= 1.62f) {
    camera->orthographicSize = 6.2f;
  }
}

void GameManager::ResetToNewRecord() {
  ResetRecord(myInfo, tear, diamond);
  tearInFlight = pointsInFlight = 0;  // what was flying belonged to the old game
}

void GameManager::ReadHitPoints() {
  if (!ww::BigInteger::Parse(myInfo.enemyHpstr, enemyHp)) {
    ww::Log::Error("enemyHpstr \"" + myInfo.enemyHpstr + "\" is not a number; using 20");
    enemyHp = ww::BigInteger(20);
  }
  if (!ww::BigInteger::Parse(myInfo.bossHpstr, bossHp)) {
    ww::Log::Error("bossHpstr \"" + myInfo.bossHpstr + "\" is not a number; using 200");
    bossHp = ww::BigInteger(200);
  }
}

void GameManager::ReadClockValues() {
  // An array that holds no date reads as kFallbackDate, long past, rather than failing.
  dayShopResetTime = ArrToDateTime(myInfo.dayShopResetTime);
  freeBoxTime = ArrToDateTime(myInfo.freeboxTime);
}

void GameManager::StampNewRecordTimes() {
  currentTime = GetGoogleDateTime();
  currentTimeSet = true;
  myInfo.dayShopResetTime = DateTimeToArr(currentTime);
  myInfo.logOutTimes = DateTimeToArr(currentTime);
  myInfo.freeboxTime = DateTimeToArr(currentTime);
  // Brings the controller's dayShopResetTime and freeBoxTime in line with the arrays just stamped.
  ReadClockValues();
}
