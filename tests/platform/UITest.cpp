// The drawing model without a screen: where things land on the canvas, what is drawn in
// which order, and how the finger turns into button clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/Scene.h"
#include "platform/UI.h"

using namespace ww;

namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(CameraTest, ViewCentreAndScaleRoundTrip) {
  struct Case {
    Vec3 eye;
    float ortho;
    Vec3 world;
    Vec2 canvas;
  };
  // The canvas centre is (540, 960) and orthographicSize is half the view's height, so 9.6 gives
  // 960 / 9.6 = 100 canvas units per world unit and 4.8 gives 200. The last case lands at x = 540
  // - 2.7 * 200 = 0 and y = 960 - 5.5 * 200 = -140, above the canvas, so positions outside are not
  // clamped.
  const Case cases[] = {
      {{0, 0, -10}, 9.6f, {0, 0, 0}, {540, 960}},
      {{0, 0, -10}, 9.6f, {1, 1, 0}, {640, 860}},    // 100 canvas units per world unit, y flips
      {{2, -3, -10}, 4.8f, {2, -3, 0}, {540, 960}},  // the camera's position is the view centre
      {{2, -3, -10}, 4.8f, {-0.7f, 2.5f, 0}, {-0.7f * 200 - 2 * 200 + 540, 960 - 5.5f * 200}},
  };
  for (const Case& c : cases) {
    Scene s;
    GameObject* o = s.CreateObject("Main Camera");
    o->transform.SetLocalPosition(c.eye);
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = c.ortho;
    Vec2 got = cam->WorldToCanvas(c.world);
    EXPECT_NEAR(got.x, c.canvas.x, 1e-3f);
    EXPECT_NEAR(got.y, c.canvas.y, 1e-3f);
    // Only x and y can come back, as a canvas point carries no depth.
    Vec3 back = cam->CanvasToWorld(got);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  }
}

TEST(CanvasRectTest, ChildrenFollowTheirParentsCentreScaleAndTurn) {
  Scene s;
  GameObject* root = s.CreateObject("Canvas");
  root->AddComponent<Canvas>();
  GameObject* panel = s.CreateObject("Panel", root);
  panel->transform.SetLocalPosition({540, 960, 0});  // from the canvas's top-left corner
  panel->transform.SetLocalScale({2, 0.5f, 1});
  auto* panelImage = panel->AddComponent<Image>();
  panelImage->size = {400, 300};
  GameObject* badge = s.CreateObject("Badge", panel);
  badge->transform.SetLocalPosition({100, -40, 0});  // from the panel's centre, scaled by it
  auto* badgeImage = badge->AddComponent<Image>();
  badgeImage->size = {50, 80};

  Rect p = panelImage->CanvasRect();
  EXPECT_FLOAT_EQ(p.x, 540 - 400);
  EXPECT_FLOAT_EQ(p.y, 960 - 75);
  EXPECT_FLOAT_EQ(p.w, 800);
  EXPECT_FLOAT_EQ(p.h, 150);
  // The badge's offset (100, -40) is scaled by the panel to (200, -20), which puts its centre at
  // (740, 940); its size 50 by 80 becomes 100 by 40. Canvas y grows downwards, so the negative
  // offset is up.
  Rect b = badgeImage->CanvasRect();
  EXPECT_FLOAT_EQ(b.x + b.w / 2, 540 + 200);
  EXPECT_FLOAT_EQ(b.y + b.h / 2, 960 - 20);
  EXPECT_FLOAT_EQ(b.w, 100);
  EXPECT_FLOAT_EQ(b.h, 40);

  // A quarter turn counter-clockwise (as seen) carries a child on the right to the top.
  panel->transform.SetLocalScale({1, 1, 1});
  panel->transform.SetLocalRotation(90);
  // With y pointing down, the quarter turn takes the offset (100, -40) to (-40, -100), so the
  // centre moves to (500, 860).
  b = badgeImage->CanvasRect();
  EXPECT_NEAR(b.x + b.w / 2, 540 - 40, 1e-3f);
  EXPECT_NEAR(b.y + b.h / 2, 960 - 100, 1e-3f);
}

TEST(DrawListTest, WorldBySortingOrderThenCanvasesInHierarchyOrder) {
  Scene s;
  GameObject* camObj = s.CreateObject("Main Camera");
  s.mainCamera = camObj->AddComponent<Camera>();
  auto sprite = [&](const char* name, int order) {
    auto* r = s.CreateObject(name)->AddComponent<SpriteRenderer>();
    r->sortingOrder = order;
    return r;
  };
  // Made first but drawn last of the sprites because of its order 5. The two sprites of order 0
  // tie, and the one created earlier is drawn first.
  auto* front = sprite("front", 5);
  auto* backA = sprite("backA", 0);
  auto* backB = sprite("backB", 0);
  auto* hidden = sprite("hidden", 1);
  // Its order 1 would place it between backB and front, so it would show up in the comparison if
  // inactive objects were drawn.
  hidden->gameObject->SetActive(false);

  auto canvas = [&](const char* name, int order) {
    GameObject* o = s.CreateObject(name);
    o->AddComponent<Canvas>()->sortingOrder = order;
    return o;
  };
  // Created before Hud on purpose: its higher sorting order must still put its popup after
  // everything on Hud.
  GameObject* top = canvas("Top", 10);
  GameObject* hud = canvas("Hud", 0);
  auto* popup = s.CreateObject("Popup", top)->AddComponent<Image>();
  GameObject* panel = s.CreateObject("Panel", hud);
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  auto* frame = panel->AddComponent<Image>();
  auto* label = s.CreateObject("Label", panel)->AddComponent<Text>();
  label->color = {1, 1, 1, 0.8f};
  auto* first = s.CreateObject("First", hud)->AddComponent<Image>();
  // Created after the panel but moved to the front of its siblings, so it must be drawn before the
  // panel's frame and label.
  first->gameObject->SetSiblingIndex(0);

  auto list = CollectDrawList(s);
  std::vector<Component*> order;
  for (auto& d : list) order.push_back(d.c);
  std::vector<Component*> want{backA, backB, front, first, frame, label, popup};
  EXPECT_EQ(order, want);
  // Stops the test here if the length is off, since the lines below index into the list.
  ASSERT_EQ(list.size(), want.size());
  EXPECT_EQ(list[5].kind, DrawItem::Label);
  EXPECT_NEAR(list[5].color.a, 0.4f, 1e-6f);  // the group's alpha multiplies the label's
  EXPECT_NEAR(list[4].color.a, 0.5f, 1e-6f);
}

// The draw list starts from the scene's list of what is shown, kept as objects come and go
// (pools activate and park them all the time); after every change it must name what a
// look through every object would.
TEST(DrawListTest, FollowsObjectsComingAndGoingAsAWalkOfEveryObjectWould) {
  Scene s;
  s.mainCamera = s.CreateObject("Main Camera")->AddComponent<Camera>();
  // Works the answer out the slow way, from all objects and without the kept list. Stable sorting
  // leaves equal orders in the sequence of the scene's objects, and of the components within one,
  // which is the tie rule the draw list has to follow.
  auto expected = [&] {
    std::vector<std::pair<SpriteRenderer*, int>> sprites;
    std::vector<GameObject*> roots;
    for (auto& o : s.objects()) {
      if (o->destroyed() || !o->activeInHierarchy()) continue;
      for (auto& c : o->components())
        if (auto* r = dynamic_cast<SpriteRenderer*>(c.get())) sprites.push_back({r, r->sortingOrder});
      if (o->GetComponent<Canvas>()) roots.push_back(o.get());
    }
    std::stable_sort(sprites.begin(), sprites.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // A root counts once, however many canvases it has, and sorts by the one GetComponent returns.
    // The step that adds a second canvas of order 9 to Dialog checks both.
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
      return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    std::vector<Component*> want;
    for (auto& p : sprites) want.push_back(p.first);
    // Each canvas root here carries one image and no drawn children, so one entry stands for the
    // whole canvas.
    for (GameObject* r : roots) want.push_back(r->GetComponent<Image>());
    return want;
  };
  auto drawn = [&] {
    std::vector<Component*> got;
    for (auto& d : CollectDrawList(s)) got.push_back(d.c);
    return got;
  };
  GameObject* pool = s.CreateObject("Pool");
  // Switched off before the sparks are added, so they start hidden through their parent while
  // their own switch is still on.
  pool->SetActive(false);
  std::vector<GameObject*> parked;
  for (int i = 0; i < 4; ++i) {
    GameObject* o = s.CreateObject("Spark", pool);
    // Orders alternate between 0 and 1, so the sparks at 1 tie with the sprites of Twin.
    o->AddComponent<SpriteRenderer>()->sortingOrder = i % 2;
    parked.push_back(o);
  }
  GameObject* twin = s.CreateObject("Twin");
  twin->AddComponent<SpriteRenderer>()->sortingOrder = 1;
  twin->AddComponent<SpriteRenderer>()->sortingOrder = 1;
  auto canvas = [&](const char* name, int order) {
    GameObject* o = s.CreateObject(name);
    o->AddComponent<Canvas>()->sortingOrder = order;
    o->AddComponent<Image>();
    return o;
  };
  // Hud and Dialog share order 3, which leaves the tie to creation order.
  GameObject* hud = canvas("Hud", 3);
  GameObject* dialog = canvas("Dialog", 3);
  GameObject* late = s.CreateObject("Late");
  late->SetActive(false);

  // The steps run in sequence on the same scene, each starting from what the last one left:
  // parked[1] leaves the pool in the second step and is put back, while shown, once the pool has
  // closed again.
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"as built", [] {}},
      {"one spark out of the parked pool", [&] { parked[1]->SetParent(nullptr); }},
      {"the pool opened", [&] { pool->SetActive(true); }},
      {"a spark parked again", [&] { parked[2]->SetActive(false); }},
      {"the pool closed", [&] { pool->SetActive(false); }},
      {"a shown spark moved into the closed pool", [&] { parked[1]->SetParent(pool); }},
      {"a sprite added while hidden, then shown",
       [&] {
         // The sprite arrives while its object is off, so it must be picked up when the object is
         // switched on, not when it is added.
         late->AddComponent<SpriteRenderer>();
         late->SetActive(true);
       }},
      {"a sprite added while shown", [&] { twin->AddComponent<SpriteRenderer>()->sortingOrder = 1; }},
      {"a second canvas on a root", [&] { dialog->AddComponent<Canvas>()->sortingOrder = 9; }},
      {"a canvas hidden and shown again",
       [&] {
         // Off and on again within one step: the canvas must come back exactly once and in its old
         // place relative to Dialog.
         hud->SetActive(false);
         hud->SetActive(true);
       }},
      {"a shown object destroyed", [&] { s.Destroy(twin); }},
      {"the pool destroyed while closed", [&] { s.Destroy(pool); }},
      {"the frame ends", [&] { s.Step(kFrame); }},
  };
  for (auto& [what, change] : steps) {
    // The lists are compared right after the change with no frame in between, so the kept list has
    // to be correct at once and not only after a Step.
    change();
    EXPECT_EQ(drawn(), expected()) << what;
  }
}

// A scene with an event system, a canvas and a button in the middle of it.
struct TapScene {
  Scene s;
  GameObject* canvas;
  Button* button;
  int clicks = 0;
  TapScene() {
    s.CreateObject("EventSystem")->AddComponent<EventSystem>();
    canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* b = s.CreateObject("OkBtn", canvas);
    b->transform.SetLocalPosition({540, 960, 0});
    b->AddComponent<Image>()->size = {300, 120};
    button = b->AddComponent<Button>();
    // The handler holds this scene's address, so a TapScene must stay where it was built and not
    // be copied or moved.
    button->onClick = [this] { ++clicks; };
    s.Step(kFrame);
  }
  // Spans the whole 1080 by 1920 canvas. Being created after the button under the same parent, it
  // lies above it until a case changes its sibling index.
  Image* Cover(bool raycastTarget, float alpha) {
    GameObject* o = s.CreateObject("Cover", canvas);
    o->transform.SetLocalPosition({540, 960, 0});
    auto* im = o->AddComponent<Image>();
    im->size = {1080, 1920};
    im->color = {0, 0, 0, alpha};
    im->raycastTarget = raycastTarget;
    return im;
  }
  // Hands over the finger's new state and runs a frame at once, so a Press followed by a Release
  // falls into two separate frames.
  void Press(Vec2 p) {
    s.input.PressFinger(p);
    s.Step(kFrame);
  }
  void Move(Vec2 p) {
    s.input.MoveFinger(p);
    s.Step(kFrame);
  }
  void Release(Vec2 p) {
    s.input.ReleaseFinger(p);
    s.Step(kFrame);
  }
};

// The button covers x 390 to 690 and y 900 to 1020, so this point is inside, off centre; the other
// is well outside.
constexpr Vec2 kOnButton{560, 970};
constexpr Vec2 kOffButton{100, 200};

TEST(EventSystemTest, TapsClickOnlyWhenTheyBeginAndEndOnTheButton) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, Vec2>> steps;  // p press, m move, r release
    int clicks;
  };
  const Case cases[] = {
      {"tap", {{'p', kOnButton}, {'r', kOnButton}}, 1},
      {"slide off and release elsewhere", {{'p', kOnButton}, {'m', kOffButton}, {'r', kOffButton}}, 0},
      {"slide off and back", {{'p', kOnButton}, {'m', kOffButton}, {'m', kOnButton}, {'r', kOnButton}}, 1},
      {"begin elsewhere, end on it", {{'p', kOffButton}, {'m', kOnButton}, {'r', kOnButton}}, 0},
      {"press and release in one frame", {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapScene t;
    // A case without steps stands for the quick tap: both events are handed over before any frame
    // runs, and the two frames that follow must yield exactly one click.
    if (c.steps.empty()) {
      t.s.input.PressFinger(kOnButton);
      t.s.input.ReleaseFinger(kOnButton);
      t.s.Step(kFrame);
      t.s.Step(kFrame);
    }
    for (auto& [kind, p] : c.steps) {
      if (kind == 'p') t.Press(p);
      if (kind == 'm') t.Move(p);
      if (kind == 'r') t.Release(p);
    }
    EXPECT_EQ(t.clicks, c.clicks);
    // However the touch went, the button must not stay drawn as held down once the finger is up.
    EXPECT_FALSE(t.button->pressed);
  }
}

TEST(EventSystemTest, WhatLiesAboveOrAroundTheButtonDecides) {
  struct Case {
    const char* what;
    std::function<void(TapScene&)> arrange;
    int clicks;
  };
  const Case cases[] = {
      {"an invisible backdrop above blocks", [](TapScene& t) { t.Cover(true, 0); }, 0},
      {"a picture that takes no taps lets it through", [](TapScene& t) { t.Cover(false, 1); }, 1},
      {"a group that lets taps through",
       [](TapScene& t) { t.Cover(true, 1)->gameObject->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 1},
      {"a backdrop drawn below does not block", [](TapScene& t) { t.Cover(true, 0)->gameObject->SetSiblingIndex(0); },
       1},
      {"not interactable", [](TapScene& t) { t.button->interactable = false; }, 0},
      {"disabled", [](TapScene& t) { t.button->enabled = false; }, 0},
      {"hidden", [](TapScene& t) { t.button->gameObject->SetActive(false); }, 0},
      {"a label child takes the tap for its button",
       [](TapScene& t) {
         auto* label = t.s.CreateObject("Label", t.button->gameObject)->AddComponent<Text>();
         label->raycastTarget = true;
         label->size = {300, 120};
         // With the button's own image out of the way, only the label can receive the tap, so the
         // click has to find its way up to the parent's button.
         t.button->gameObject->GetComponent<Image>()->raycastTarget = false;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapScene t;
    // The arrangement is made before the finger comes down, so the tap meets it from the start.
    // The covers show that raycastTarget decides and not visibility: one with alpha 0 blocks, an
    // opaque one that takes no taps does not.
    c.arrange(t);
    t.Press(kOnButton);
    t.Release(kOnButton);
    EXPECT_EQ(t.clicks, c.clicks);
  }
}

TEST(EventSystemTest, PointerOverUiFollowsTheTouch) {
  TapScene t;
  t.Press(kOffButton);
  // The canvas spans this point but nothing is drawn there, and a bare canvas does not count as UI
  // under the finger.
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverUI());
  t.Release(kOffButton);
  t.Press(kOnButton);
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverUI());
  EXPECT_TRUE(t.button->pressed);
  t.Move(kOffButton);
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverUI());  // the touch began over it
  // Unlike the pointer check, the pressed look follows the finger and goes as soon as it slides
  // off.
  EXPECT_FALSE(t.button->pressed);
  t.Release(kOffButton);
  // The check below is made one frame after the release, when no touch is left to remember.
  t.s.Step(kFrame);
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverUI());
}

TEST(EventSystemTest, AButtonDestroyedUnderTheFingerIsForgotten) {
  TapScene t;
  t.Press(kOnButton);
  // The finger is still down on the button at this point, so the event system holds it as pressed
  // when it goes away.
  t.s.Destroy(t.button->gameObject);
  t.Release(kOnButton);  // must not touch the destroyed button
  EXPECT_EQ(t.clicks, 0);

  // A new button in the same place works as usual.
  GameObject* b = t.s.CreateObject("Again", t.canvas);
  b->transform.SetLocalPosition({540, 960, 0});
  // No size is set here; the touch falls 20 right of and 10 below the centre, so the default size
  // has to reach that far.
  b->AddComponent<Image>();
  b->AddComponent<Button>()->onClick = [&] { ++t.clicks; };
  t.Press(kOnButton);
  t.Release(kOnButton);
  EXPECT_EQ(t.clicks, 1);
}

TEST(ButtonTest, PressRunsTheHandlerOnlyWhenUsable) {
  TapScene t;
  EXPECT_TRUE(t.button->Press());
  // The group sits on the canvas and not on the button, so usability is looked up through the
  // parents. A refused press returns false and leaves the count at 1.
  t.canvas->AddComponent<CanvasGroup>()->interactable = false;
  EXPECT_FALSE(t.button->Press());
  EXPECT_EQ(t.clicks, 1);
  // A handler that replaces itself while it runs.
  t.canvas->GetComponent<CanvasGroup>()->interactable = true;
  t.button->onClick = [&] {
    // This drops the function that is running, and the next line still uses what it captured.
    // Press therefore has to keep the handler alive until it returns, for instance by calling a
    // copy.
    t.button->onClick = nullptr;
    ++t.clicks;
  };
  EXPECT_TRUE(t.button->Press());
  EXPECT_EQ(t.clicks, 2);
}

}  // namespace
