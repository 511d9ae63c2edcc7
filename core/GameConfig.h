#pragma once
// What a level designer sets on the game scene: starting amounts, hit-point growth, the
// final stage, chapter boundaries, colours and eases. Read from assets/config/game.json.
#include <array>
#include <string>
#include <vector>

#include "core/Cards.h"
#include "platform/Json.h"
#include "platform/Math.h"
#include "platform/Tween.h"

struct GameConfig {
  int tear = 100;
  int diamond = 30;
  std::array<int, 4> hpIncrease{112, 100, 112, 100};
  int enemyCnt = 20;  // the wave of a game started past the stage events that set it
  int lastStage = 2000;
  std::vector<int> chapterFirstStages;
  ww::Color greyColor{0.45f, 0.45f, 0.5f, 1};
  std::array<ww::Color, kElementCount> typeColors{};          // fire first
  std::array<ww::Color, kElementCount + 1> fadeTextColors{};  // by damage type: 0 plain, then fire on
  ww::Ease plusCashEase = ww::Ease::OutQuad, CashEase = ww::Ease::OutQuad, unionEase = ww::Ease::OutBack,
           unionScaleEase = ww::Ease::OutBack, flyEase = ww::Ease::InOutQuad, flyEase2 = ww::Ease::InQuad,
           fadeTextEase = ww::Ease::OutQuad;
  bool adsLive = false;  // false runs the advert networks in test mode
  ww::Json raw;          // the whole file, for the parts of the scene that read their own entries
  bool loaded = false;   // Load has run (whether or not the file was there)

  // Missing or malformed members keep the values above; each is logged once.
  static GameConfig Load(const std::string& resource = "config/game.json");
};
