#pragma once
// The economy's scene tests: a player past the first stages (a beginner's record is reset
// at start) with no lessons done, last seen at a chosen moment.
#include <algorithm>
#include <string>

#include "GameRig.h"
#include "core/DateArr.h"
#include "core/SaveFile.h"
#include "platform/App.h"
#include "platform/RecordingAudio.h"

class EconomyRig : public GameRig {
 protected:
  static constexpr ww::DateTime kNow{2026, 12, 23, 12, 0, 0};

  static MyInfo Veteran() {
    MyInfo r;
    r.Version = ww::App::Get().version;
    r.stage = 12;
    r.maxStage = 50;
    r.logOutTimes = DateTimeToArr(kNow);
    r.dayShopResetTime = DateTimeToArr(kNow);
    r.freeboxTime = DateTimeToArr(kNow);
    return r;
  }
  void StartWith(const MyInfo& record, ww::DateTime now = kNow) {
    ASSERT_TRUE(Save(record, DataDir() + "/myinfo.txt"));
    StartGame(now);
  }
  MyInfo Saved() {
    MyInfo r;
    ReadSave(DataDir() + "/myinfo.txt", r, kNow);
    return r;
  }
  ww::RecordingAudio& audio() { return *dynamic_cast<ww::RecordingAudio*>(ww::App::Get().audio); }
  int Heard(const std::string& name) {
    const auto& calls = audio().calls();
    return int(std::count_if(calls.begin(), calls.end(), [&](auto& c) {
      return c.kind == ww::RecordingAudio::CallKind::PlayOneShot && c.name == name;
    }));
  }
};
