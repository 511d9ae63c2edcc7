#pragma once
// A very small animation state holder: named triggers and booleans. There are no clips in
// our engine; the owner reacts to a trigger with its own tweens and timed events. Turning
// the component off (enabled = false) drops triggers and cancels the events still pending.
#include <functional>
#include <map>
#include <string>

#include "platform/Object.h"

namespace ww {

class Animator : public Behaviour {
 public:
  // What to play when a trigger fires: usually tweens plus events at fixed moments
  // (At()).
  void OnTrigger(const std::string& name, std::function<void()> play);
  // Called whenever a boolean changes value.
  void OnBool(const std::string& name, std::function<void(bool)> changed);

  // Ignored while the animator is off or its object is inactive.
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // An event `seconds` into the clip that is playing now; dropped when the animator is
  // switched off or its object disabled before the moment comes.
  void At(float seconds, std::function<void()> event);
  void CancelEvents();
  void SetEnabled(bool on);

  const std::string& lastTrigger() const { return lastTrigger_; }
  int triggerCount(const std::string& name) const;

  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::map<std::string, std::function<void()>> triggers_;
  std::map<std::string, std::function<void(bool)>> boolHandlers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> counts_;
  std::string lastTrigger_;
};

}  // namespace ww
