#pragma once
// The whole game scene started on a chosen record, shared by the scene tests of every
// folder: a veteran player (past the lessons, back from a short break, so no absence bonus
// or lesson opens over the board unless a test asks for it) with cats seated through the
// save file, and the finger the driver's `drag` uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/FingerPath.h"
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/SaveFile.h"
#include "economy/BoxOpenPanel.h"
#include "platform/App.h"
#include "platform/LocalAdNetwork.h"
#include "platform/RecordingAudio.h"
#include "platform/Storage.h"

struct Seat {
  int slot;
  int cat;
  int grade;
};
inline bool operator==(const Seat& a, const Seat& b) {
  return a.slot == b.slot && a.cat == b.cat && a.grade == b.grade;
}
inline std::ostream& operator<<(std::ostream& o, const Seat& s) {
  return o << "{slot " << s.slot << ": cat " << s.cat << " grade " << s.grade << "}";
}

inline constexpr int kRecycle = kRecycleBin;  // the recycle bin, where a slot id would go

class GameRig : public GameFixture {
 protected:
  static constexpr ww::DateTime kStartTime{2026, 12, 23, 12, 0, 0};

  // A player on the first run at `stage`, the lessons done, three field slots open, with
  // these cats on the board.
  static MyInfo Veteran(int stage, const std::vector<Seat>& seats = {}) {
    MyInfo m;
    m.stage = stage;
    m.maxStage = stage;
    m.tutorial = 3;
    m.fieldSlotCnt = 3;
    m.Version = ww::App::Get().version;
    const DateArr justBefore = {2026, 12, 23, 11, 59, 0};
    m.logOutTimes = justBefore;
    m.freeboxTime = justBefore;
    m.dayShopResetTime = justBefore;
    for (const Seat& s : seats) m.slotDatas[size_t(s.slot)] = {s.slot, 1, s.cat, s.grade};
    return m;
  }

  // Starts the game on that record. A second start in one test begins again from an empty
  // data directory.
  void StartWith(const MyInfo& m, uint64_t seed = 1) {
    if (runner) {
      runner.reset();
      std::filesystem::remove_all(DataDir());
      std::filesystem::create_directories(DataDir());
    }
    ASSERT_TRUE(Save(m, SavePath()));
    StartGame(kStartTime, seed);
    Frames(2);
  }
  // The game closed and opened again on what it saved, as a player's restart would.
  void Restart(uint64_t seed = 1) {
    ASSERT_TRUE(runner);
    runner->Quit();
    runner.reset();
    StartGame(kStartTime, seed);
    Frames(2);
  }

  // Adverts that are there at once and play in a moment, for tests that watch several.
  void QuickAdverts() {
    auto& ads = runner->ads();
    ads.SetReady();
    ads.SetVideoSeconds(0.3f);
    ads.SetAutoCloseSeconds(0.1f);
  }

  std::string SavePath() { return DataDir() + "/myinfo.txt"; }
  MyInfo Saved() {
    std::string text;
    MyInfo m;
    EXPECT_TRUE(ww::ReadFile(SavePath(), text));
    EXPECT_TRUE(DecodeSave(text, m));
    return m;
  }

  CatSlot* Slot(int id) {
    CatSlot* s = gm().FindSlot(id);
    EXPECT_NE(s, nullptr) << "slot " << id;
    return s;
  }
  Cat* CatIn(int id) {
    CatSlot* s = gm().FindSlot(id);
    return s ? s->cat : nullptr;
  }
  ww::Vec2 PointOf(int slotOrBin) {
    if (slotOrBin == kRecycle) return gm().RecycleCanvasPosition();
    return Slot(slotOrBin)->CanvasPosition();
  }

  // The finger from one canvas point to another, as the driver's `drag` moves it.
  void DragPoints(ww::Vec2 from, ww::Vec2 to) {
    DragFinger(*runner, from, [to] { return to; });
  }
  // The cat in one slot dragged onto another slot, or into the bin (kRecycle).
  void Drag(int from, int to) {
    std::string why;
    EXPECT_TRUE(DragCat(*runner, from, to, &why)) << why;
  }

  BoxOpenPanel& box() { return *gm().boxOpenPanel; }
  // Taps through the box on screen as a player would; returns how many prizes it handed
  // out beyond the draws the box rolled (0 when every draw paid once).
  int OpenShownBox() {
    EXPECT_TRUE(box().IsShown());
    box().boxBtn->Press();
    Seconds(4);  // shake, flash, first draw
    for (int guard = 0; guard < 20 && !box().resultView->activeSelf(); ++guard) {
      while (!box().nextBtn->interactable) Frames(1);  // a legend spin
      box().nextBtn->Press();
      Seconds(0.5f);
    }
    EXPECT_TRUE(box().resultView->activeSelf());
    int extra = box().resultcnt - (box().cnt + 1);
    box().endBtn->Press();
    Frames(2);
    return extra;
  }

  ww::RecordingAudio* Audio() { return dynamic_cast<ww::RecordingAudio*>(ww::App::Get().audio); }
  void ClearSounds() {
    if (auto* a = Audio()) a->ClearCalls();
  }
  int Heard(const std::string& name) {
    int n = 0;
    if (auto* a = Audio())
      for (const auto& h : a->HeardEffects()) n += h.name == name;
    return n;
  }
};
