#pragma once
// Draws a scene's draw list into an SDL renderer: the 1080 x 1920 reference canvas scaled
// uniformly into the output and letterboxed. Shared by the window and the headless host.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/UI.h"
#include "platform/sdl/Blend.h"
#include "platform/sdl/Damage.h"
#include "platform/sdl/DrawMarks.h"

namespace ww {

class Scene;
class PictureCache;
class LabelCache;
class TurnCache;
class StillLayer;

// The canvas's place in an output of w x h pixels.
struct Letterbox {
  float scale = 1, offsetX = 0, offsetY = 0;
  static Letterbox Fit(int w, int h);
  Vec2 ToCanvas(float px, float py) const { return {(px - offsetX) / scale, (py - offsetY) / scale}; }
  SDL_FRect ToPixels(const Rect& r) const {
    return {offsetX + r.x * scale, offsetY + r.y * scale, r.w * scale, r.h * scale};
  }
};

// SDL_image and SDL_ttf, once per process; false with the reason when either fails.
bool InitImageAndText(std::string* error);

// Writes a surface as a PNG file (atomically); false with the reason when it cannot.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string* error);

class Painter {
 public:
  // `output`, when given, is the surface a software renderer draws into: pictures are then
  // blended straight into its pixels, and SDL draws only the shapes ours do not cover.
  explicit Painter(SDL_Renderer* renderer, SDL_Surface* output = nullptr);
  ~Painter();
  Painter(const Painter&) = delete;

  // Draws the frame into the renderer's current target (does not present). With
  // onlyWhenChanged, a frame that would look exactly as the last one painted is skipped;
  // returns whether it painted.
  bool Paint(Scene& scene, int outW, int outH, bool onlyWhenChanged = false);

 private:
  static SDL_Rect CanvasArea(const Letterbox& lb);
  // Through the renderer: everything, over the still layer where it holds.
  void PaintAll(const std::vector<DrawItem>& list, size_t still, Color background, const Letterbox& lb);
  // Into the output's pixels: only where something changed since the last frame.
  void PaintChanges(const std::vector<DrawItem>& list, const std::vector<DrawMark>& marks, size_t still,
                    bool sameGround, Color background, const Letterbox& lb);
  // The damaged pieces drawn again over the still layer (or the bare ground).
  void RepaintDamage(const std::vector<DrawItem>& list, size_t kept, const Letterbox& lb, const SDL_Rect& area,
                     uint32_t ground);
  // Drawing into the window's surface, the one it has now.
  void FollowWindowSurface(int outW, int outH);
  // What the item being drawn was drawn with (a texture, how), to notice it changing.
  void DrewWith(const void* what, uintptr_t how);
  // The output pixels an item can touch (empty when it draws nothing).
  PixelRect BoundsOf(const DrawItem& d, const Letterbox& lb, const SDL_Rect& area);
  static SDL_Rect PixelClip(const DrawItem& d, const Letterbox& lb);
  // The items from..to drawn inside area (the canvas, or a changed piece of it).
  void DrawItems(const std::vector<DrawItem>& list, size_t from, size_t to, const Letterbox& lb, const SDL_Rect& area);
  void DrawSprite(const DrawItem& d, const Letterbox& lb);
  void DrawPicture(const DrawItem& d, const Letterbox& lb);
  void DrawLabel(const DrawItem& d, const Letterbox& lb);
  // A label's rendered texture and where it lands; false when it draws nothing.
  bool PlaceLabel(const DrawItem& d, const Letterbox& lb, SDL_Texture** tex, SDL_FRect* dst);
  // A textured (or, with no texture, plain) rectangle with fill, rotation and rounding.
  struct Shape {
    SDL_FRect dst;
    float rotation = 0;  // degrees, counter-clockwise as seen
    Color color;
    bool flipX = false;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    bool fillFromEnd = false;
    float cornerRadius = 0;     // pixels
    const std::string* path{};  // the picture's, for its turned copies
  };
  void DrawShape(SDL_Texture* tex, const Shape& s);
  void DrawPlaceholder(const Shape& s);
  // A whole picture's turned copy and where it lands; nullptr when it cannot be had. With
  // oneOff, a copy is made only for a turn and size asked for lately (*oneOff tells when not).
  SDL_Texture* Turned(SDL_Texture* tex, const Shape& s, SDL_Rect* dst, bool* oneOff);
  // A whole picture turned through the cache of turned copies; false when it cannot be.
  bool DrawTurned(SDL_Texture* tex, const Shape& s);
  // Into the output's pixels directly; false when the item is for SDL to draw.
  bool BlendShape(SDL_Texture* tex, const Shape& s, SDL_Rect src, const SDL_FRect& sub);
  bool BlendTexture(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& to, Color tint, bool flipX);
  void SetClip(const SDL_Rect& clip);
  // What SDL has been asked to draw lands before our own writes do.
  void Settle();

  SDL_Renderer* renderer_;
  SDL_Surface* output_;    // null: everything goes through the renderer
  SDL_Window* window_{};   // whose surface a software renderer draws into
  bool wholeNext_ = true;  // the output holds nothing of the last frame
  SDL_Rect clip_{};        // the renderer's clip, for our own writes
  bool queued_ = false;    // SDL holds drawing not yet in the output
  std::unique_ptr<PictureCache> pictures_;
  std::unique_ptr<LabelCache> labels_;
  std::unique_ptr<TurnCache> turns_;   // only where turning costs a pass over the pixels
  std::unique_ptr<StillLayer> still_;  // likewise
  uint64_t frame_ = 0;
  std::vector<DrawMark> lastMarks_;  // the last frame asked for, painted or not
  // Drawing only the changes: each item's pixels, this frame's and the last painted one's.
  std::vector<PixelRect> bounds_, lastBounds_;
  std::unordered_map<const Component*, size_t> lastIndex_;
  std::vector<char> matched_, unchanged_;
  std::vector<uintptr_t> drawnWith_, lastDrawnWith_;
  std::vector<size_t> late_;  // unchanged items drawn in pieces with something new
  static constexpr size_t kNone = ~size_t(0);
  size_t current_ = kNone;  // the item being drawn, when only the changes are
  Damage damage_;
  Color lastBackground_;
  int lastW_ = 0, lastH_ = 0;
};

}  // namespace ww
