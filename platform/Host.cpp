#include "platform/Host.h"

#include <chrono>
#include <thread>

namespace ww {

// A host with nothing to wake it early (no window, no finger) just lets the time pass.
void Host::Wait(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace ww
