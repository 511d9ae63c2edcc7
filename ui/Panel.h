#pragma once
// The base of every modal dialog. A panel pops open over a dimming backdrop, freezes play
// while it is shown and closes with a short bounce, by its close button, a tap on the
// backdrop or the back key. Showing a panel is making its object active
// (SetActive(true)); there is no open call. Hiding it is making it inactive.
//
// Subclasses extend Awake (creation), OnEnable (show), Update (each frame while shown) and
// OnDisable (hide), and call the base step first. A panel's object is named after its
// class ("GameClosePanel"); its buttons are objects named "<class>.<field>"
// ("GameClosePanel.xBtn") so the automation driver can tap them.
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/UI.h"

class MaskPanel;

class Panel : public ww::Behaviour {
 public:
  bool isClick = false;  // a close is in progress; further close requests are ignored
  ww::Button* xBtn = nullptr;
  ww::Ease openEase = ww::Ease::OutBack;
  ww::Ease closeEase = ww::Ease::InSine;
  MaskPanel* maskPanel = nullptr;  // the backdrop taken when the panel opened
  bool onlyBtnClose = false;       // a tap on the backdrop does not close this panel

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // The animated close: bounce, shrink, then hide. Bound to xBtn.
  virtual void Close();

  bool IsShown() const { return gameObject && gameObject->activeInHierarchy(); }
};
