// The controller's side of the save file: when it is read, written, patched and reset.
#include "core/DateArr.h"
#include "core/GameManager.h"
#include "core/SaveFile.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Storage.h"

void GameManager::SaveMyInfo() {
  if (path.empty()) return;
  Save(myInfo, SavePath());
}

void GameManager::Load() {
  MyInfo loaded;
  LoadOutcome outcome = ReadSave(SavePath(), loaded, GetGoogleDateTime());
  if (outcome == LoadOutcome::Loaded) {
    myInfo = std::move(loaded);
    return;
  }
  // First run, or a file we could not read (already kept aside): start a new record and
  // write it at once so the file always holds a complete record from here on.
  myInfo.Init();
  if (auto* settings = ww::App::Get().settings) {
    settings->SetInt("language", -1);
    settings->Flush();
  }
  myInfo.tear = tear;
  myInfo.diamond = diamond;
  StampNewRecordTimes();
  RollDayShop();
  SaveMyInfo();
}

void GameManager::Patch() {
  ApplyVersionPatch(myInfo, hpIncrease, ww::App::Get().version);
  if (myInfo.rebirthCnt > 0) ReadHitPoints();
  SaveMyInfo();
}

void GameManager::InitBtnClick() {
  ClearBoardForReset();
  ResetToNewRecord();
  ReadHitPoints();
  RefreshMoneyText();
  ReloadBoard();
  RefreshMoneyText();
  StampNewRecordTimes();
  Save(myInfo, SavePath());
  ww::App::Get().LoadScene("Title");
}
