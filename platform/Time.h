#pragma once
#include <cstdint>

namespace ww {

struct Time {
  float deltaTime = 0;          // game seconds of this frame (scaled)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  double time = 0;          // game seconds since the scene started
  double unscaledTime = 0;  // real seconds since the scene started
  uint64_t frameCount = 0;
  int targetFrameRate = 60;
  float fixedDeltaTime = 0.02f;  // physics step; kept for the game's speed toggle
};

}  // namespace ww
