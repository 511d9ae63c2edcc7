/*
 * Keeps named triggers and booleans and runs the owner's handlers for them straight away, inside
 * the setting call. Timed events go to the scene's tweens with this animator as their key, which
 * lets CancelEvents drop them together.
 */
#include "platform/Animator.h"

#include "platform/Scene.h"

namespace ww {

void Animator::OnTrigger(const std::string& name, std::function<void()> play) { triggers_[name] = std::move(play); }

void Animator::OnBool(const std::string& name, std::function<void(bool)> changed) {
  boolHandlers_[name] = std::move(changed);
}

void Animator::SetTrigger(const std::string& name) {
  if (!enabled || !gameObject || !gameObject->activeInHierarchy()) return;
  // Recorded even when no handler is registered for the name.
  lastTrigger_ = name;
  ++counts_[name];
  auto it = triggers_.find(name);
  if (it != triggers_.end() && it->second) it->second();
}

void Animator::SetBool(const std::string& name, bool value) {
  // An unknown name starts as false, so a first SetBool(name, false) is no change and calls
  // nothing. Unlike triggers, booleans are also taken while the animator is off.
  auto& v = bools_[name];
  bool changed = v != value;
  v = value;
  if (!changed) return;
  auto it = boolHandlers_.find(name);
  if (it != boolHandlers_.end() && it->second) it->second(value);
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::triggerCount(const std::string& name) const {
  auto it = counts_.find(name);
  return it == counts_.end() ? 0 : it->second;
}

void Animator::At(float seconds, std::function<void()> event) {
  if (!gameObject) return;
  scene().tweens.DelayedCall(this, seconds, [this, event = std::move(event)] {
    if (enabled && gameObject->activeInHierarchy()) event();
  });
}

void Animator::CancelEvents() {
  if (gameObject) scene().tweens.CancelDelayed(this);
}

void Animator::SetEnabled(bool on) {
  if (enabled == on) return;
  enabled = on;
  if (!on) CancelEvents();
}

void Animator::OnDisable() { CancelEvents(); }
// Pending events hold a bare pointer to this animator and must not outlive it.
void Animator::OnDestroy() { CancelEvents(); }

}  // namespace ww
