#pragma once
// The hub of the game scene: owns the player record, the configuration and the references
// to the board, the HUD and the panels, and runs start-up, the frame and the app's
// lifecycle. Its methods are defined beside the rules they carry out.
#include <array>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/MyInfo.h"
#include "platform/BigInteger.h"
#include "platform/Clock.h"
#include "platform/Object.h"
#include "platform/UI.h"

class GameManager : public ww::Behaviour {
 public:
  static GameManager* Instance;

  // --- player record and save
  MyInfo myInfo;
  std::string path;  // persistent data directory

  // --- scene configuration
  GameConfig config;
  int tear = 0, diamond = 0;  // starting amounts, copied into the record after every Init
  std::array<int, 4> hpIncrease{};
  int lastStage = 0;
  std::vector<int> chapterFirstStages;

  // --- live hit points
  ww::BigInteger enemyHp, bossHp;
  int enemyCnt = 0;
  int enemyType = 0;

  // --- stage state
  bool isFail = false, isBossStage = false, isStop = false, isHpBooster = false;

  // --- summoning
  ww::Vec3 makeVector, bigVector, smallVector;

  // --- clock
  ww::DateTime currentTime{}, dayShopResetTime{}, freeBoxTime{};
  bool currentTimeSet = false;

  // --- short numbers
  std::vector<std::string> numberSymbol;

  // --- view roots and HUD
  ww::Camera* camera = nullptr;
  ww::GameObject* bg = nullptr;
  std::vector<ww::GameObject*> bgs;
  ww::Text* cashText = nullptr;
  ww::Text* diaText = nullptr;
  ww::GameObject* canvas150 = nullptr;
  ww::GameObject* canvas250 = nullptr;
  bool isKorean = false;

  // --- lifecycle
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  // --- save file
  void SaveMyInfo();
  void Load();
  void Patch();
  void InitBtnClick();
  std::string SavePath() const { return path + "/myinfo.txt"; }

  // --- start-up pieces
  void SetCameraSize(float screenWidth, float screenHeight);
  void ResetToNewRecord();     // Init and the starting amounts
  void ReadHitPoints();        // enemyHp / bossHp from the record's strings
  void ReadClockValues();      // controller times from the record's date arrays
  void StampNewRecordTimes();  // the device time into the three date arrays

  // --- board and shop hooks the reset and first run go through
  void ClearBoardForReset();  // enemies off, cats back to the pool, no living enemies
  void ReloadBoard();         // chapter 0's map, the cats re-seated, the stage strip
  void RollDayShop();         // new daily offers

  // --- money display
  void RefreshMoneyText();
};
