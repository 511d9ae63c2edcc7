#pragma once
// The base of every modal dialog. A panel pops open over a dimming backdrop, freezes play
// while it is shown (as every Screen does) and closes with a short bounce, by its close
// button, a tap on the backdrop or the back key while it is the top one. Showing a panel
// is making its object active (SetActive(true)); there is no open call. Hiding it is
// making it inactive. ui/Screen.h tells how to add one.
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/UI.h"
#include "ui/Screen.h"

class MaskPanel;

class Panel : public Screen {
 public:
  Panel() { backKey = BackKey::Dialog; }

  bool isClick = false;  // a close is in progress; further close requests are ignored
  ww::Button* xBtn = nullptr;
  ww::Ease openEase = ww::Ease::OutBack;
  ww::Ease closeEase = ww::Ease::InSine;
  MaskPanel* maskPanel = nullptr;  // the backdrop taken when the panel opened
  bool onlyBtnClose = false;       // a tap on the backdrop does not close this panel

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The animated close: bounce, shrink, then hide. Bound to xBtn.
  virtual void Close();
  void OnBackKey() override { Close(); }
};
