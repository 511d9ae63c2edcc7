// The modal panel stack on the real game scene: open and close animations, backdrops,
// the back-key order and the freeze of play.
#include <algorithm>

#include "GameFixture.h"
#include "economy/NewCatPanel.h"
#include "economy/ReconnectionPanel.h"
#include "platform/App.h"
#include "platform/RecordingAudio.h"
#include "platform/Scene.h"
#include "ui/GameClosePanel.h"
#include "ui/MaskPanel.h"
#include "ui/Panel.h"

namespace {

class PanelStackTest : public GameFixture {
 protected:
  void SetUp() override {
    StartGame();
    Seconds(3);  // past the first absence check
    ASSERT_TRUE(gm().panels.empty());
  }
  ww::RecordingAudio& audio() { return *dynamic_cast<ww::RecordingAudio*>(ww::App::Get().audio); }
  int Heard(const std::string& name) {
    auto calls = audio().calls();
    return int(std::count_if(calls.begin(), calls.end(), [&](auto& c) {
      return c.kind == ww::RecordingAudio::CallKind::PlayOneShot && c.name == name;
    }));
  }
  Panel* quit() { return gm().gameClosePanel; }
  Panel* other() { return gm().reconnectionPanel; }
  void Show(Panel* p) {
    p->gameObject->SetActive(true);
    Frames(1);
  }
  // A tap of the finger at a canvas point, through the event system.
  void Tap(ww::Vec2 at) {
    scene().input.PressFinger(at);
    Frames(1);
    scene().input.ReleaseFinger(at);
    Frames(1);
  }
};

TEST_F(PanelStackTest, OpensOverADimmingBackdropAndFreezesPlay) {
  Show(quit());
  ASSERT_EQ(gm().panels, std::vector<Panel*>{quit()});
  MaskPanel* mask = quit()->maskPanel;
  ASSERT_EQ(mask, gm().maskPanels[0]);
  EXPECT_EQ(mask->openPanel, quit());
  EXPECT_LT(quit()->gameObject->transform.localScale().x, 0.5f);  // popping open from 0.1
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(quit()->gameObject->transform.localScale().x, 1);
  EXPECT_FLOAT_EQ(mask->image->color.a, 0.5f);
  // Play stays frozen every frame, whoever clears the flag in between.
  for (int i = 0; i < 3; ++i) {
    gm().isStop = false;
    Frames(1);
    EXPECT_TRUE(gm().isStop);
  }
}

TEST_F(PanelStackTest, ADoubleCloseClosesOnceAndFreesTheBackdrop) {
  Show(quit());
  Seconds(0.5f);
  MaskPanel* mask = quit()->maskPanel;
  audio().ClearCalls();
  quit()->xBtn->Press();
  quit()->xBtn->Press();
  EXPECT_EQ(Heard("Button"), 1);
  EXPECT_TRUE(quit()->IsShown());  // bouncing and shrinking first
  Seconds(0.6f);
  EXPECT_FALSE(quit()->IsShown());
  EXPECT_FALSE(mask->gameObject->activeSelf());
  EXPECT_EQ(mask->openPanel, nullptr);
  EXPECT_TRUE(gm().panels.empty());
  EXPECT_FALSE(gm().isStop);
  EXPECT_EQ(gm().GetMaskPanel(), mask);
  // The freed backdrop is the one the next panel takes.
  Show(other());
  EXPECT_EQ(other()->maskPanel, mask);
}

TEST_F(PanelStackTest, ASecondPanelTakesTheNextBackdropDrawnBetween) {
  Show(quit());
  Show(other());
  ASSERT_EQ(gm().panels, (std::vector<Panel*>{quit(), other()}));
  MaskPanel* first = quit()->maskPanel;
  MaskPanel* second = other()->maskPanel;
  ASSERT_EQ(second, gm().maskPanels[1]);
  auto at = [](ww::Component* c) { return c->gameObject->GetSiblingIndex(); };
  EXPECT_EQ(at(first) + 1, at(quit()));
  EXPECT_LT(at(quit()), at(second));
  EXPECT_EQ(at(second) + 1, at(other()));

  // The back key closes the top panel only.
  scene().input.PressBack();
  Seconds(0.6f);
  EXPECT_FALSE(other()->IsShown());
  EXPECT_TRUE(quit()->IsShown());
  EXPECT_EQ(gm().panels, std::vector<Panel*>{quit()});
  EXPECT_TRUE(gm().isStop);
}

TEST_F(PanelStackTest, BackdropTapsCloseUnlessThePanelOnlyClosesByItsButton) {
  const ww::Vec2 corner{60, 1000};  // on the backdrop, off the panel
  for (bool onlyBtn : {false, true}) {
    SCOPED_TRACE(onlyBtn);
    quit()->onlyBtnClose = onlyBtn;
    Show(quit());
    Seconds(0.5f);
    Tap(corner);
    Seconds(0.6f);
    EXPECT_EQ(quit()->IsShown(), onlyBtn);
    if (onlyBtn) {
      quit()->xBtn->Press();
      Seconds(0.6f);
      EXPECT_FALSE(quit()->IsShown());
    }
  }
}

TEST_F(PanelStackTest, TheBackdropSwallowsTapsMeantForWhatIsBelow) {
  ww::GameObject* menu = scene().FindAny("settingBtn");
  ASSERT_NE(menu, nullptr);
  bool clicked = false;
  menu->GetComponent<ww::Button>()->onClick = [&] { clicked = true; };
  quit()->onlyBtnClose = true;
  Show(quit());
  Seconds(0.5f);
  Tap({990, 1830});
  EXPECT_FALSE(clicked);
}

TEST_F(PanelStackTest, WithEveryBackdropTakenAPanelStillOpensWithoutOne) {
  for (MaskPanel* m : gm().maskPanels) m->gameObject->SetActive(true);
  Show(quit());
  EXPECT_EQ(quit()->maskPanel, nullptr);
  EXPECT_EQ(gm().panels, std::vector<Panel*>{quit()});
  quit()->Close();
  Seconds(0.6f);
  EXPECT_FALSE(quit()->IsShown());
  EXPECT_TRUE(gm().panels.empty());
}

TEST_F(PanelStackTest, HidingAPanelTakesOutItsOwnEntryOnly) {
  Show(quit());
  Show(other());
  // The lower panel goes first (a panel hidden by its own action, say).
  quit()->gameObject->SetActive(false);
  EXPECT_EQ(gm().panels, std::vector<Panel*>{other()});
  // A panel that is not on the stack takes nothing out.
  gm().panels.clear();
  other()->gameObject->SetActive(false);
  EXPECT_TRUE(gm().panels.empty());
  EXPECT_FALSE(other()->maskPanel);
}

TEST_F(PanelStackTest, TheQuitPanelAsksInThePlayersWordsAndQuits) {
  ww::App::Get().quitRequested = false;
  scene().input.PressBack();
  Frames(2);
  auto* q = gm().gameClosePanel;
  ASSERT_TRUE(q->IsShown());
  EXPECT_EQ(q->titleText->text, "Leaving already?");
  EXPECT_EQ(q->okText->text, "Quit");
  EXPECT_EQ(q->cancelText->text, "Stay");
  q->cancelBtn->Press();
  Seconds(0.6f);
  EXPECT_FALSE(q->IsShown());
  EXPECT_FALSE(ww::App::Get().quitRequested);
  Show(q);
  q->okBtn->Press();
  EXPECT_TRUE(ww::App::Get().quitRequested);
  ww::App::Get().quitRequested = false;
}

}  // namespace
