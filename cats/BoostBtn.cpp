/*
 * Counts one boost down against the seconds kept in myInfo.boostTimes. StartTimer launches a
 * routine that switches the boost on, takes one second off the record per second and switches the
 * boost off at zero. The time field is only a copy that Refresh reads back before the label, the
 * bar and the end test use it, so seconds added to the record during a run lengthen the countdown.
 */
#include "cats/BoostBtn.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "platform/Scene.h"

namespace {

void SwitchOff(GameManager& gm, int id) {
  if (id == 0) gm.cashBoost = false;
  if (id == 1) gm.SpeedBoostOff();
  if (id == 2) gm.autoMerge = false;
}

void SwitchOn(GameManager& gm, int id) {
  if (id == 0) gm.CashBoostOn();
  if (id == 1) gm.SpeedBoostOn();
  if (id == 2) gm.MergeBoostOn();
}

}  // namespace

void BoostBtn::Awake() {
  // Added to a shown HUD, it wakes before its layout has filled its fields.
  if (!button) button = gameObject->GetComponent<ww::Button>();
  if (button)
    button->onClick = [this] {
      if (GameManager::Instance) GameManager::Instance->BoostBtnClick(id);
    };
}

void BoostBtn::Start() {
  GameManager* gm = GameManager::Instance;
  // Time left over in the record resumes the boost without a press.
  if (gm && id >= 0 && id < 3 && gm->myInfo.boostTimes[size_t(id)] > 0) StartTimer();
  Refresh();
  CheckTime();
}

bool BoostBtn::IsRunning() const { return timerRoutine && scene().routines().IsRunning(timerRoutine); }

void BoostBtn::StartTimer() {
  if (!IsRunning()) timerRoutine = StartRoutine(TimerCor());
}

ww::Routine BoostBtn::TimerCor() {
  GameManager* gm = GameManager::Instance;
  if (!gm || id < 0 || id >= 3) co_return;
  SwitchOn(*gm, id);
  Refresh();
  if (barObj) barObj->SetActive(true);
  while (true) {
    co_await ww::WaitSeconds(1);
    int& left = gm->myInfo.boostTimes[size_t(id)];
    left = std::max(0, left - 1);
    Refresh();
    if (time < 1) {
      CheckTime();
      SwitchOff(*gm, id);
      // Clearing the handle lets a later StartTimer begin a new countdown.
      timerRoutine = {};
      if (barObj) barObj->SetActive(false);
      co_return;
    }
  }
}

void BoostBtn::CheckTime() {
  if (barObj) barObj->SetActive(time > 0);
}

void BoostBtn::Refresh() {
  GameManager* gm = GameManager::Instance;
  if (!gm || id < 0 || id >= 3) return;
  time = float(gm->myInfo.boostTimes[size_t(id)]);
  if (timerText) timerText->text = TimeText(int(time));
  if (fillImage) fillImage->fillAmount = maxtime > 0 ? std::min(1.f, time / maxtime) : 0;
}

std::string BoostBtn::TimeText(int seconds) {
  // Worked out in single precision and cut, as the timer always has.
  float t = float(std::max(0, seconds));
  // Hours wrap at a day: 90061 seconds give 25 % 24 = 1, then 1501 % 60 = 1 and a remainder of 1,
  // shown as 01:01:01.
  int hours = int(std::trunc(t / 3600)) % 24;
  int minutes = int(std::trunc(t / 60)) % 60;
  int secs = int(std::fmod(t, 60.f));
  return fmt::format("{:02d}:{:02d}:{:02d}", hours, minutes, secs);
}
