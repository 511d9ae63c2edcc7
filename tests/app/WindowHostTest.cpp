// The window host's event handling, on SDL's offscreen ("dummy") video driver: the mouse
// and touch become the one finger in canvas units, the back key and window changes reach
// the game once each.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ScratchDir.h"
#include "platform/Host.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "platform/sdl/EventFeed.h"
#include "platform/sdl/PngProbe.h"

using namespace ww;
namespace feed = ww::EventFeed;

namespace {

struct Window {
  std::unique_ptr<Host> host = CreateWindowHost();
  Scene scene;
  std::vector<AppEvent> events;
  bool ok = false;
  Window() {
    HostConfig cfg;  // 540 x 960: the canvas at half scale, no bars
    std::string err;
    ok = host->Init(cfg, &err);
    if (!ok) ADD_FAILURE() << err;
  }
  // One frame: the host's events, then the scene latches them.
  void Frame() {
    events.clear();
    host->PollEvents(scene, events);
    scene.Step(1.f / 60);
  }
};

void ExpectTouch(const Window& w, TouchPhase phase, Vec2 at) {
  ASSERT_EQ(w.scene.input.touchCount(), 1);
  const Touch& t = w.scene.input.GetTouch(0);
  EXPECT_EQ(t.phase, phase);
  EXPECT_NEAR(t.position.x, at.x, 0.5f);
  EXPECT_NEAR(t.position.y, at.y, 0.5f);
}

TEST(WindowHostTest, MouseAndTouchBecomeOneFingerInCanvasUnits) {
  Window w;
  if (!w.ok) return;
  feed::Mouse(feed::Phase::Down, 100, 200);
  w.Frame();
  ExpectTouch(w, TouchPhase::Began, {200, 400});
  feed::Mouse(feed::Phase::Move, 110, 230);
  feed::Finger(feed::Phase::Down, 0.9f, 0.9f);  // a second finger while the mouse is down: ignored
  w.Frame();
  ExpectTouch(w, TouchPhase::Moved, {220, 460});
  feed::Finger(feed::Phase::Up, 0.9f, 0.9f);
  feed::Mouse(feed::Phase::Up, 120, 240);
  w.Frame();
  ExpectTouch(w, TouchPhase::Ended, {240, 480});
  w.Frame();
  EXPECT_EQ(w.scene.input.touchCount(), 0);

  feed::Finger(feed::Phase::Down, 0.5f, 0.25f, 7);
  w.Frame();
  ExpectTouch(w, TouchPhase::Began, {540, 480});
  feed::Finger(feed::Phase::Move, 0.5f, 0.5f, 8);  // another finger's move
  w.Frame();
  ExpectTouch(w, TouchPhase::Stationary, {540, 480});
  feed::Finger(feed::Phase::Up, 0.25f, 0.5f, 7);
  w.Frame();
  ExpectTouch(w, TouchPhase::Ended, {270, 960});
}

TEST(WindowHostTest, BackKeyAndWindowChangesReachTheGameOnceEach) {
  Window w;
  if (!w.ok) return;
  feed::BackKey();
  w.Frame();
  EXPECT_TRUE(w.scene.input.GetBackKeyDown());
  w.Frame();
  EXPECT_FALSE(w.scene.input.GetBackKeyDown());

  // A finger held while the window loses the focus is let go, so it never sticks down.
  feed::Mouse(feed::Phase::Down, 10, 10);
  w.Frame();
  feed::Window(feed::WindowChange::FocusLost);
  feed::Window(feed::WindowChange::Minimized);
  feed::Window(feed::WindowChange::Minimized);
  w.Frame();
  EXPECT_EQ(w.events, (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::Paused}));
  ExpectTouch(w, TouchPhase::Ended, {20, 20});

  feed::Window(feed::WindowChange::Restored);
  feed::Window(feed::WindowChange::FocusGained);
  feed::Window(feed::WindowChange::Close);
  w.Frame();
  EXPECT_EQ(w.events, (std::vector<AppEvent>{AppEvent::Resumed, AppEvent::FocusGained, AppEvent::Quit}));
}

TEST(WindowHostTest, DrawsAndTakesAScreenshotOfTheWindow) {
  ScratchDir dir;
  Window w;
  if (!w.ok) return;
  GameObject* cam = w.scene.CreateObject("Main Camera");
  w.scene.mainCamera = cam->AddComponent<Camera>();
  w.scene.mainCamera->background = {1, 0, 0, 1};
  w.host->Render(w.scene);
  std::string err;
  ASSERT_TRUE(w.host->SaveScreenshot(w.scene, dir / "window.png", &err)) << err;
  Color c;
  ASSERT_TRUE(ReadPngPixel(dir / "window.png", 270, 480, c));
  EXPECT_NEAR(c.r, 1, 0.02f);
  EXPECT_NEAR(c.g, 0, 0.02f);
}

}  // namespace
