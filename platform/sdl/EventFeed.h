#pragma once
// Puts window-system events on SDL's queue as if a user had made them, so tests (and tools)
// can drive the window host through its real event handling. No SDL types here.

namespace ww::EventFeed {

enum class Phase { Down, Move, Up };
enum class WindowChange { FocusLost, FocusGained, Minimized, Restored, Close };

void Mouse(Phase phase, int x, int y);                                 // left button, window points
void Finger(Phase phase, float nx, float ny, long long fingerId = 1);  // normalized window position
void BackKey();
void Window(WindowChange change);

}  // namespace ww::EventFeed
