/*
 * Each call fills one zeroed SDL event and pushes it, so the program meets it when it next reads
 * the queue.
 */
#include "platform/sdl/EventFeed.h"

#include <SDL.h>

namespace ww::EventFeed {

namespace {
Uint32 FocusedWindowId() {
  SDL_Window* w = SDL_GetKeyboardFocus();
  return w ? SDL_GetWindowID(w) : 1;
}
}  // namespace

void Mouse(Phase phase, int x, int y) {
  SDL_Event e{};
  if (phase == Phase::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    // Sent as a drag: the left button counts as held even if no Down came before.
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.type = phase == Phase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = phase == Phase::Down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void Finger(Phase phase, float nx, float ny, long long fingerId) {
  SDL_Event e{};
  e.type = phase == Phase::Down ? SDL_FINGERDOWN : phase == Phase::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
  // One touch device for all, so fingers are told apart by fingerId, which must stay the same from
  // Down to Up.
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = fingerId;
  e.tfinger.x = nx;
  e.tfinger.y = ny;
  SDL_PushEvent(&e);
}

void BackKey() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  // Only the scancode is set; the keysym's sym stays 0, so a handler has to look at the scancode.
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}

void Window(WindowChange change) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // Left at zero, the id would name no window.
  e.window.windowID = FocusedWindowId();
  switch (change) {
    case WindowChange::FocusLost: e.window.event = SDL_WINDOWEVENT_FOCUS_LOST; break;
    case WindowChange::FocusGained: e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
    case WindowChange::Minimized: e.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
    case WindowChange::Restored: e.window.event = SDL_WINDOWEVENT_RESTORED; break;
    case WindowChange::Close: e.window.event = SDL_WINDOWEVENT_CLOSE; break;
  }
  SDL_PushEvent(&e);
}

}  // namespace ww::EventFeed
