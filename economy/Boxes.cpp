// Pending boxes and the resume of an interrupted opening.
#include "core/GameManager.h"
#include "economy/BoxOpenPanel.h"
#include "platform/Scene.h"

namespace {

ww::Routine NextFrameThen(std::function<void()> f) {
  co_await ww::NextFrame{};
  f();
}

}  // namespace

void GameManager::CheckBox() {
  if (!boxOpenPanel) return;
  if (myInfo.isRebirth == 1) {
    if (myInfo.legendBoxCnt <= 0) {
      // Every box of the rebirth is opened: the ladder starts again.
      myInfo.isRebirth = 0;
      Rebirth();
      return;
    }
    boxOpenPanel->nextBoxComing = true;
    StartRoutine(NextFrameThen([this] {
      if (!boxOpenPanel) return;
      boxOpenPanel->nextBoxComing = false;
      if (myInfo.legendBoxCnt > 0) boxOpenPanel->SetBoxID(3);
    }));
    return;
  }
  boxOpenPanel->nextBoxComing = true;
  StartRoutine(NextFrameThen([this] {
    if (!boxOpenPanel) return;
    boxOpenPanel->nextBoxComing = false;
    // The first pending kind shows the panel; each later one only changes what it opens
    // as, so the panel comes back once for every pending box.
    const int pending[] = {
        0, myInfo.goldBoxCnt, myInfo.diaBoxCnt, myInfo.legendBoxCnt, myInfo.bossBoxCnt, myInfo.lastBossBoxCnt};
    for (int kind = 1; kind <= 5; ++kind)
      if (pending[kind] > 0) boxOpenPanel->SetBoxID(kind);
  }));
}

void GameManager::CheckItem() {
  if (!boxOpenPanel) return;
  // Draws 0 to curcnt were had (curcnt 0: the first one only); an opening that reached its
  // last draw has curcnt at maxcnt or past it.
  const OpenItem& resume = myInfo.openItem;
  if (resume.maxcnt <= 0 || resume.curcnt >= resume.maxcnt) return;
  boxOpenPanel->FinishSilently(resume.id, std::max(resume.curcnt, 0) + 1, resume.maxcnt);
}
