#pragma once
// What the program runs on: a window with a finger and a back key, or nothing at all (the
// automation driver). The host feeds the scene's input and draws the scene; the frame loop
// itself belongs to app/.
#include <memory>
#include <string>
#include <vector>

namespace ww {

class Scene;

enum class AppEvent { Quit, FocusLost, FocusGained, Paused, Resumed };

struct HostConfig {
  int width = 540, height = 960;  // window (or headless picture) size in pixels
  bool resizable = true;
  std::string title = "Whiskerwall";
  bool sdlBlitsOnly = false;  // headless: SDL's own blits instead of ours, to compare the two
};

class Host {
 public:
  virtual ~Host() = default;
  virtual bool Init(const HostConfig& config, std::string* error) = 0;
  // Reports the finger and the back key to scene.input and the app's own events to out.
  virtual void PollEvents(Scene& scene, std::vector<AppEvent>& out) = 0;
  // Draws the scene's current frame and shows it (a headless host may skip this). False
  // only when the host knows the picture it shows is the one it showed before.
  virtual bool Render(Scene& scene) = 0;
  // Sleeps up to `seconds`, or less when the finger, a key or the window has news.
  virtual void Wait(double seconds);
  // Draws the current frame where it is kept but not shown (for measuring the drawing).
  virtual void PaintOffscreen(Scene& scene) { Render(scene); }
  // Draws the current frame into a PNG file; false with a reason when it cannot.
  virtual bool SaveScreenshot(Scene& scene, const std::string& pngPath, std::string* error) = 0;
};

// Both made in platform/sdl/.
std::unique_ptr<Host> CreateWindowHost();
std::unique_ptr<Host> CreateHeadlessHost();

}  // namespace ww
