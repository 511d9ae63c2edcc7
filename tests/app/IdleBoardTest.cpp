// A board left under a panel that stops play: once what was under way has run out, every
// frame shows exactly what the one before showed, so the window has nothing to draw and
// its loop only sleeps. Counted in frames, as the window's loop compares them.
#include <functional>

#include "GameFixture.h"
#include "core/SaveFile.h"
#include "platform/UI.h"
#include "platform/sdl/DrawMarks.h"

namespace {

// Field cats of every element, and a shop whose free box has long been ready, so the menu
// shows its red mark.
MyInfo BoardWithMarks() {
  MyInfo m;
  m.Version = ww::App::Get().version;
  m.stage = 24;
  m.tutorial = 21;
  m.unlockedTypeCnt = 6;
  m.fieldSlotCnt = 12;
  for (int i = 0; i < 6; ++i) m.slotDatas[15 + i] = {15 + i, 1, i * 4, 3};
  m.freeboxTime = {2026, 12, 22, 12, 0, 0};
  return m;
}

std::vector<ww::DrawMark> Shown(ww::Scene& s) { return ww::MarksOf(ww::CollectDrawList(s)); }

// Frames out of `n` whose picture differs from the frame before.
int ChangedFrames(ww::Scene& s, int n, const std::function<void()>& frame) {
  int changed = 0;
  std::vector<ww::DrawMark> last = Shown(s);
  for (int i = 0; i < n; ++i) {
    frame();
    std::vector<ww::DrawMark> now = Shown(s);
    changed += now != last;
    last = std::move(now);
  }
  return changed;
}

}  // namespace

using IdleBoard = GameFixture;

TEST_F(IdleBoard, UnderAPanelThatStopsPlayNothingOnScreenMoves) {
  ASSERT_TRUE(Save(BoardWithMarks(), DataDir() + "/myinfo.txt"));
  StartGame();
  gm().myInfo.makeCurCnt = gm().myInfo.makeMaxCnt;  // the paw has nothing left to fill
  Seconds(3);
  ASSERT_NE(gm().shopNewObj, nullptr);
  ASSERT_TRUE(gm().shopNewObj->activeInHierarchy());
  auto frame = [&] { Frames(1); };
  // In play the cats bob and the mark pulses: nearly every frame is new.
  EXPECT_GT(ChangedFrames(scene(), 60, frame), 50);

  // The back key closes what start-up showed (the new cats' cards), then opens the quit panel.
  for (int i = 0; i < 4 && !gm().isStop; ++i) {
    scene().input.PressBack();
    Seconds(1);
  }
  Seconds(4);  // shots in flight and their damage texts run out
  ASSERT_TRUE(gm().isStop);
  EXPECT_EQ(ChangedFrames(scene(), 180, frame), 0);

  // Closed again, the board comes back to life.
  scene().input.PressBack();
  Seconds(1);
  EXPECT_FALSE(gm().isStop);
  EXPECT_GT(ChangedFrames(scene(), 60, frame), 50);
}
