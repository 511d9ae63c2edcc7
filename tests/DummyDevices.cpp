// Every test program plays its sounds and opens its windows on SDL's dummy devices, whether
// ctest runs it or a developer does by hand: a test must never reach the machine's sound
// card or display (a missing one costs seconds of retries and leaks inside the drivers).
// A device named in the environment still wins.
#include <cstdlib>

namespace {
const bool kDummyDevices = [] {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
