// The controller's side of the save file: when it is read, written, patched and reset.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/DateArr.h"
#include "core/GameManager.h"
#include "core/SaveFile.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Storage.h"

bool GameManager::SaveMyInfo() {
  if (path.empty()) return false;
  if (tearInFlight == 0 && pointsInFlight == 0) return Save(myInfo, SavePath());
  // Rewards still flying are the player's already: a game closed before they land keeps them.
  auto plus = [](int held, int flying) { return int(std::clamp<int64_t>(int64_t(held) + flying, INT_MIN, INT_MAX)); };
  MyInfo landed = myInfo;
  landed.tear = plus(landed.tear, tearInFlight);
  if (size_t(itemcard::kMakeGrade) < landed.cardDatas.size()) {
    CardData& points = landed.cardDatas[size_t(itemcard::kMakeGrade)];
    points.curCnt = plus(points.curCnt, pointsInFlight);
  }
  return Save(landed, SavePath());
}

void GameManager::Load() {
  MyInfo loaded;
  SaveRepairs repairs;
  LoadContext context;
  context.now = GetGoogleDateTime();
  context.hpIncrease = hpIncrease;
  LoadOutcome outcome = ReadSave(SavePath(), loaded, context, &repairs);
  if (outcome == LoadOutcome::Loaded) {
    myInfo = std::move(loaded);
    // A stage read from a damaged file says nothing about how far the player got.
    stageRepaired = repairs.Mended("stage");
    return;
  }
  // First run, or a file we could not read (already kept aside): start a new record, and
  // from its first write on the file always holds a complete one.
  myInfo.Init();
  // Only a first run starts the language over: the settings are a file of their own, and an
  // unreadable save says nothing about them.
  if (auto* settings = ww::App::Get().settings; settings && outcome == LoadOutcome::NoFile) {
    settings->SetInt("language", -1);
    settings->Flush();
  }
  myInfo.tear = tear;
  myInfo.diamond = diamond;
  StampNewRecordTimes();
  RollDayShop();
  // A new player's record carries no version, so the first frame's Patch writes it; writing
  // it here too would only put two flushes to the device on every first start. Until then
  // there is nothing to lose: without a file the next start is a new player again. A record
  // that replaces an unreadable file is written at once, so the folder always has a save.
  if (outcome != LoadOutcome::NoFile || myInfo.Version == ww::App::Get().version) SaveMyInfo();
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
