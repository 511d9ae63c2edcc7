// A portrait window: the mouse's left button and touch screens both become the game's one
// finger, Escape and the phone's back key the back key.
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/Controls.h"
#include "platform/Host.h"
#include "platform/Scene.h"
#include "platform/sdl/Painter.h"

namespace ww {

namespace {

// True where OpenGL could only be Mesa's software rasterizer: a Linux desktop with no GPU
// device node (a virtual X server, a container, a machine without a driver). That
// rasterizer takes a quarter of a second to start and most of a core to draw, where SDL's
// own software renderer into the window's shared-memory picture starts at once and gets
// the software path's turned copies and still layer. Phones and browsers always have a GPU.
bool OnlySoftwareGl() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  std::filesystem::directory_iterator dri("/dev/dri", ec);
  const bool anyDri = !ec && dri != std::filesystem::directory_iterator();
  return !anyDri && !std::filesystem::exists("/dev/nvidiactl", ec);
#else
  return false;
#endif
}

class WindowHost final : public Host {
 public:
  ~WindowHost() override {
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Init(const HostConfig& config, std::string* error) override {
    // One finger, whatever reports it: keep SDL from turning touches into mouse events
    // and back, which would press the finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // A renderer asked for by name (SDL_RENDER_DRIVER) is the player's choice and wins.
    const bool software = !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && OnlySoftwareGl();
    // Otherwise SDL would back the window's picture with an OpenGL texture, the very
    // start-up cost the software renderer is chosen to avoid.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
      return false;
    }
    videoStarted_ = true;
    if (!InitImageAndText(error)) return false;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (config.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (!window_) {
      if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
      return false;
    }
    if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
      return false;
    }
    painter_ = std::make_unique<Painter>(renderer_);
    SDL_StopTextInput();  // desktop SDL starts with text input on; it follows the focused field
    return true;
  }

  void PollEvents(Scene& scene, std::vector<AppEvent>& out) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: out.push_back(AppEvent::Quit); break;
        case SDL_APP_WILLENTERBACKGROUND: Pause(scene, out, true); break;
        case SDL_APP_DIDENTERFOREGROUND: Pause(scene, out, false); break;
        case SDL_WINDOWEVENT: OnWindow(scene, e.window, out); break;
        case SDL_KEYDOWN: OnKey(scene, e.key); break;
        case SDL_TEXTINPUT:
          if (InputField* field = InputField::Focused()) field->Type(e.text.text);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !down_) {
            down_ = Source::Mouse;
            Press(scene, FromWindow(float(e.button.x), float(e.button.y)));
          }
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID && down_ == Source::Mouse)
            Move(scene, FromWindow(float(e.motion.x), float(e.motion.y)));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && down_ == Source::Mouse)
            Release(scene, FromWindow(float(e.button.x), float(e.button.y)));
          break;
        case SDL_FINGERDOWN:
          if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && !down_) {
            down_ = Source::Touch;
            finger_ = e.tfinger.fingerId;
            Press(scene, FromNormalized(e.tfinger.x, e.tfinger.y));
          }
          break;
        case SDL_FINGERMOTION:
          if (down_ == Source::Touch && e.tfinger.fingerId == finger_)
            Move(scene, FromNormalized(e.tfinger.x, e.tfinger.y));
          break;
        case SDL_FINGERUP:
          if (down_ == Source::Touch && e.tfinger.fingerId == finger_)
            Release(scene, FromNormalized(e.tfinger.x, e.tfinger.y));
          break;
        default: break;
      }
    }
    // The phone's keyboard is up exactly while a text field is focused.
    bool typing = InputField::Focused() != nullptr;
    if (typing != typing_) {
      typing_ = typing;
      if (typing)
        SDL_StartTextInput();
      else
        SDL_StopTextInput();
    }
  }

  bool Render(Scene& scene) override {
    if (!painter_ || minimized_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A picture that has not changed is not drawn again: under a panel that freezes play,
    // or on a quiet board, the loop then costs next to nothing (a phone's battery).
    const bool painted = painter_->Paint(scene, w, h, !repaint_);
    if (painted) SDL_RenderPresent(renderer_);
    repaint_ = false;
    return painted;
  }

  void Wait(double seconds) override {
    // Whole milliseconds, rounded down: waking a little early only costs a pass.
    SDL_WaitEventTimeout(nullptr, std::max(0, int(seconds * 1000)));
  }

  bool SaveScreenshot(Scene& scene, const std::string& pngPath, std::string* error) override {
    if (!painter_) {
      if (error) *error = "the window is not open";
      return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    painter_->Paint(scene, w, h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
      if (error) *error = std::string("cannot read the window's pixels: ") + SDL_GetError();
      if (shot) SDL_FreeSurface(shot);
      return false;
    }
    bool ok = SaveSurfacePng(shot, pngPath, error);
    SDL_FreeSurface(shot);
    return ok;
  }

 private:
  enum Source { None = 0, Mouse, Touch };

  void OnKey(Scene& scene, const SDL_KeyboardEvent& k) {
    InputField* field = InputField::Focused();
    switch (k.keysym.scancode) {
      case SDL_SCANCODE_ESCAPE:
      case SDL_SCANCODE_AC_BACK:
        if (!k.repeat) scene.input.PressBack();
        break;
      case SDL_SCANCODE_BACKSPACE:
        if (field) field->Backspace();
        break;
      case SDL_SCANCODE_RETURN:
      case SDL_SCANCODE_KP_ENTER:
        if (field && !k.repeat) field->Submit();
        break;
      default: break;
    }
  }

  void OnWindow(Scene& scene, const SDL_WindowEvent& w, std::vector<AppEvent>& out) {
    switch (w.event) {
      case SDL_WINDOWEVENT_CLOSE: out.push_back(AppEvent::Quit); break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // A finger still down when the window loses the focus would never come up.
        if (down_) Release(scene, last_);
        out.push_back(AppEvent::FocusLost);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(AppEvent::FocusGained); break;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimized_ = true;
        Pause(scene, out, true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
        minimized_ = false;
        repaint_ = true;
        Pause(scene, out, false);
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_SIZE_CHANGED: repaint_ = true; break;  // what was shown may be gone
      default: break;
    }
  }

  // The window and the phone both report going away and coming back; the game hears each once.
  void Pause(Scene& scene, std::vector<AppEvent>& out, bool pause) {
    if (pause == paused_) return;
    paused_ = pause;
    if (pause && down_) Release(scene, last_);
    out.push_back(pause ? AppEvent::Paused : AppEvent::Resumed);
  }

  void Press(Scene& scene, Vec2 p) {
    last_ = p;
    scene.input.PressFinger(p);
  }
  void Move(Scene& scene, Vec2 p) {
    last_ = p;
    scene.input.MoveFinger(p);
  }
  void Release(Scene& scene, Vec2 p) {
    last_ = p;
    down_ = None;
    scene.input.ReleaseFinger(p);
  }

  // Window points (mouse) and normalized window positions (touch) to canvas units: through
  // the drawable's pixels (hi-DPI) and back out of the letterbox.
  Vec2 FromWindow(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return FromNormalized(x / std::max(ww, 1), y / std::max(wh, 1));
  }
  Vec2 FromNormalized(float nx, float ny) const {
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::Fit(w, h).ToCanvas(nx * w, ny * h);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  bool repaint_ = true;  // the window's pixels were lost: draw even an unchanged frame
  bool videoStarted_ = false;
  bool paused_ = false;
  bool minimized_ = false;
  bool typing_ = false;
  Source down_ = None;
  SDL_FingerID finger_ = 0;
  Vec2 last_;
};

}  // namespace

std::unique_ptr<Host> CreateWindowHost() { return std::make_unique<WindowHost>(); }

}  // namespace ww
