/*
 * Paints a scene's draw list into a letterboxed canvas and skips or narrows the work when little
 * has changed since the last frame. Paint compares the new marks with the last ones, then takes
 * PaintAll, which goes through the renderer, or PaintChanges, which repaints damaged rectangles of
 * a surface whose pixels it can reach. Both end in DrawItems, which sends sprites and pictures to
 * DrawShape and labels to DrawLabel. With such a surface, direct pixel blending is tried first and
 * the renderer is the fallback. Since the two share one surface, queued renderer commands must be
 * flushed with Settle before pixels are written directly.
 */
#include "platform/sdl/Painter.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/sdl/DrawMarks.h"
#include "platform/sdl/Labels.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SoftPixels.h"
#include "platform/sdl/StillLayer.h"
#include "platform/sdl/Turns.h"

namespace ww {

namespace {

constexpr SDL_Color kBars{11, 11, 16, 255};  // letterbox bars
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Rounds to nearest rather than truncating: 0.5 becomes 127.5 and then 128.
Uint8 Byte(float v) { return Uint8(std::lround(Clamp01(v) * 255.f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
uint32_t Argb(SDL_Color c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

struct UV {
  float u, v;
};

// Keeps the part of a convex polygon on one side of an axis line (Sutherland-Hodgman).
std::vector<UV> ClipAxis(const std::vector<UV>& in, bool onU, float at, bool keepBelow) {
  std::vector<UV> out;
  auto val = [&](const UV& p) { return onU ? p.u : p.v; };
  // Points exactly on the line count as inside on either setting, so an outline that just touches
  // the cut keeps its corners.
  auto inside = [&](const UV& p) { return keepBelow ? val(p) <= at : val(p) >= at; };
  for (size_t i = 0; i < in.size(); ++i) {
    const UV& a = in[i];
    const UV& b = in[(i + 1) % in.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) {
      // The ends lie on different sides here, so the divisor is not zero. Cutting the edge from u
      // = 0 to u = 1 at 0.25 gives t = 0.25 and a new point at u = 0.25.
      float t = (at - val(a)) / (val(b) - val(a));
      out.push_back({a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t});
    }
  }
  return out;
}

// The unit square, or a rounded one with corner radii rx, ry (fractions of the sides).
std::vector<UV> UnitOutline(float rx, float ry) {
  if (rx <= 0 || ry <= 0) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  constexpr int kSteps = 6;
  // The centres run clockwise from the top right, matching the sweep of start below, so the 4 * 7
  // = 28 points form one convex ring without crossings.
  const UV centres[4] = {{1 - rx, ry}, {1 - rx, 1 - ry}, {rx, 1 - ry}, {rx, ry}};
  std::vector<UV> out;
  for (int c = 0; c < 4; ++c) {
    float start = -90.f + 90.f * c;  // the top-right corner sweeps from up to right
    for (int i = 0; i <= kSteps; ++i) {
      float a = (start + 90.f * i / kSteps) * kDegToRad;
      out.push_back({centres[c].u + rx * std::cos(a), centres[c].v + ry * std::sin(a)});
    }
  }
  return out;
}

// Point on the unit square's edge in the direction `deg` clockwise from straight up.
UV RadialEdge(float deg) {
  float a = deg * kDegToRad, dx = std::sin(a), dy = -std::cos(a);
  // Dividing by the larger component stretches the direction until it meets an edge: 0 degrees
  // gives (0.5, 0), 45 gives the corner (1, 0) and 90 gives (1, 0.5).
  float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

Letterbox Letterbox::Fit(int w, int h) {
  Letterbox lb;
  // The smaller ratio makes the whole canvas fit; the space left over is split evenly into the
  // offsets. A scale of zero or less is replaced by 1.
  lb.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
  if (lb.scale <= 0) lb.scale = 1;
  lb.offsetX = (w - kCanvasWidth * lb.scale) / 2;
  lb.offsetY = (h - kCanvasHeight * lb.scale) / 2;
  return lb;
}

// The picture is encoded in memory before a file is touched, so an encoding failure leaves the
// disk alone. error may be null, and a failed write or rename removes the temporary file.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string* error) {
  std::string png;
  bool encoded = false;
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb && SDL_LockSurface(argb) == 0) {
    encoded = EncodeOpaquePng(static_cast<const uint32_t*>(argb->pixels), argb->w, argb->h, argb->pitch, png);
    SDL_UnlockSurface(argb);
  }
  if (argb && argb != surface) SDL_FreeSurface(argb);
  if (!encoded) {
    if (error) *error = "cannot write " + path + ": the picture cannot be encoded";
    return false;
  }
  // Written beside the target and renamed over it, so a reader never sees half a picture.
  std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  bool written = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // Buffered data may reach the disk only on close, so a failing fclose counts as a failed write.
  if (f && std::fclose(f) != 0) written = false;
  if (!written) {
    if (error) *error = "cannot write " + tmp;
    std::remove(tmp.c_str());
    return false;
  }
  if (!RenameFile(tmp, path, error)) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

// done is set after both libraries have started, so a failed call can be repeated. SDL reads the
// scale quality hint when a texture is created, which is why it is set first.
bool InitImageAndText(std::string* error) {
  static bool done = false;
  if (done) return true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    if (error) *error = std::string("SDL_image cannot read PNG: ") + IMG_GetError();
    return false;
  }
  if (TTF_Init() != 0) {
    if (error) *error = std::string("SDL_ttf failed to start: ") + TTF_GetError();
    return false;
  }
  done = true;
  return true;
}

Painter::Painter(SDL_Renderer* r, SDL_Surface* output)
    : renderer_(r),
      output_(nullptr),
      pictures_(std::make_unique<PictureCache>(r)),
      labels_(std::make_unique<LabelCache>(r)) {
  // Direct drawing needs a renderer whose textures can be read back. output_ is set only if the
  // surface's pixels can be reached too; without a given surface, FollowWindowSurface looks for
  // the window's own on each painted frame.
  if (TurnCache::Readable(r)) {
    PixelsOut px;
    if (SurfacePixels(output, &px)) output_ = output;
    // A software renderer of a window draws into the window's surface: so can we.
    if (!output) window_ = SDL_RenderGetWindow(r);
    turns_ = std::make_unique<TurnCache>(r);
    still_ = std::make_unique<StillLayer>(r, output_);
  }
}

Painter::~Painter() = default;

// Returns false when the frame was skipped, true when it was painted. With onlyWhenChanged unset
// it paints even an identical list.
bool Painter::Paint(Scene& scene, int outW, int outH, bool onlyWhenChanged) {
  const std::vector<DrawItem> list = CollectDrawList(scene);
  std::vector<DrawMark> marks = MarksOf(list);
  const Color background = scene.mainCamera ? scene.mainCamera->background : Camera{}.background;
  const bool sameGround = background == lastBackground_ && outW == lastW_ && outH == lastH_;
  const size_t still = sameGround ? SamePrefix(marks, lastMarks_) : 0;
  // Both sizes are compared because a shorter list can match as far as it goes: 5 items that equal
  // the first 5 of last frame's 6 still mean that one has disappeared.
  const bool unchanged = sameGround && still == marks.size() && still == lastMarks_.size() && frame_ > 0;
  lastBackground_ = background;
  lastW_ = outW;
  lastH_ = outH;
  if (onlyWhenChanged && unchanged) {
    lastMarks_ = std::move(marks);
    return false;
  }

  ++frame_;
  Letterbox lb = Letterbox::Fit(outW, outH);
  // This must come before the choice of path, since it can set, replace or clear output_.
  if (window_) FollowWindowSurface(outW, outH);
  if (output_) {
    PaintChanges(list, marks, still, sameGround && !wholeNext_, background, lb);
    wholeNext_ = false;
  } else {
    PaintAll(list, still, background, lb);
  }
  // Replaced only after painting, because PaintChanges still needs last frame's marks to match its
  // items.
  lastMarks_ = std::move(marks);
  SDL_RenderSetClipRect(renderer_, nullptr);
  Settle();
  pictures_->Trim(frame_);
  if (turns_) turns_->Trim(frame_);
  return true;
}

// Draws through the renderer. from is the number of leading items that need no drawing because the
// still layer has them; build is the length of a prefix to be put into that layer now. Without
// still_ both remain 0, which also guards the dereference below.
void Painter::PaintAll(const std::vector<DrawItem>& list, size_t still, Color background, const Letterbox& lb) {
  size_t from = 0, build = 0;
  if (still_) from = still_->Begin(still, lastW_, lastH_, &build);
  const bool building = build > 0 && still_->StartBuilding();
  if (from == 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Blending is off so the bars and the background replace what was there. The camera's alpha is
    // ignored.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, 255);
    SDL_RenderClear(renderer_);
    SDL_Color b = ToSdl(background);
    SDL_Rect area = CanvasArea(lb);
    SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
    SDL_RenderFillRect(renderer_, &area);
  }
  const SDL_Rect area = CanvasArea(lb);
  if (building) {
    DrawItems(list, 0, build, lb, area);
    // Building has to finish before the remaining items are drawn, or they would become part of
    // the still layer.
    still_->FinishBuilding(build);
    from = build;
  }
  DrawItems(list, from, list.size(), lb, area);
}

void Painter::PaintChanges(const std::vector<DrawItem>& list, const std::vector<DrawMark>& marks, size_t still,
                           bool sameGround, Color background, const Letterbox& lb) {
  const SDL_Rect area = CanvasArea(lb);
  size_t build = 0;
  const size_t kept = still_->Reuse(still, lastW_, lastH_, &build);
  // Damage can be worked out only against a comparable last frame. A new ground, a still layer to
  // be built, or bounds that do not pair up with the last marks, as after a frame painted by
  // PaintAll, force a full repaint.
  bool full = !sameGround || build > 0 || lastBounds_.size() != lastMarks_.size();
  bounds_.resize(list.size());
  if (!full) {
    // An item whose mark is as it was, in the same order among the others that are, covers
    // the same pixels as last frame; everything else is redrawn where it was and where it is.
    lastIndex_.clear();
    for (size_t j = 0; j < lastMarks_.size(); ++j) lastIndex_[lastMarks_[j].c] = j;
    matched_.assign(lastMarks_.size(), 0);
    unchanged_.assign(list.size(), 0);
    drawnWith_.assign(list.size(), 0);
    damage_.Reset(lastW_, lastH_);
    size_t lastOld = 0;
    bool any = false;
    for (size_t i = 0; i < list.size(); ++i) {
      auto it = lastIndex_.find(marks[i].c);
      // Matches must have rising old indices, or a change of stacking order would go unnoticed.
      // Going from A, B, C to B, A, C, B matches index 1, A at index 0 is redrawn, and C at index
      // 2 matches.
      if (it != lastIndex_.end() && lastMarks_[it->second] == marks[i] && (!any || it->second > lastOld)) {
        bounds_[i] = lastBounds_[it->second];
        matched_[it->second] = 1;
        unchanged_[i] = 1;
        if (it->second < lastDrawnWith_.size()) drawnWith_[i] = lastDrawnWith_[it->second];
        lastOld = it->second;
        any = true;
      } else {
        bounds_[i] = BoundsOf(list[i], lb, area);
        damage_.Add(bounds_[i]);
      }
    }
    for (size_t j = 0; j < lastMarks_.size(); ++j)
      if (!matched_[j]) damage_.Add(lastBounds_[j]);
    // Most of the frame changed: one pass over all of it costs less than many pieces.
    full = damage_.Share() > 0.6f;
  }
  PixelsOut px;
  SurfacePixels(output_, &px);
  // The alpha is forced to 1 so that blending this colour replaces the old pixels completely.
  const uint32_t ground = Argb(ToSdl({background.r, background.g, background.b, 1}));
  if (full) {
    // With unchanged_ cleared, DrawItems puts nothing in late_. The bounds are computed for the
    // whole list because the matching above may have been skipped.
    unchanged_.assign(list.size(), 0);
    drawnWith_.assign(list.size(), 0);
    for (size_t i = 0; i < list.size(); ++i) bounds_[i] = BoundsOf(list[i], lb, area);
    const PixelRect whole{0, 0, output_->w, output_->h};
    size_t from = kept;
    if (kept > 0) {
      still_->CopyInto(whole);
    } else {
      BlendFill(px, whole, whole, Argb(kBars));
      BlendFill(px, whole, ToPixelRect(area), ground);
    }
    if (build > 0) {
      DrawItems(list, 0, build, lb, area);
      // Called while the frame holds just the ground and the first build items; anything drawn
      // earlier than this would be kept with them.
      still_->Keep(build);
      from = build;
    }
    DrawItems(list, from, list.size(), lb, area);
  } else {
    late_.clear();
    RepaintDamage(list, kept, lb, area, ground);
    // An item drawn again in pieces with another raster or turned copy than it was drawn
    // with whole (it has settled at its size, or its turn is now kept) would show a seam
    // along the pieces' edges: it is drawn again whole, once.
    if (!late_.empty()) {
      damage_.Reset(lastW_, lastH_);
      for (size_t i : late_) damage_.Add(bounds_[i]);
      late_.clear();
      RepaintDamage(list, kept, lb, area, ground);
    }
  }
  // This frame's bounds and draw records become the reference for the next one. Swapping reuses
  // the buffers, and the old contents are resized or reassigned before use.
  lastBounds_.swap(bounds_);
  lastDrawnWith_.swap(drawnWith_);
}

// For each damaged rectangle, puts back the still layer or the plain ground, then draws the items
// from kept onward clipped to it. Starting from a restored ground matters: translucent items drawn
// over their old pixels would grow denser.
void Painter::RepaintDamage(const std::vector<DrawItem>& list, size_t kept, const Letterbox& lb, const SDL_Rect& area,
                            uint32_t ground) {
  PixelsOut px;
  SurfacePixels(output_, &px);
  for (const PixelRect& r : damage_.Rects()) {
    SDL_Rect piece{r.x, r.y, r.w, r.h}, inside;
    // Damage is cut to the canvas, so the letterbox bars are left as the last full repaint drew
    // them.
    if (!SDL_IntersectRect(&piece, &area, &inside)) continue;
    Settle();
    if (kept > 0)
      still_->CopyInto(ToPixelRect(inside));
    else
      BlendFill(px, ToPixelRect(inside), ToPixelRect(inside), ground);
    DrawItems(list, kept, list.size(), lb, inside);
  }
}

// Gives the pixels an item may touch, or an empty rectangle if it draws nothing. It has to err on
// the large side: pixels drawn outside these bounds would not be erased when the item moves.
PixelRect Painter::BoundsOf(const DrawItem& d, const Letterbox& lb, const SDL_Rect& area) {
  if (d.color.a <= 0.002f || d.rect.w <= 0 || d.rect.h <= 0) return {};
  SDL_FRect box = lb.ToPixels(d.rect);
  float cx = box.x + box.w / 2, cy = box.y + box.h / 2;  // what it turns about
  SDL_FRect drawn = box;
  if (d.kind == DrawItem::Label) {
    SDL_Texture* tex = nullptr;
    // A label can be wider or taller than its rect, so the bounds come from the placed texture.
    if (!PlaceLabel(d, lb, &tex, &drawn)) return {};
  }
  // The turned box's corners, and a pixel or two for rounding to whole pixels and the
  // soft edge of a resample.
  const float rad = d.rotation * kDegToRad, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
  const float dx = drawn.x + drawn.w / 2 - cx, dy = drawn.y + drawn.h / 2 - cy;
  // The label's centre may lie off the box's centre, and it swings around the latter. An offset of
  // 30 to the right turned by 90 degrees ends up 30 above, as positive angles turn
  // counter-clockwise.
  const float mx = cx + dx * std::cos(rad) + dy * std::sin(rad), my = cy - dx * std::sin(rad) + dy * std::cos(rad);
  // Half the extent of the turned box plus 2 pixels: 100 x 20 turned by 90 degrees gives ex = 12
  // and ey = 52.
  const float ex = (drawn.w * c + drawn.h * s) / 2 + 2, ey = (drawn.w * s + drawn.h * c) / 2 + 2;
  SDL_Rect r{int(std::floor(mx - ex)), int(std::floor(my - ey)), 0, 0};
  r.w = int(std::ceil(mx + ex)) - r.x;
  r.h = int(std::ceil(my + ey)) - r.y;
  SDL_Rect out;
  if (!SDL_IntersectRect(&r, &area, &out)) return {};
  if (d.clipped) {
    SDL_Rect clip = PixelClip(d, lb), both;
    if (!SDL_IntersectRect(&out, &clip, &both)) return {};
    out = both;
  }
  return ToPixelRect(out);
}

SDL_Rect Painter::CanvasArea(const Letterbox& lb) {
  return {int(std::lround(lb.offsetX)), int(std::lround(lb.offsetY)), int(std::lround(kCanvasWidth * lb.scale)),
          int(std::lround(kCanvasHeight * lb.scale))};
}

// Rounds outward so that partly covered pixels stay visible: a clip from 10.4 to 20.2 covers
// pixels 10 to 20, a width of 11.
SDL_Rect Painter::PixelClip(const DrawItem& d, const Letterbox& lb) {
  SDL_FRect c = lb.ToPixels(d.clip);
  SDL_Rect px{int(std::floor(c.x)), int(std::floor(c.y)), 0, 0};
  px.w = int(std::ceil(c.x + c.w)) - px.x;
  px.h = int(std::ceil(c.y + c.h)) - px.y;
  return px;
}

// Draws the items in [from, to) in list order, so later ones lie on top. area limits the drawing
// and is also the clip restored after a masked item.
void Painter::DrawItems(const std::vector<DrawItem>& list, size_t from, size_t to, const Letterbox& lb,
                        const SDL_Rect& area) {
  const bool pieces = output_ && bounds_.size() == list.size();  // only what meets the area is drawn
  SetClip(area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  bool clipping = false;  // a mask's clip is set instead of the canvas area
  for (size_t i = from; i < to; ++i) {
    const DrawItem& d = list[i];
    if (d.color.a <= 0.002f) continue;
    if (pieces) {
      const PixelRect& b = bounds_[i];
      if (b.w <= 0 || b.x >= area.x + area.w || b.x + b.w <= area.x || b.y >= area.y + area.h || b.y + b.h <= area.y)
        continue;
    }
    if (d.clipped) {
      // This shortcut compares upright boxes, so turned items skip it and depend on the pixel clip
      // below.
      if (d.rotation == 0 && (d.rect.x > d.clip.x + d.clip.w || d.rect.x + d.rect.w < d.clip.x ||
                              d.rect.y > d.clip.y + d.clip.h || d.rect.y + d.rect.h < d.clip.y))
        continue;  // scrolled out of its view
      SDL_Rect px = PixelClip(d, lb), both;
      // Leaving before SetClip keeps the clip and the clipping flag in step with each other.
      if (!SDL_IntersectRect(&px, &area, &both)) continue;
      SetClip(both);
      clipping = true;
    } else if (clipping) {
      SetClip(area);
      clipping = false;
    }
    // Off the canvas (allowing for a turn): skip before any picture is rasterized for it.
    float reach = d.rotation != 0 ? std::max(d.rect.w, d.rect.h) : 0;
    // The longer side is allowed as extra reach because a turned item can stick out of its upright
    // rect.
    if (d.rect.x + d.rect.w + reach < 0 || d.rect.x - reach > kCanvasWidth || d.rect.y + d.rect.h + reach < 0 ||
        d.rect.y - reach > kCanvasHeight || d.rect.w <= 0 || d.rect.h <= 0)
      continue;
    current_ = pieces ? i : kNone;
    // Remembers what the item was last drawn with, since the draw call below may overwrite it
    // through DrewWith. A difference on an unchanged item puts it on late_.
    const uintptr_t before = pieces ? drawnWith_[i] : 0;
    switch (d.kind) {
      case DrawItem::Sprite: DrawSprite(d, lb); break;
      case DrawItem::Picture: DrawPicture(d, lb); break;
      case DrawItem::Label: DrawLabel(d, lb); break;
    }
    if (pieces && unchanged_.size() == list.size() && unchanged_[i] && drawnWith_[i] != before) late_.push_back(i);
    current_ = kNone;
  }
}

void Painter::DrawSprite(const DrawItem& d, const Letterbox& lb) {
  auto* sr = static_cast<SpriteRenderer*>(d.c);
  Shape s;
  s.dst = lb.ToPixels(d.rect);
  s.rotation = d.rotation;
  s.color = d.color;
  // Two mirrorings cancel out: a flipped sprite on an object with negative x scale is drawn
  // unflipped.
  s.flipX = sr->flipX != (sr->gameObject->lossyScale().x < 0);
  if (sr->sprite.empty()) return DrawShape(nullptr, s);
  s.path = &sr->sprite;
  if (SDL_Texture* tex = pictures_->Get(sr->sprite, s.dst.w, s.dst.h, frame_)) return DrawShape(tex, s);
  DrawPlaceholder(s);
}

void Painter::DrawPicture(const DrawItem& d, const Letterbox& lb) {
  auto* im = static_cast<Image*>(d.c);
  Shape s;
  s.dst = lb.ToPixels(d.rect);
  s.rotation = d.rotation;
  s.color = d.color;
  s.flipX = im->gameObject->lossyScale().x < 0;
  s.fill = im->fillMethod;
  s.fillAmount = im->fillAmount;
  s.fillFromEnd = im->fillFromEnd;
  if (im->sprite.empty()) {
    // The radius follows both the canvas scale and the item's own stretch. A radius of 10 on a
    // picture 100 high, drawn 50 high at scale 2, becomes 10 * 2 * 0.5 = 10 pixels; a zero height
    // counts as unstretched.
    s.cornerRadius = im->cornerRadius * lb.scale * (im->size.y != 0 ? d.rect.h / im->size.y : 1);
    return DrawShape(nullptr, s);
  }
  s.path = &im->sprite;
  if (SDL_Texture* tex = pictures_->Get(im->sprite, s.dst.w, s.dst.h, frame_)) return DrawShape(tex, s);
  DrawPlaceholder(s);
}

// Stands in for a picture that could not be had. It keeps the shape's place, turn and fill, and
// its alpha is multiplied in, so it fades as the picture would.
void Painter::DrawPlaceholder(const Shape& s) {
  Shape p = s;
  p.color = {0.78f, 0.78f, 0.84f, 0.45f * s.color.a};
  p.cornerRadius = std::min(s.dst.w, s.dst.h) * 0.12f;
  DrawShape(nullptr, p);
}

// Chooses among three ways to draw: straight pixels, a renderer copy or fill, and a triangle fan.
// An empty fill draws nothing, and a full one is treated as no fill at all.
void Painter::DrawShape(SDL_Texture* tex, const Shape& s) {
  const float f = Clamp01(s.fillAmount);
  const bool partial = s.fill != FillMethod::None && f < 1;
  if (s.fill != FillMethod::None && f <= 0) return;
  const SDL_Color col = ToSdl(s.color);
  const float w = s.dst.w, h = s.dst.h;
  const float cx = s.dst.x + w / 2, cy = s.dst.y + h / 2;

  // Straight fills cut the unit square; u runs left to right, v top to bottom.
  // Horizontal grows from the left (the right with fillFromEnd), vertical from the bottom
  // (the top).
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  // At an amount of 0.25 this keeps u from 0 to 0.25, or from 0.75 to 1 with fillFromEnd.
  if (partial && s.fill == FillMethod::Horizontal) {
    if (s.fillFromEnd)
      u0 = 1 - f;
    else
      u1 = f;
  }
  if (partial && s.fill == FillMethod::Vertical) {
    if (s.fillFromEnd)
      v1 = f;
    else
      v0 = 1 - f;
  }

  const bool radial = partial && s.fill == FillMethod::Radial360;
  const bool rounded = !tex && s.cornerRadius > 0.5f;
  // Copies and plain fills handle straight cuts. Radial fills, rounded boxes and turned boxes
  // without a texture go to the fan; a texture ignores cornerRadius.
  if (!radial && !rounded && (tex || s.rotation == 0)) {
    SDL_FRect sub{s.dst.x + u0 * w, s.dst.y + v0 * h, (u1 - u0) * w, (v1 - v0) * h};
    SDL_Rect src{};
    if (tex) {
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      // A flipped picture takes its source from the mirrored side, so the fill still cuts the same
      // side on screen: u from 0 to 0.25 reads the texture from 0.75 to 1.
      float su0 = s.flipX ? 1 - u1 : u0, su1 = s.flipX ? 1 - u0 : u1;
      src = {int(std::lround(su0 * tw)), int(std::lround(v0 * th)), 0, 0};
      src.w = std::max(1, int(std::lround(su1 * tw)) - src.x);
      src.h = std::max(1, int(std::lround(v1 * th)) - src.y);
    }
    // On false nothing has been drawn, and the renderer does the work below.
    if (output_ && BlendShape(tex, s, src, sub)) return;
    queued_ = true;
    if (!tex) {
      SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
      SDL_RenderFillRectF(renderer_, &sub);
      return;
    }
    if (s.rotation != 0 && !partial && DrawTurned(tex, s)) return;
    // The pivot is given relative to sub, so a partly filled picture turns about the centre of the
    // full shape and not of the visible part.
    SDL_FPoint centre{cx - sub.x, cy - sub.y};
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyExF(renderer_, tex, &src, &sub, -s.rotation, &centre, s.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }

  // Everything else is a triangle fan from a point inside the shape.
  const float rad = -s.rotation * kDegToRad;  // counter-clockwise as seen, with y down
  const float rc = std::cos(rad), rs = std::sin(rad);
  auto vertex = [&](UV p) {
    float lx = (p.u - 0.5f) * w, ly = (p.v - 0.5f) * h;
    SDL_Vertex v;
    v.position = {cx + lx * rc - ly * rs, cy + lx * rs + ly * rc};
    v.color = col;
    v.tex_coord = {s.flipX ? 1 - p.u : p.u, p.v};
    return v;
  };
  std::vector<UV> ring;
  UV hub{0.5f, 0.5f};
  bool closed = true;
  if (radial) {
    // A clock hand from twelve o'clock, clockwise (counter-clockwise from the end).
    float sweep = 360.f * f * (s.fillFromEnd ? -1.f : 1.f);
    ring.push_back(RadialEdge(0));
    for (float corner = 45; corner < 360; corner += 90) {
      float a = s.fillFromEnd ? -corner : corner;
      // Corners passed by the hand are added so the fan follows the square's edge. At half, the
      // ring is the points at 0, 45, 135 and 180 degrees.
      if (std::fabs(a) < std::fabs(sweep)) ring.push_back(RadialEdge(a));
    }
    ring.push_back(RadialEdge(sweep));
    closed = false;
  } else {
    // Radii become fractions of each side, capped at half so that opposite corners cannot overlap.
    float rx = std::min(0.5f, s.cornerRadius / std::max(w, 1.f));
    float ry = std::min(0.5f, s.cornerRadius / std::max(h, 1.f));
    ring = UnitOutline(rounded ? rx : 0, rounded ? ry : 0);
    if (u0 > 0) ring = ClipAxis(ring, true, u0, false);
    if (u1 < 1) ring = ClipAxis(ring, true, u1, true);
    if (v0 > 0) ring = ClipAxis(ring, false, v0, false);
    if (v1 < 1) ring = ClipAxis(ring, false, v1, true);
    // A cut can leave fewer than three points, which enclose no area.
    if (ring.size() < 3) return;
    hub = {0, 0};
    for (auto& p : ring) hub = {hub.u + p.u / ring.size(), hub.v + p.v / ring.size()};
  }
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  verts.push_back(vertex(hub));
  for (auto& p : ring) verts.push_back(vertex(p));
  int n = int(ring.size());
  // Vertex 0 is the hub and the ring starts at 1. Four ring points give 0-1-2, 0-2-3 and 0-3-4,
  // and a closed ring adds 0-4-1; a radial fill leaves that gap open.
  for (int i = 0; i + 1 < n; ++i) idx.insert(idx.end(), {0, i + 1, i + 2});
  if (closed) idx.insert(idx.end(), {0, n, 1});
  if (tex) {
    // The vertices carry the tint, so modulation left on the shared texture by an earlier copy is
    // reset.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  queued_ = true;
  DrewWith(tex, 2);
  SDL_RenderGeometry(renderer_, tex, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

// Looks up or makes a turned copy and centres it on the shape. With oneOff null it goes straight
// to Get. Otherwise Find is asked first, and a null result with oneOff true tells the caller to
// turn the picture in place. The early returns leave oneOff untouched, so it must be initialised.
SDL_Texture* Painter::Turned(SDL_Texture* tex, const Shape& s, SDL_Rect* dst, bool* oneOff) {
  if (!turns_ || !s.path) return nullptr;
  int w = int(std::lround(s.dst.w)), h = int(std::lround(s.dst.h)), bw = 0, bh = 0;
  if (w <= 0 || h <= 0 || w > 2048 || h > 2048) return nullptr;
  bool again = true;
  SDL_Texture* turned = oneOff ? turns_->Find(*s.path, w, h, s.rotation, s.flipX, frame_, &bw, &bh, &again) : nullptr;
  if (oneOff) *oneOff = !again;
  if (!turned && again) turned = turns_->Get(*s.path, tex, w, h, s.rotation, s.flipX, frame_, &bw, &bh);
  if (!turned) return nullptr;
  // Whole pixels and the copy's own size: a plain copy, with no scaling.
  *dst = {int(std::lround(s.dst.x + s.dst.w / 2 - bw / 2.f)), int(std::lround(s.dst.y + s.dst.h / 2 - bh / 2.f)), bw,
          bh};
  return turned;
}

bool Painter::DrawTurned(SDL_Texture* tex, const Shape& s) {
  SDL_Rect dst;
  SDL_Texture* turned = Turned(tex, s, &dst, nullptr);
  if (!turned) return false;
  const SDL_Color col = ToSdl(s.color);
  SDL_SetTextureColorMod(turned, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(turned, col.a);
  SDL_RenderCopy(renderer_, turned, nullptr, &dst);
  queued_ = true;
  return true;
}

void Painter::FollowWindowSurface(int outW, int outH) {
  // The window's surface is made again when the window is resized: a new one holds none
  // of the last frame.
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  PixelsOut px;
  // A surface that cannot be reached or has another size is dropped, and Paint then uses PaintAll
  // for this frame.
  if (!SurfacePixels(s, &px) || s->w != outW || s->h != outH) s = nullptr;
  if (s == output_) return;
  output_ = s;
  still_->SetOutput(s);
  wholeNext_ = true;
}

void Painter::DrewWith(const void* what, uintptr_t how) {
  // Mixing in how separates different ways of drawing one texture: 0 for a blend, 1 for a turn in
  // place and 2 for a fan.
  if (current_ < drawnWith_.size()) drawnWith_[current_] = reinterpret_cast<uintptr_t>(what) ^ how;
}

void Painter::SetClip(const SDL_Rect& clip) {
  // Direct blends read clip_ while the renderer has its own clip, so both must change together.
  clip_ = clip;
  SDL_RenderSetClipRect(renderer_, &clip);
}

// Renderer commands are batched; one still queued when pixels are written directly would land on
// top of them later and upset the stacking order.
void Painter::Settle() {
  if (!queued_) return;
  SDL_RenderFlush(renderer_);
  queued_ = false;
}

// Returns true when the shape is dealt with, including one too small to cover a pixel, and false
// to leave it to the renderer.
bool Painter::BlendShape(SDL_Texture* tex, const Shape& s, SDL_Rect src, const SDL_FRect& sub) {
  const bool partial = s.fill != FillMethod::None && Clamp01(s.fillAmount) < 1;
  if (!tex) {
    // Edges rounded, not the corner and size, so boxes that abut neither gap nor overlap.
    int x0 = int(std::lround(sub.x)), y0 = int(std::lround(sub.y));
    // A box from 10.4 to 20.6 fills pixels 10 to 20, and its neighbour starting at 20.6 begins at
    // pixel 21.
    PixelRect to{x0, y0, int(std::lround(sub.x + sub.w)) - x0, int(std::lround(sub.y + sub.h)) - y0};
    if (to.w <= 0 || to.h <= 0) return true;
    PixelsOut px;
    SurfacePixels(output_, &px);
    Settle();
    BlendFill(px, ToPixelRect(clip_), to, Argb(ToSdl(s.color)));
    return true;
  }
  // A lean under half a turn step is drawn upright, as a turned copy at that step would be.
  if (s.rotation == 0 || (!partial && TurnCache::StepOf(s.rotation) == 0))
    return BlendTexture(tex, src, sub, s.color, s.flipX);
  if (partial) return false;
  SDL_Rect at;
  bool oneOff = false;
  if (SDL_Texture* turned = Turned(tex, s, &at, &oneOff))
    return BlendTexture(turned, {0, 0, at.w, at.h}, {float(at.x), float(at.y), float(at.w), float(at.h)}, s.color,
                        false);
  if (!oneOff) return false;
  // Not asked for in this turn and size lately (it spins or grows): turned straight into
  // the frame, at the step a kept copy would have.
  TextureRead read(tex);
  if (!read.ok()) return false;
  DrewWith(tex, 1);
  PixelsOut px;
  SurfacePixels(output_, &px);
  Settle();
  const SDL_Color c = ToSdl(s.color);
  BlendTurned(px, ToPixelRect(clip_), read.pixels(), int(std::lround(s.dst.w)), int(std::lround(s.dst.h)),
              float(TurnCache::StepOf(s.rotation)) * TurnCache::kStepDegrees, s.dst.x + s.dst.w / 2,
              s.dst.y + s.dst.h / 2, {c.r, c.g, c.b, c.a}, s.flipX);
  return true;
}

bool Painter::BlendTexture(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& to, Color tint, bool flipX) {
  TextureRead read(tex);
  if (!read.ok()) return false;
  // Recorded only once the pixels are readable, because on failure the caller draws by another
  // route.
  DrewWith(tex, 0);
  PixelsOut px;
  SurfacePixels(output_, &px);
  Settle();
  const SDL_Color c = ToSdl(tint);
  const Tint t{c.r, c.g, c.b, c.a};
  // A box within a pixel of the source's size is the source itself, laid on whole pixels
  // around the box's centre: sharper, and a copy instead of a resample.
  if (std::fabs(to.w - float(src.w)) < 1 && std::fabs(to.h - float(src.h)) < 1) {
    // A box 50.6 wide at x = 10 with a source 50 wide starts at 10.3, rounded to 10.
    int x = int(std::lround(to.x + (to.w - float(src.w)) / 2)), y = int(std::lround(to.y + (to.h - float(src.h)) / 2));
    BlendCopy(px, ToPixelRect(clip_), read.pixels(), ToPixelRect(src), x, y, t, flipX);
    return true;
  }
  int x0 = int(std::lround(to.x)), y0 = int(std::lround(to.y));
  PixelRect box{x0, y0, int(std::lround(to.x + to.w)) - x0, int(std::lround(to.y + to.h)) - y0};
  BlendScaled(px, ToPixelRect(clip_), read.pixels(), ToPixelRect(src), box, t, flipX);
  return true;
}

// Used by both BoundsOf and DrawLabel, so the damage bounds and the drawing agree. On false there
// is nothing to draw and the outputs are unset. The texture stays owned by the label cache.
bool Painter::PlaceLabel(const DrawItem& d, const Letterbox& lb, SDL_Texture** tex, SDL_FRect* dst) {
  auto* t = static_cast<Text*>(d.c);
  if (t->text.empty()) return false;
  float ratio = t->size.y != 0 ? d.rect.h / std::fabs(t->size.y) : 1;
  LabelStyle st;
  st.text = t->text;
  st.font = t->font;
  // A font size of 40 in a text 100 high, drawn 50 high at scale 2, gives 40 * 0.5 * 2 = 40
  // pixels.
  st.px = int(std::lround(t->fontSize * ratio * lb.scale));
  if (st.px < 2) return false;  // too small to read; skip rather than open a font for it
  st.bold = t->bold;
  if (t->outlineWidth > 0 && t->outlineColor.a > 0) {
    st.outlinePx = std::max(1, int(std::lround(t->outlineWidth * ratio * lb.scale)));
    st.outline = ToSdl(t->outlineColor);
  }
  SDL_Color c = ToSdl(d.color);
  // The alpha is fixed at 255 so that a fading label keeps its cache key; DrawLabel applies the
  // real alpha.
  st.fill = {c.r, c.g, c.b, 255};
  st.align = t->align;
  SDL_FRect box = lb.ToPixels(d.rect);
  if (t->bestFit)
    st.px = labels_->FitPx(st, int(box.w), int(box.h), int(std::lround(t->minFontSize * ratio * lb.scale)));
  const LabelCache::Rendered* r = labels_->Get(st);
  if (!r) return false;
  float x = t->align == TextAlign::Left    ? box.x
            : t->align == TextAlign::Right ? box.x + box.w - r->w
                                           : box.x + (box.w - r->w) / 2;
  *dst = {x, box.y + (box.h - r->h) / 2, float(r->w), float(r->h)};
  *tex = r->tex;
  return true;
}

void Painter::DrawLabel(const DrawItem& d, const Letterbox& lb) {
  SDL_Texture* tex = nullptr;
  SDL_FRect dst;
  if (!PlaceLabel(d, lb, &tex, &dst)) return;
  const int w = int(dst.w), h = int(dst.h);
  // The colours are already in the texture, so the tint is white with the item's alpha. Turned
  // labels go to the renderer.
  if (output_ && d.rotation == 0 && BlendTexture(tex, {0, 0, w, h}, dst, {1, 1, 1, d.color.a}, false)) return;
  queued_ = true;
  SDL_FRect box = lb.ToPixels(d.rect);
  // The pivot is the centre of the item's box, not of the lettering, which is the point BoundsOf
  // turns about as well.
  SDL_FPoint centre{box.x + box.w / 2 - dst.x, box.y + box.h / 2 - dst.y};
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, ToSdl(d.color).a);
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -d.rotation, &centre, SDL_FLIP_NONE);
}

}  // namespace ww
