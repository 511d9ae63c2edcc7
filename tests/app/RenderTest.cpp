// Pictures drawn by the headless host, read back from the PNG: where the world and the
// canvas land in the letterboxed frame, fills, labels and missing files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "ScratchDir.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "platform/sdl/PngProbe.h"

using namespace ww;

namespace {

const Color kSky{0.2f, 0.4f, 0.6f, 1};

bool Near(Color a, Color b, float tol = 0.03f) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

// Set WW_RENDER_SHOTS to a directory to keep the pictures for a look.
std::string ShotPath(const ScratchDir& dir, const std::string& name) {
  if (const char* keep = std::getenv("WW_RENDER_SHOTS")) return std::string(keep) + "/" + name;
  return dir / name;
}

struct Stage {
  Scene s;
  GameObject* canvas;
  Stage() {
    GameObject* cam = s.CreateObject("Main Camera");
    cam->transform.SetLocalPosition({0, 0, -10});
    s.mainCamera = cam->AddComponent<Camera>();
    s.mainCamera->orthographicSize = 9.6f;  // 100 canvas units per world unit
    s.mainCamera->background = kSky;
    canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  SpriteRenderer* Sprite(const std::string& picture, Vec3 at, Color c = Color::White()) {
    GameObject* o = s.CreateObject("sprite");
    o->transform.SetLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = picture;
    r->color = c;
    r->size = {2, 2};
    return r;
  }
  Image* Picture(const std::string& picture, Vec2 at, Vec2 size, Color c = Color::White()) {
    GameObject* o = s.CreateObject("picture", canvas);
    o->transform.SetLocalPosition({at.x, at.y, 0});
    auto* im = o->AddComponent<Image>();
    im->sprite = picture;
    im->size = size;
    im->color = c;
    return im;
  }
  Image* Filled(const std::string& picture, Vec2 at, Vec2 size, FillMethod method, float amount) {
    Image* im = Picture(picture, at, size);
    im->fillMethod = method;
    im->fillAmount = amount;
    return im;
  }
  Text* Label(const std::string& text, Vec2 at, float fontSize) {
    GameObject* o = s.CreateObject("label", canvas);
    o->transform.SetLocalPosition({at.x, at.y, 0});
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->size = {1000, 140};
    t->fontSize = fontSize;
    t->font = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1};
    return t;
  }
};

std::unique_ptr<Host> Headless(int w, int h) {
  auto host = CreateHeadlessHost();
  HostConfig cfg;
  cfg.width = w;
  cfg.height = h;
  std::string err;
  EXPECT_TRUE(host->Init(cfg, &err)) << err;
  return host;
}

// Pixels of the label's box (in canvas units, the picture at half scale) close to the colour.
int CountNear(const PngImage& img, Rect canvasBox, Color c) {
  int n = 0;
  for (int y = int(canvasBox.y / 2); y < int((canvasBox.y + canvasBox.h) / 2); ++y)
    for (int x = int(canvasBox.x / 2); x < int((canvasBox.x + canvasBox.w) / 2); ++x) n += Near(img.At(x, y), c, 0.08f);
  return n;
}

TEST(RenderTest, WorldCanvasFillsAndLabelsLandWhereTheyShould) {
  ScratchDir dir;
  Stage st;
  st.Sprite("", {-3, 5, 0}, {1, 0, 0, 1});                               // plain red square at canvas (240, 460)
  st.Sprite("sprites/icon_star.svg", {3, 5, 0});                         // the star at canvas (840, 460)
  st.Filled("", {540, 1000}, {800, 100}, FillMethod::Horizontal, 0.5f);  // canvas x 140..940
  st.Filled("sprites/btn_wide.svg", {300, 1200}, {400, 140}, FillMethod::Vertical, 0.5f);
  st.Filled("sprites/icon_star.svg", {800, 1200}, {200, 200}, FillMethod::Radial360, 0.7f);
  Image* tilted = st.Picture("", {540, 200}, {300, 80}, {1, 0.8f, 0.2f, 1});
  tilted->cornerRadius = 30;
  tilted->gameObject->transform.SetLocalRotation(15);
  Text* english = st.Label("Stage 12", {540, 1450}, 80);
  Text* korean = st.Label("고양이 합체", {540, 1650}, 80);
  korean->outlineWidth = 6;
  korean->outlineColor = {0, 0, 0, 1};

  auto host = Headless(540, 960);
  std::string path = ShotPath(dir, "render_scene.png"), err;
  ASSERT_TRUE(host->SaveScreenshot(st.s, path, &err)) << err;

  PngImage img;
  ASSERT_TRUE(ReadPng(path, img));
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  EXPECT_TRUE(Near(img.At(2, 2), kSky)) << "a 9:16 window has no bars";
  EXPECT_TRUE(Near(img.At(120, 230), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(img.At(70 + 3, 230), {1, 0, 0, 1}));  // just inside the square's left edge
  EXPECT_TRUE(Near(img.At(70 - 3, 230), kSky));          // just outside
  Color star = img.At(420, 230);
  EXPECT_GT(star.r, 0.9f);
  EXPECT_LT(star.b, 0.8f);
  // The bar fills its left half: white up to canvas x 540, sky after it.
  EXPECT_TRUE(Near(img.At(150, 500), Color::White()));
  EXPECT_TRUE(Near(img.At(265, 500), Color::White()));
  EXPECT_TRUE(Near(img.At(275, 500), kSky));
  EXPECT_TRUE(Near(img.At(400, 500), kSky));
  // The gauge shows its lower half only.
  EXPECT_TRUE(Near(img.At(150, 600 - 20), kSky));
  EXPECT_FALSE(Near(img.At(150, 600 + 20), kSky));
  // Both labels put white glyph pixels in their boxes.
  EXPECT_GT(CountNear(img, english->CanvasRect(), Color::White()), 200);
  EXPECT_GT(CountNear(img, korean->CanvasRect(), Color::White()), 200);
  EXPECT_GT(CountNear(img, korean->CanvasRect(), Color::Black()), 200);  // its outline
}

// Glyph pixels (white) in the columns of a band of canvas rows, left and right of a box.
std::pair<int, int> SpillBeside(const PngImage& img, Rect box) {
  int left = 0, right = 0;
  for (int y = int(box.y / 2); y < int((box.y + box.h) / 2); ++y)
    for (int x = 0; x < img.width; ++x) {
      if (!Near(img.At(x, y), Color::White(), 0.08f)) continue;
      if (x < int(box.x / 2) - 1) ++left;
      if (x > int((box.x + box.w) / 2) + 1) ++right;
    }
  return {left, right};
}

TEST(RenderTest, ABestFitLabelShrinksIntoItsBoxAndAShortOneKeepsItsSize) {
  ScratchDir dir;
  Stage st;
  const std::string longTitle = "Schon genug f\u00fcr heute?";
  Text* fitted = st.Label(longTitle, {540, 300}, 80);
  Text* spilling = st.Label(longTitle, {540, 600}, 80);
  Text* shortFitted = st.Label("Quit", {540, 900}, 80);
  Text* shortPlain = st.Label("Quit", {540, 1200}, 80);
  for (Text* t : {fitted, spilling, shortFitted, shortPlain}) t->size = {420, 120};
  fitted->bestFit = shortFitted->bestFit = true;
  auto host = Headless(540, 960);
  std::string path = ShotPath(dir, "render_fit.png"), err;
  ASSERT_TRUE(host->SaveScreenshot(st.s, path, &err)) << err;
  PngImage img;
  ASSERT_TRUE(ReadPng(path, img));

  auto [spillL, spillR] = SpillBeside(img, spilling->CanvasRect());
  EXPECT_GT(spillL + spillR, 200) << "the title is too long for the box at its full size";
  auto [fitL, fitR] = SpillBeside(img, fitted->CanvasRect());
  EXPECT_EQ(fitL + fitR, 0);
  EXPECT_GT(CountNear(img, fitted->CanvasRect(), Color::White()), 300);
  // A word that fits is drawn exactly as without best fit.
  EXPECT_EQ(CountNear(img, shortFitted->CanvasRect(), Color::White()),
            CountNear(img, shortPlain->CanvasRect(), Color::White()));
}

TEST(RenderTest, AWideWindowIsLetterboxed) {
  ScratchDir dir;
  Stage st;
  st.Picture("", {540, 960}, {1080, 1920}, {0, 1, 0, 1});  // the whole canvas green
  auto host = Headless(800, 960);                          // canvas 540 wide, 130 px bars either side
  std::string path = ShotPath(dir, "render_wide.png"), err;
  ASSERT_TRUE(host->SaveScreenshot(st.s, path, &err)) << err;
  PngImage img;
  ASSERT_TRUE(ReadPng(path, img));
  EXPECT_TRUE(Near(img.At(120, 480), {11 / 255.f, 11 / 255.f, 16 / 255.f, 1}));
  EXPECT_TRUE(Near(img.At(140, 480), {0, 1, 0, 1}));
  EXPECT_TRUE(Near(img.At(659, 480), {0, 1, 0, 1}));
  EXPECT_TRUE(Near(img.At(680, 480), {11 / 255.f, 11 / 255.f, 16 / 255.f, 1}));
}

TEST(RenderTest, AMaskedViewClipsItsContent) {
  ScratchDir dir;
  Stage st;
  Image* view = st.Picture("", {540, 960}, {400, 400}, {0, 0, 0, 1});  // canvas x 340..740
  view->gameObject->AddComponent<RectMask>();
  GameObject* strip = st.s.CreateObject("strip", view->gameObject);
  strip->AddComponent<Image>()->size = {800, 200};  // would reach x 140..940
  strip->GetComponent<Image>()->color = {1, 0, 0, 1};
  auto host = Headless(540, 960);
  std::string path = ShotPath(dir, "render_mask.png"), err;
  ASSERT_TRUE(host->SaveScreenshot(st.s, path, &err)) << err;
  PngImage img;
  ASSERT_TRUE(ReadPng(path, img));
  EXPECT_TRUE(Near(img.At(175, 480), {1, 0, 0, 1}));  // canvas x 350: inside the view
  EXPECT_TRUE(Near(img.At(160, 480), kSky));          // canvas x 320: cut off
  EXPECT_TRUE(Near(img.At(380, 480), kSky));          // canvas x 760: cut off
  EXPECT_TRUE(Near(img.At(270, 400), {0, 0, 0, 1}));  // the view itself above the strip
}

TEST(RenderTest, MissingFilesAreReportedOnceAndDrawnAsPlaceholders) {
  ScratchDir dir;
  Stage st;
  st.Picture("sprites/no_such_picture.svg", {540, 960}, {400, 400});
  st.Sprite("sprites/no_such_sprite.png", {0, -6, 0});
  Text* label = st.Label("Hello", {540, 400}, 90);
  label->font = {"fonts/no_such_font.ttf", 0};
  Log::ClearCaptured();
  auto host = Headless(540, 960);
  std::string path = ShotPath(dir, "render_missing.png"), err;
  ASSERT_TRUE(host->SaveScreenshot(st.s, path, &err)) << err;
  ASSERT_TRUE(host->SaveScreenshot(st.s, path, &err)) << err;
  auto mentions = [](const char* what) {
    int n = 0;
    for (auto& line : Log::Captured()) n += line.find(what) != std::string::npos;
    return n;
  };
  EXPECT_EQ(mentions("no_such_picture.svg"), 1);
  EXPECT_EQ(mentions("no_such_sprite.png"), 1);
  EXPECT_EQ(mentions("no_such_font.ttf"), 1);
  PngImage img;
  ASSERT_TRUE(ReadPng(path, img));
  EXPECT_FALSE(Near(img.At(270, 480), kSky)) << "a placeholder stands where the picture would be";
  EXPECT_GT(CountNear(img, label->CanvasRect(), Color::White()), 100) << "the label falls back to another font";
}

// A warm bar turned over a light sky: every pixel is the bar, the sky or a blend of the two,
// never darker (a turn that mixes straight colour with see-through black leaves a dark rim).
TEST(RenderTest, ATurnedPictureLandsTurnedWithNoDarkRim) {
  const Color light{0.9f, 0.9f, 0.9f, 1};
  for (float degrees : {30.f, 90.f, 135.f, 250.f}) {
    SCOPED_TRACE(degrees);
    ScratchDir dir;
    Stage st;
    st.s.mainCamera->background = light;
    Image* bar = st.Picture("sprites/slider_fill.svg", {540, 960}, {600, 60});
    bar->gameObject->transform.SetLocalRotation(degrees);
    auto host = Headless(540, 960);
    std::string path = ShotPath(dir, "render_turned.png"), err;
    ASSERT_TRUE(host->SaveScreenshot(st.s, path, &err)) << err;
    PngImage img;
    ASSERT_TRUE(ReadPng(path, img));
    int bar_pixels = 0, darker = 0;
    for (const Color& p : img.pixels) {
      bar_pixels += p.b < 0.6f;
      darker += p.r < 0.86f;  // the bar's red is near full and the sky's 0.9
    }
    EXPECT_EQ(darker, 0);
    EXPECT_GT(bar_pixels, 300 * 20 / 2);  // the 300 x 20 pixel pill, less its pale highlight
    // Along the turned bar it is the bar's; beside it (30 pixels off its middle line), sky.
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    auto at = [&](float along, float across) {
      return img.At(int(std::lround(270 + along * c + across * s)), int(std::lround(480 - along * s + across * c)));
    };
    for (float along : {-100.f, 0.f, 100.f}) {
      EXPECT_LT(at(along, 3).b, 0.6f) << along;
      EXPECT_TRUE(Near(at(along, 30), light)) << along;
      EXPECT_TRUE(Near(at(along, -30), light)) << along;
    }
  }
}

// The still bottom of the picture is kept between frames, and only what changed is drawn
// again; whatever changes, above, inside or under what stays, a frame must look exactly as
// one drawn afresh.
TEST(RenderTest, AFrameOverAKeptStillLayerLooksAsIfDrawnAfresh) {
  struct Board {
    SpriteRenderer *ground, *road;
    Image *walker, *cover;  // the cover stays, half over the walker
    Text* title;
  };
  struct Case {
    const char* what;
    std::function<void(Board& b, int step)> change;
  } cases[] = {
      {"the top moves",
       [](Board& b, int step) {
         b.walker->gameObject->transform.SetLocalPositionX(b.walker->gameObject->transform.localPosition().x +
                                                           50.f * step);
       }},
      {"the top turns",
       [](Board& b, int step) {
         b.walker->gameObject->transform.SetLocalRotation(b.walker->gameObject->transform.localRotation() +
                                                          40.f * step);
       }},
      {"the road fades", [](Board& b, int step) { b.road->color.a = 1 - 0.3f * step; }},
      {"the ground goes", [](Board& b, int) { b.ground->gameObject->SetActive(false); }},
      {"the road goes under the ground", [](Board& b, int step) { b.road->sortingOrder = step == 1 ? 1 : -1; }},
      {"what lay under the cover goes", [](Board& b, int step) { b.walker->gameObject->SetActive(step == 1); }},
      {"the walker comes over the cover",
       [](Board& b, int step) {
         if (step == 1)
           b.walker->gameObject->transform.SetLocalPositionX(b.walker->gameObject->transform.localPosition().x + 10);
         if (step == 2) b.walker->gameObject->SetAsLastSibling();
       }},
      {"a label comes",
       [](Board& b, int step) {
         if (step == 2) b.walker->gameObject->AddComponent<Text>()->text = "Stage 3";
       }},
      {"a title grows past its box",
       [](Board& b, int step) { b.title->text = step == 1 ? "Stage 3 of the long" : "Stage 3"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    Stage st;
    Board b;
    b.ground = st.Sprite("sprites/slider_track.svg", {0, 2, 0});
    b.ground->size = {9, 1};
    b.road = st.Sprite("sprites/slider_fill.svg", {0, -2, 0});
    b.road->size = {9, 1};
    b.road->sortingOrder = 1;
    b.walker = st.Picture("sprites/icon_star.svg", {340, 900}, {200, 200});
    b.cover = st.Picture("sprites/btn_wide.svg", {440, 960}, {300, 120}, {1, 1, 1, 0.7f});
    b.title = st.Label("Stage 3", {540, 600}, 80);
    b.title->size = {300, 100};
    auto kept = Headless(540, 960);
    std::string keptPath = ShotPath(dir, "render_kept.png"), freshPath = ShotPath(dir, "render_fresh.png"), err;
    // Frames 1 and 2 alike (the second keeps the layer), then two changed frames.
    for (int frame = 0; frame < 4; ++frame) {
      if (frame >= 2) c.change(b, frame - 1);
      ASSERT_TRUE(kept->SaveScreenshot(st.s, keptPath, &err)) << err;
    }
    auto fresh = Headless(540, 960);
    ASSERT_TRUE(fresh->SaveScreenshot(st.s, freshPath, &err)) << err;
    PngImage x, y;
    ASSERT_TRUE(ReadPng(keptPath, x));
    ASSERT_TRUE(ReadPng(freshPath, y));
    ASSERT_EQ(x.pixels.size(), y.pixels.size());
    size_t differ = 0;
    for (size_t i = 0; i < x.pixels.size(); ++i) differ += !(x.pixels[i] == y.pixels[i]);
    EXPECT_EQ(differ, 0u);
  }
}

// How many 4 x 4 blocks of two frames differ on average by more than a quarter of full
// scale in a channel. Two ways of drawing may round an edge to the next pixel or sample a
// hairline differently; a picture missing, misplaced, mirrored or wrongly tinted differs
// by far more over its whole area.
int BlocksApart(const PngImage& a, const PngImage& b) {
  int apart = 0;
  for (int by = 0; by + 4 <= a.height; by += 4)
    for (int bx = 0; bx + 4 <= a.width; bx += 4) {
      Color sa{0, 0, 0, 0}, sb{0, 0, 0, 0};
      for (int y = by; y < by + 4; ++y)
        for (int x = bx; x < bx + 4; ++x) {
          Color p = a.At(x, y), q = b.At(x, y);
          sa = {sa.r + p.r, sa.g + p.g, sa.b + p.b, 0};
          sb = {sb.r + q.r, sb.g + q.g, sb.b + q.b, 0};
        }
      apart += !Near({sa.r / 16, sa.g / 16, sa.b / 16, 1}, {sb.r / 16, sb.g / 16, sb.b / 16, 1}, 0.25f);
    }
  return apart;
}

// Every kind of item our own blending draws, against SDL drawing the same frame: a first
// frame (pictures still scaled from their size steps) and a later one (exact-size copies).
TEST(RenderTest, PicturesBlendedInSoftwareLookAsTheRendererDrawsThem) {
  struct Case {
    const char* what;
    std::function<void(Stage&)> build;
  } cases[] = {
      {"sprites, upright and mirrored",
       [](Stage& st) {
         st.Sprite("sprites/icon_star.svg", {-2, 3, 0});
         st.Sprite("sprites/icon_star.svg", {2, 3, 0})->flipX = true;
         st.Sprite("", {0, -3, 0}, {0.2f, 0.9f, 0.3f, 0.6f});
       }},
      {"faded and tinted pictures",
       [](Stage& st) {
         st.Picture("sprites/btn_wide.svg", {300, 600}, {400, 140}, {1, 1, 1, 0.45f});
         st.Picture("sprites/btn_wide.svg", {760, 600}, {400, 140}, {1, 0.4f, 0.4f, 1});
         st.Picture("", {540, 1300}, {900, 300}, {0, 0, 0, 0.5f});
       }},
      {"straight fills",
       [](Stage& st) {
         st.Filled("sprites/slider_fill.svg", {540, 700}, {800, 60}, FillMethod::Horizontal, 0.37f);
         st.Filled("sprites/btn_wide.svg", {540, 1200}, {400, 140}, FillMethod::Vertical, 0.6f)->fillFromEnd = true;
       }},
      {"a turned picture between shapes SDL draws",
       [](Stage& st) {
         st.Filled("sprites/icon_star.svg", {300, 500}, {200, 200}, FillMethod::Radial360, 0.6f);
         st.Picture("sprites/slider_fill.svg", {540, 960}, {600, 60})->gameObject->transform.SetLocalRotation(35);
         st.Picture("", {700, 1400}, {300, 120}, {1, 0.8f, 0.2f, 1})->cornerRadius = 30;
       }},
      {"labels, plain, faded and outlined",
       [](Stage& st) {
         st.Label("Stage 12", {540, 500}, 80);
         st.Label("Wave 3", {540, 800}, 70)->color = {1, 1, 0.5f, 0.5f};
         Text* k = st.Label("고양이 합체", {540, 1100}, 80);
         k->outlineWidth = 6;
         k->outlineColor = {0, 0, 0, 1};
       }},
      {"a masked view",
       [](Stage& st) {
         Image* view = st.Picture("", {540, 960}, {400, 400}, {0, 0, 0, 1});
         view->gameObject->AddComponent<RectMask>();
         GameObject* strip = st.s.CreateObject("strip", view->gameObject);
         auto* im = strip->AddComponent<Image>();
         im->sprite = "sprites/btn_wide.svg";
         im->size = {800, 200};
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage st;
    c.build(st);
    ScratchDir dir;
    const std::string which = std::to_string(n++);
    auto ours = Headless(540, 960);
    HostConfig cfg;
    cfg.sdlBlitsOnly = true;
    auto sdls = CreateHeadlessHost();
    std::string err;
    ASSERT_TRUE(sdls->Init(cfg, &err)) << err;
    const std::string oursPath = ShotPath(dir, "render_ours" + which + ".png"),
                      sdlPath = ShotPath(dir, "render_sdl" + which + ".png");
    // A backdrop that moves every frame under everything, so every picture is drawn each
    // frame and settles at its exact size.
    SpriteRenderer* backdrop = st.Sprite("", {-4, -8, 0}, {0.5f, 0.3f, 0.2f, 1});
    backdrop->sortingOrder = -10;
    for (int frame = 0; frame < 16; ++frame) {
      backdrop->gameObject->transform.SetLocalPositionX(backdrop->gameObject->transform.localPosition().x + 0.1f);
      if (frame != 0 && frame != 15) {
        ours->PaintOffscreen(st.s);
        sdls->PaintOffscreen(st.s);
        continue;
      }
      SCOPED_TRACE(frame);
      ASSERT_TRUE(ours->SaveScreenshot(st.s, oursPath, &err)) << err;
      ASSERT_TRUE(sdls->SaveScreenshot(st.s, sdlPath, &err)) << err;
      PngImage a, b;
      ASSERT_TRUE(ReadPng(oursPath, a));
      ASSERT_TRUE(ReadPng(sdlPath, b));
      EXPECT_EQ(BlocksApart(a, b), 0);
    }
  }
}

// A window without a GPU draws into its own surface in software, frame after frame, as
// the headless host draws into its picture: the same frames look the same.
TEST(RenderTest, AWindowDrawnInSoftwareLooksAsTheHeadlessPicture) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ScratchDir dir;
  Stage st;
  st.Sprite("sprites/slider_track.svg", {0, 2, 0})->size = {9, 1};
  Image* walker = st.Picture("sprites/icon_star.svg", {340, 900}, {200, 200});
  st.Picture("sprites/btn_wide.svg", {440, 960}, {300, 120}, {1, 1, 1, 0.7f});
  Text* title = st.Label("Stage 3", {540, 600}, 80);
  auto window = CreateWindowHost();
  std::string err;
  ASSERT_TRUE(window->Init(HostConfig{}, &err)) << err;
  auto headless = Headless(540, 960);
  for (int frame = 0; frame < 6; ++frame) {
    walker->gameObject->transform.SetLocalPositionX(walker->gameObject->transform.localPosition().x + 30);
    walker->gameObject->transform.SetLocalRotation(walker->gameObject->transform.localRotation() + 25);
    title->text = "Stage " + std::to_string(3 + frame);
    window->Render(st.s);
    headless->PaintOffscreen(st.s);
  }
  const std::string windowPath = ShotPath(dir, "render_window.png"),
                    headlessPath = ShotPath(dir, "render_headless.png");
  ASSERT_TRUE(window->SaveScreenshot(st.s, windowPath, &err)) << err;
  ASSERT_TRUE(headless->SaveScreenshot(st.s, headlessPath, &err)) << err;
  PngImage a, b;
  ASSERT_TRUE(ReadPng(windowPath, a));
  ASSERT_TRUE(ReadPng(headlessPath, b));
  ASSERT_EQ(a.pixels.size(), b.pixels.size());
  EXPECT_EQ(BlocksApart(a, b), 0);
  EXPECT_FALSE(Near(a.At(260, 450), kSky)) << "the walker is where it went";
}

TEST(RenderTest, AScreenshotIntoAMissingDirectoryFailsWithAReason) {
  Stage st;
  auto host = Headless(54, 96);
  std::string err;
  EXPECT_FALSE(host->SaveScreenshot(st.s, "/nonexistent-dir/shot.png", &err));
  EXPECT_FALSE(err.empty());
}

}  // namespace

// A picture that first shows well after start-up (a panel opening, a cat arriving) is drawn
// as sharp as one that has been on screen all along: right away and from then on, the frame
// equals one drawn afresh once everything has settled.
TEST(RenderTest, APictureFirstShownLaterIsDrawnAsOneThatWasAlwaysThere) {
  ScratchDir dir;
  Stage st;
  st.Picture("sprites/icon_star.svg", {300, 500}, {260, 260});
  auto host = Headless(540, 960);
  std::string path = ShotPath(dir, "render_later.png"), err;
  for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(host->SaveScreenshot(st.s, path, &err)) << err;
  st.Picture("sprites/icon_diamond.svg", {760, 1300}, {310, 310});
  auto settled = [&](const std::string& name) {
    auto fresh = Headless(540, 960);
    std::string p = ShotPath(dir, name);
    for (int frame = 0; frame < 20; ++frame) EXPECT_TRUE(fresh->SaveScreenshot(st.s, p, &err)) << err;
    PngImage img;
    EXPECT_TRUE(ReadPng(p, img));
    return img;
  };
  const PngImage want = settled("render_settled.png");
  for (int frame = 0; frame < 20; ++frame) {
    ASSERT_TRUE(host->SaveScreenshot(st.s, path, &err)) << err;
    if (frame != 0 && frame != 19) continue;
    SCOPED_TRACE(frame);
    PngImage got;
    ASSERT_TRUE(ReadPng(path, got));
    ASSERT_EQ(got.pixels.size(), want.pixels.size());
    size_t differ = 0;
    for (size_t i = 0; i < got.pixels.size(); ++i) differ += !(got.pixels[i] == want.pixels[i]);
    EXPECT_EQ(differ, 0u);
  }
}
