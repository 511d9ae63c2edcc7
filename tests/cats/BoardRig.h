#pragma once
// The board's scene tests: a veteran player on a run after a rebirth, so no first-run
// event opens a panel over the board, and the board read back slot by slot.
#include <string>
#include <vector>

#include "GameRig.h"
#include "platform/Physics.h"

class BoardTest : public GameRig {
 protected:
  // A player on a run after a rebirth (stage 10 unless told), with these cats on the board.
  static MyInfo Veteran(const std::vector<Seat>& seats, int stage = 10) {
    MyInfo m = GameRig::Veteran(stage, seats);
    m.rebirthCnt = 1;
    return m;
  }
  using GameRig::StartWith;
  void StartWith(const std::vector<Seat>& seats, int stage = 10) { StartWith(Veteran(seats, stage)); }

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
    MyInfo m = Saved();
    std::vector<Seat> out;
    for (CatSlot* s : gm().allSlots)
      for (const auto& r : m.slotDatas)
        if (r.slotID == s->id && r.isCat == 1) out.push_back({r.slotID, r.catID, r.catGrade});
    return out;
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
};
