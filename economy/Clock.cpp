#include <algorithm>

#include "core/DateArr.h"
#include "core/GameManager.h"
#include "economy/DayShop.h"
#include "economy/ReconnectionPanel.h"
#include "platform/Scene.h"

namespace {
constexpr int kMaxBonusHours = 10;
}

ww::Routine GameManager::TimeCor() {
  while (true) {
    co_await ww::WaitSeconds(1);
    // The absence check must read the last run's last-seen time before a tick rewrites it.
    if (!absenceChecked) co_await ww::WaitUntil([this] { return absenceChecked; });
    currentTime = currentTime.AddSeconds(1);
    myInfo.logOutTimes = DateTimeToArr(currentTime);
  }
}

void GameManager::CheckTime() {
  if (reconnectionPanel && reconnectionPanel->IsShown()) return;
  StartRoutine(CheckTimeCor());
}

ww::Routine GameManager::CheckTimeCor() {
  co_await ww::WaitRealSeconds(1);
  // The midnight reset is keyed on the clock itself, so other delayed calls of the
  // controller survive a new check.
  scene().tweens.CancelDelayed(&currentTime);

  ww::DateTime now = GetGoogleDateTime();
  ww::DateTime lastSeen = ArrToDateTime(myInfo.logOutTimes);
  ww::TimeSpan away = now - lastSeen;
  // Whole days away earn nothing extra: only the hours part of the span counts.
  if (away.TotalSeconds() > 0 && away.Hours() > 0) {
    if (reconnectionPanel) reconnectionPanel->id = 2;
    ReconnectionBonus(std::min(away.Hours(), kMaxBonusHours));
  }
  if (now.day != lastSeen.day) DayOff();
  currentTime = now;
  currentTimeSet = true;
  absenceChecked = true;
  ScheduleDayOff();
}

void GameManager::ScheduleDayOff() {
  ww::DateTime midnight = currentTime.Date().AddDays(1);
  int64_t wait = std::max<int64_t>(1, (midnight - currentTime).TotalSeconds());
  // Real seconds: the game's speed-up must not bring midnight forward. A game left running
  // for days resets at every midnight, not only the first.
  scene().tweens.DelayedCall(
      &currentTime, float(wait),
      [this] {
        DayOff();
        currentTime = GetGoogleDateTime();
        ScheduleDayOff();
      },
      /*realTime=*/true);
}

void GameManager::DayOff() {
  SetDayShopNewItem();
  if (myInfo.dayShopDatas.size() > 4) myInfo.dayShopDatas[4].isSell = 0;
  if (dayShop) dayShop->SetItem();
}

void GameManager::ReconnectionBonus(int cnt) {
  if (!reconnectionPanel) return;
  reconnectionPanel->cnt = cnt;
  reconnectionPanel->gameObject->SetActive(true);
}
