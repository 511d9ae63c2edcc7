#pragma once
// One boost's button on the main screen ("BoostBtn[0]" cash, "[1]" tower, "[2]" merge):
// its time left as hours, minutes and seconds over a fill bar, counting down once a second
// of play while the boost is on. Pressed, it opens the boost panel.
#include <string>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/UI.h"

class BoostBtn : public ww::Behaviour {
 public:
  static constexpr int kMaxSeconds = 18000;   // five hours
  static constexpr int kVideoSeconds = 1200;  // what one video adds

  int id = 0;  // 0 cash, 1 tower, 2 merge
  ww::Image* fillImage = nullptr;
  ww::GameObject* barObj = nullptr;  // the fill bar with the timer: shown only while time remains
  ww::Text* timerText = nullptr;
  float maxtime = kMaxSeconds;  // the time a full bar stands for
  float time = 0;               // the time left as last read
  ww::RoutineHandle timerRoutine;
  ww::Button* button = nullptr;

  void Awake() override;
  void Start() override;

  ww::Routine TimerCor();
  void CheckTime();
  void StartTimer();  // the countdown, unless it is running already
  bool IsRunning() const;
  void Refresh();  // time, label and bar from the record

  // "HH:MM:SS" of a number of seconds, the hours counted within a day.
  static std::string TimeText(int seconds);
};
