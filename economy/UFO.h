#pragma once
// The flying gift: a UFO crosses the top of the screen, beams down a gift and leaves; the
// gift waits to be tapped for a while and opens one of the three UFO offers.
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/UI.h"

class ADGiftPanel;

class UFO : public ww::Behaviour {
 public:
  int id = 0;
  ww::GameObject* ship = nullptr;         // the flying saucer; the gift falls apart from it
  ww::Ease startEase = ww::Ease::InQuad;  // leaving
  ww::Ease stopEase = ww::Ease::OutQuad;  // arriving
  ww::Button* giftBtn = nullptr;          // "UFO.giftBtn"
  ww::Image* rainbowImage = nullptr;      // the beam
  ww::Image* sunShineImage = nullptr;     // the glow around the falling gift
  ADGiftPanel* adGiftPanel = nullptr;
  ww::Vec3 startPos, midPos, endPos;  // flight points (canvas)
  ww::Vec3 dropPos, giftDropPos;      // where the gift lands, where it starts falling
  float moveDistance = 0;
  float rot = 30;
  float giftTime = 180;  // seconds the landed gift waits

  void OnEnable() override;
  void OnDisable() override;
  void GiftBtnClick();
  void GiftPaid();  // its offer has paid: the gift takes no more taps
  void ShowAdPanel();
};

// Sends the UFO out now and then while the player is past the first stages.
class UFOLauncher : public ww::Behaviour {
 public:
  UFO* ufo = nullptr;
  float firstDelay = 90, interval = 240;  // game seconds
  void Start() override;

 private:
  ww::Routine LaunchCor();
};
