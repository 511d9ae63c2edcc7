// No window: the driver injects input straight into scene.input, and pictures are drawn by
// SDL's software renderer into a surface only when a screenshot is asked for.
#include <SDL.h>

#include <memory>

#include "platform/Host.h"
#include "platform/sdl/Painter.h"

namespace ww {

namespace {

class HeadlessHost final : public Host {
 public:
  ~HeadlessHost() override {
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  bool Init(const HostConfig& config, std::string* error) override {
    if (!InitImageAndText(error)) return false;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, config.width), std::max(1, config.height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      if (error) *error = std::string("cannot make the software renderer: ") + SDL_GetError();
      return false;
    }
    painter_ = std::make_unique<Painter>(renderer_, config.sdlBlitsOnly ? nullptr : surface_);
    return true;
  }

  void PollEvents(Scene&, std::vector<AppEvent>&) override {}

  // Drawing every frame would only cost time nobody sees (and tells nothing of the picture).
  bool Render(Scene&) override { return true; }

  void PaintOffscreen(Scene& scene) override {
    if (!painter_) return;
    painter_->Paint(scene, surface_->w, surface_->h);
    SDL_RenderFlush(renderer_);
  }

  bool SaveScreenshot(Scene& scene, const std::string& pngPath, std::string* error) override {
    if (!painter_) {
      if (error) *error = "the headless host is not started";
      return false;
    }
    painter_->Paint(scene, surface_->w, surface_->h);
    SDL_RenderFlush(renderer_);
    return SaveSurfacePng(surface_, pngPath, error);
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
};

}  // namespace

std::unique_ptr<Host> CreateHeadlessHost() { return std::make_unique<HeadlessHost>(); }

}  // namespace ww
