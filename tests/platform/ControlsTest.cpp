// Sliders, scrolling views, drop-down lists and text fields driven by the finger the way a
// player would use them.
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Scene.h"

using namespace ww;

namespace {

// Drives the controls with simulated finger input on a canvas and checks the values, callbacks and
// clipping that follow. The tests build on a scene with an event system and a canvas, and the
// press, move and release helpers hand over one input and then step one frame so that the controls
// react to it. Finger positions are in canvas coordinates, while a box is placed relative to its
// parent. Two fixtures add a ready-made scrolling strip and a drop-down, and the tap positions in
// their tests depend on that geometry.
constexpr float kFrame = 1.f / 60.f;

struct Screen {
  Scene s;
  GameObject* canvas;
  Screen() {
    s.CreateObject("EventSystem")->AddComponent<EventSystem>();
    canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  // The position is the box's centre, relative to the parent or, when parent is null, to the
  // canvas: 800 wide at x 540 covers 140 to 940. The Image gives the box its size and something
  // for the finger to hit.
  GameObject* Box(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* o = s.CreateObject(name, parent ? parent : canvas);
    o->transform.SetLocalPosition({at.x, at.y, 0});
    o->AddComponent<Image>()->size = size;
    return o;
  }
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
  // A tap takes two frames, one for the press and one for the release.
  void Tap(Vec2 p) {
    Press(p);
    Release(p);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) s.Step(kFrame);
  }
};

TEST(SliderTest, TheFingerSetsTheValueAlongTheTrack) {
  struct Case {
    float min, max;
    bool whole;
    float at;
    float want;
  };
  const Case cases[] = {
      {0, 1, false, 0.75f, 0.75f},
      {0, 10, true, 0.33f, 3},
      {0, 1, false, -0.5f, 0},  // past the left end
      {0, 1, false, 1.5f, 1},   // past the right end
  };
  for (const Case& c : cases) {
    Screen sc;
    GameObject* track = sc.Box("bgmSlider", nullptr, {540, 960}, {800, 60});  // x 140..940
    auto* fill = sc.Box("Fill", track, {0, 0}, {800, 60})->GetComponent<Image>();
    fill->fillMethod = FillMethod::Horizontal;
    // The fill covers the whole track, so it must not take the press meant for the slider.
    fill->raycastTarget = false;
    GameObject* handle = sc.Box("Handle", track, {0, 0}, {60, 60});
    auto* slider = track->AddComponent<Slider>();
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    slider->fillImage = fill;
    slider->handle = handle;
    std::vector<float> heard;
    slider->onValueChanged = [&](float v) { heard.push_back(v); };
    // Starting at the maximum makes the coming press near the left end a real change, so the
    // callback has something to report even in the case that finishes at the maximum.
    slider->SetValueWithoutNotify(c.max);
    EXPECT_TRUE(heard.empty());

    sc.Press({150, 960});  // presses the track: the value jumps under the finger
    // The value follows (x - 140) / 800. In the whole-number case x is 404, which gives 0.33 of
    // 10, or 3.3, rounded to 3. The y of 975 is off the track's middle line and must make no
    // difference.
    sc.Move({140 + 800 * c.at, 975});
    sc.Release({140 + 800 * c.at, 975});
    EXPECT_NEAR(slider->value(), c.want, 1e-4f);
    EXPECT_NEAR(fill->fillAmount, slider->normalizedValue(), 1e-6f);
    // The handle's position counts from the track's centre, so a normalized value of 0.75 puts it
    // at +200 and 0 puts it at -400.
    EXPECT_NEAR(handle->transform.localPosition().x, (slider->normalizedValue() - 0.5f) * 800, 1e-3f);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), c.want, 1e-4f);
  }
}

// A horizontal strip of three 500-wide buttons, 600 apart, in a 600-wide view (x 240..840).
struct Strip : Screen {
  ScrollRect* view;
  GameObject* content;
  int clicks[3] = {0, 0, 0};
  Strip() {
    GameObject* v = Box("scrollRect", nullptr, {540, 960}, {600, 600});
    v->AddComponent<RectMask>();
    view = v->AddComponent<ScrollRect>();
    content = s.CreateObject("content", v);
    view->content = content;
    // At -1200 the third button, placed at +1200, sits in the middle of the view, so the limits
    // run from the first button centred to the last.
    view->minPosition = {-1200, 0};
    view->maxPosition = {0, 0};
    for (int i = 0; i < 3; ++i) {
      GameObject* b = Box("entry" + std::to_string(i), content, {600.f * i, 0}, {500, 500});
      // The callback keeps a pointer to this Strip, so the fixture must stay where it was built: a
      // copy's buttons would still count in the original.
      b->AddComponent<Button>()->onClick = [this, i] { ++clicks[i]; };
    }
  }
  float x() const { return content->transform.localPosition().x; }
};

TEST(ScrollRectTest, ATapClicksButADragScrollsInstead) {
  Strip st;
  st.Tap({540, 960});
  EXPECT_EQ(st.clicks[0], 1);

  // The finger travels 300 to the left. Entry 0 moves with it from 290..790 to -10..490, so the
  // release at 400 lands on the same button that was pressed.
  st.Press({700, 960});
  st.Move({600, 960});
  st.Move({400, 965});
  st.Release({400, 965});  // over entry 0 again, now that it has moved
  EXPECT_EQ(st.clicks[0], 1) << "a press that became a drag does not click";
  EXPECT_FALSE(st.view->dragging);
  EXPECT_LE(st.x(), -300);  // followed the finger (and may glide on)
}

TEST(ScrollRectTest, ContentStaysWithinItsLimitsAndGlidesToARest) {
  Strip st;
  st.Press({540, 960});
  st.Move({900, 960});  // dragging right past the start
  EXPECT_EQ(st.x(), 0);
  // The flick covers 900 in six frames, less than the 1200 the content can travel, which leaves
  // room for the glide.
  for (int i = 1; i <= 6; ++i) st.Move({900.f - 150 * i, 960});  // a quick flick left
  float atRelease = st.x();
  st.Release({0, 960});
  st.Frames(10);
  EXPECT_LT(st.x(), atRelease) << "the flick glides on after the finger leaves";
  // Ten seconds are ample for the glide to end. The exact comparisons below need it to stop fully,
  // not just slow down for ever.
  st.Frames(600);
  float rest = st.x();
  EXPECT_GE(rest, -1200);
  st.Frames(10);
  EXPECT_EQ(st.x(), rest);
  EXPECT_EQ(st.view->velocity.x, 0);
}

TEST(ScrollRectTest, ContentOutsideTheViewIsClippedAndTakesNoTaps) {
  Strip st;
  // Entry 1 lies right of the view (canvas x 890..1390 to the view's 240..840).
  st.Tap({950, 960});
  EXPECT_EQ(st.clicks[1], 0);
  auto list = CollectDrawList(st.s);
  bool clippedEntry = false;
  for (auto& d : list)
    if (d.c->gameObject->name == "entry1") clippedEntry = d.clipped && d.clip.x == 240 && d.clip.w == 600;
  EXPECT_TRUE(clippedEntry);
  // Scrolled into the view, it clicks.
  st.content->transform.SetLocalPositionX(-600);
  // Entry 1 is now centred at 540 + 600 - 600 = 540, under the finger.
  st.Tap({540, 960});
  EXPECT_EQ(st.clicks[1], 1);
}

struct LanguageBox : Screen {
  Dropdown* dd;
  Text* caption;
  std::vector<int> heard;
  LanguageBox() {
    GameObject* box = Box("dropdown", nullptr, {540, 400}, {600, 100});  // y 350..450
    caption = s.CreateObject("Label", box)->AddComponent<Text>();
    dd = box->AddComponent<Dropdown>();
    dd->options = {"English", "한국어", "日本語"};
    dd->captionText = caption;
    dd->rowHeight = 100;
    dd->onValueChanged = [this](int v) { heard.push_back(v); };
    dd->SetValueWithoutNotify(0);
  }
  // Gives the centre of a row: the list hangs from the box's lower edge at 450, so row 1 is at y
  // 600. The 100 here must match rowHeight.
  Vec2 Row(int i) const { return {540, 450 + 100.f * i + 50}; }
};

TEST(DropdownTest, ARowTapChoosesItAndATapElsewhereOnlyCloses) {
  LanguageBox lb;
  EXPECT_EQ(lb.caption->text, "English");
  lb.Tap({540, 400});
  ASSERT_TRUE(lb.dd->IsExpanded());
  ASSERT_NE(lb.dd->list()->FindDescendant("Item 2"), nullptr);
  lb.Tap(lb.Row(1));
  EXPECT_FALSE(lb.dd->IsExpanded());
  EXPECT_EQ(lb.dd->value(), 1);
  EXPECT_EQ(lb.caption->text, "한국어");
  EXPECT_EQ(lb.heard, std::vector<int>{1});

  lb.Tap({540, 400});
  lb.Tap({540, 1800});  // outside the list
  EXPECT_FALSE(lb.dd->IsExpanded());
  lb.Tap({540, 400});
  lb.Tap(lb.Row(1));  // the same choice again
  // Closing without a choice and picking the current value again both leave the callback silent,
  // so the first choice is still the only entry.
  EXPECT_EQ(lb.heard, std::vector<int>{1});
  EXPECT_EQ(lb.s.FindAny("dropdown List"), nullptr) << "closed lists leave nothing behind";
}

TEST(InputFieldTest, TypingFollowsTheFieldsRulesAndAnEditEndsOnce) {
  struct Case {
    InputField::ContentType type;
    int limit;
    std::vector<std::string> typed;  // "\b" is a backspace
    std::string want;
  };
  // Integer fields drop letters and take a minus only at the front. The limit cuts "stage" to
  // "stag" and leaves no room for the next letter. A backspace removes a whole Korean character,
  // not one of its UTF-8 bytes.
  const Case cases[] = {
      {InputField::ContentType::IntegerNumber, 0, {"12a", "-", "3"}, "123"},
      {InputField::ContentType::IntegerNumber, 0, {"-5", "0"}, "-50"},
      {InputField::ContentType::Standard, 4, {"stage", "s"}, "stag"},
      {InputField::ContentType::Standard, 0, {"고양이", "\b", "!"}, "고양!"},
  };
  for (const Case& c : cases) {
    Screen sc;
    GameObject* box = sc.Box("inputField", nullptr, {540, 300}, {600, 100});
    auto* label = sc.s.CreateObject("Text", box)->AddComponent<Text>();
    auto* hint = sc.s.CreateObject("Placeholder", box)->AddComponent<Text>();
    auto* field = box->AddComponent<InputField>();
    field->textComponent = label;
    field->placeholder = hint;
    field->contentType = c.type;
    field->characterLimit = c.limit;
    std::vector<std::string> ended;
    field->onEndEdit = [&](const std::string& t) { ended.push_back(t); };

    field->Type("ignored while not focused");
    sc.Tap({540, 300});
    ASSERT_TRUE(field->isFocused());
    EXPECT_FALSE(hint->gameObject->activeSelf());
    for (auto& t : c.typed) {
      if (t == "\b")
        field->Backspace();
      else
        field->Type(t);
    }
    EXPECT_EQ(field->text(), c.want);
    // Tapping elsewhere takes the focus away and ends the edit. Comparing with a one-element list
    // checks both the text handed over and that the callback ran once.
    sc.Tap({540, 1500});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{c.want});
    EXPECT_EQ(label->text, c.want);  // no caret once the edit ended
  }
}

}  // namespace
