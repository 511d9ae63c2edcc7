#pragma once
// The whole game scene with a board laid out through the save file, and a finger that
// drags cats between slots the way the driver's `drag FROM TO` does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/SaveFile.h"
#include "platform/App.h"
#include "platform/Physics.h"
#include "platform/RecordingAudio.h"
#include "platform/Storage.h"

struct Seat {
  int slot;
  int cat;
  int grade;
};

inline constexpr int kRecycle = -1;  // the recycle bin, where a slot id would go

class BoardTest : public GameFixture {
 protected:
  // A player on a run after a rebirth (stage 10 unless told), so no first-run event
  // opens a panel over the board, with these cats on it.
  static MyInfo Veteran(const std::vector<Seat>& seats, int stage = 10) {
    MyInfo m;
    m.stage = stage;
    m.rebirthCnt = 1;
    m.maxStage = stage;
    m.tutorial = 3;
    m.fieldSlotCnt = 3;
    m.Version = ww::App::Get().version;
    // Back from a short break: no absence bonus panel freezes the board.
    m.logOutTimes = {2026, 12, 23, 11, 59, 0};
    m.freeboxTime = {2026, 12, 23, 11, 59, 0};
    m.dayShopResetTime = {2026, 12, 23, 11, 59, 0};
    for (const Seat& s : seats) m.slotDatas[size_t(s.slot)] = {s.slot, 1, s.cat, s.grade};
    return m;
  }
  // A second start in one test begins again from an empty data directory.
  void StartWith(const MyInfo& m, uint64_t seed = 1) {
    if (runner) {
      runner.reset();
      std::filesystem::remove_all(DataDir());
      std::filesystem::create_directories(DataDir());
    }
    ASSERT_TRUE(Save(m, DataDir() + "/myinfo.txt"));
    StartGame({2026, 12, 23, 12, 0, 0}, seed);
    Frames(2);
  }
  void StartWith(const std::vector<Seat>& seats, int stage = 10) { StartWith(Veteran(seats, stage)); }

  CatSlot* Slot(int id) {
    CatSlot* s = gm().FindSlot(id);
    EXPECT_NE(s, nullptr) << "slot " << id;
    return s;
  }
  Cat* CatIn(int id) {
    CatSlot* s = gm().FindSlot(id);
    return s ? s->cat : nullptr;
  }
  const SlotData* Record(int id) {
    for (const auto& r : gm().myInfo.slotDatas)
      if (r.slotID == id) return &r;
    return nullptr;
  }
  // What the board holds, slot by slot, as (cat id, grade); empty slots are left out.
  std::vector<Seat> Board() {
    std::vector<Seat> out;
    for (CatSlot* s : gm().allSlots)
      if (s->cat) out.push_back({s->id, s->cat->id, s->cat->grade});
    return out;
  }
  // The records the save file holds now, occupied ones only.
  std::vector<Seat> SavedBoard() {
    std::string text;
    MyInfo m;
    EXPECT_TRUE(ww::ReadFile(DataDir() + "/myinfo.txt", text));
    EXPECT_TRUE(DecodeSave(text, m));
    std::vector<Seat> out;
    for (CatSlot* s : gm().allSlots)
      for (const auto& r : m.slotDatas)
        if (r.slotID == s->id && r.isCat == 1) out.push_back({r.slotID, r.catID, r.catGrade});
    return out;
  }

  ww::Vec2 PointOf(int slotOrBin) {
    if (slotOrBin == kRecycle) return gm().RecycleCanvasPosition();
    return Slot(slotOrBin)->CanvasPosition();
  }
  // A canvas point over the world where no collider answers: a drop there is on nothing.
  ww::Vec2 EmptyPoint() {
    for (float y = 1000; y < 1700; y += 20)
      for (float x = 20; x < 1060; x += 20) {
        ww::Vec3 w = gm().camera->CanvasToWorld({x, y});
        if (scene().physics.OverlapPointAll(w.xy()).empty()) return {x, y};
      }
    ADD_FAILURE() << "no empty point on the board";
    return {};
  }

  // Touch down at one point, two moves, touch up at the other, a frame for each phase.
  void DragPoints(ww::Vec2 from, ww::Vec2 to) {
    auto& in = scene().input;
    in.PressFinger(from);
    Frames(1);
    in.MoveFinger(from + (to - from) * 0.5f);
    Frames(1);
    in.MoveFinger(to);
    Frames(1);
    in.ReleaseFinger(to);
    Frames(1);
  }
  void Drag(int from, int to) { DragPoints(PointOf(from), PointOf(to)); }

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

inline bool operator==(const Seat& a, const Seat& b) {
  return a.slot == b.slot && a.cat == b.cat && a.grade == b.grade;
}
inline std::ostream& operator<<(std::ostream& o, const Seat& s) {
  return o << "{slot " << s.slot << ": cat " << s.cat << " grade " << s.grade << "}";
}
