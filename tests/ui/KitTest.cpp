// The scene-building kit: the names the driver taps, and the pieces a screen is made of.
#include "GameFixture.h"
#include "platform/Scene.h"
#include "ui/Panel.h"
#include "ui/PanelLayout.h"

namespace {

// Names nest: the result of ItemName can serve as the owner given to FieldName, which is how a
// button inside a list entry gets its name. An empty owner leaves out the dot as well.
TEST(KitNames, ButtonsAreNamedAfterTheirOwnerFieldIndexAndKey) {
  struct Case {
    std::string made, expected;
  };
  const Case cases[] = {
      {panelui::FieldName("GameClosePanel", "okBtn"), "GameClosePanel.okBtn"},
      {panelui::ItemName("CatPanel", "cardPanels", 5), "CatPanel.cardPanels[5]"},
      {panelui::KeyName("CardDescPanel", "item"), "CardDescPanel[item]"},
      {panelui::FieldName(panelui::ItemName("DayShopPanel", "items", 2), "adBtn"), "DayShopPanel.items[2].adBtn"},
      {panelui::FieldName("", "makeBtn"), "makeBtn"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.made, c.expected);
}

class KitTest : public GameFixture {
 protected:
  void SetUp() override {
    StartGame();
    Frames(2);
  }
  // Sends one tap through the driver and returns the status it reports: 0 for a button that was
  // found, 3 in the test below for a name that does not exist.
  int Tap(const std::string& name) {
    Driver driver(*runner);
    int status = 0;
    driver.Execute("tap " + name, 1, &status);
    return status;
  }
};

TEST_F(KitTest, TheDriverTapsListEntriesAndTheirVideoButtonsByName) {
  ww::GameObject* canvas = panelui::Canvas(scene(), "KitTestCanvas", 700);
  int pressed = -1, videos = 0;
  for (int i = 0; i < 3; ++i) {
    // Tiles are 300 apart and 200 wide, which leaves gaps of 100, so a tap on one can't land on
    // its neighbour.
    ww::Button* tile =
        panelui::ListButton(scene(), canvas, "Offers", "items", i, "", {200.f + 300 * i, 900}, {200, 200});
    // The index is captured by value so each tile keeps its own; the loop variable is gone by the
    // time of the tap.
    tile->onClick = [&pressed, i] { pressed = i; };
    ww::Button* video =
        panelui::WideButton(scene(), tile->gameObject, tile->gameObject->name, "adBtn", {0, 150}, nullptr);
    video->onClick = [&videos] { ++videos; };
  }
  EXPECT_EQ(Tap("Offers.items[1]"), 0);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(Tap("Offers.items[2].adBtn"), 0);
  EXPECT_EQ(videos, 1);
  EXPECT_EQ(Tap("Offers.items[3]"), 3) << "there is no fourth entry";
  // Still 1 after the video button inside entry 2 was tapped, so that tap did not also press the
  // tile holding it.
  EXPECT_EQ(pressed, 1);
}

TEST_F(KitTest, TheDialogSkeletonIsNamedAfterItsClassAndHandsOverItsCloseButton) {
  panelui::Dialog<Panel> d(scene(), {800, 600});
  EXPECT_EQ(d.object()->name, "Panel");
  EXPECT_FALSE(d.object()->activeSelf());
  EXPECT_EQ(d.panel->xBtn, d.parts.xBtn);
  EXPECT_EQ(d.parts.xBtn->gameObject->name, "Panel.xBtn");
  EXPECT_TRUE(d.title()->bestFit);
  // The close button sits on the frame's top-right corner, the title on its top edge.
  ww::Rect frame = d.parts.frame->CanvasRect(), x = d.parts.xBtn->gameObject->GetComponent<ww::Image>()->CanvasRect();
  // Compares the button's centre with a point 40 units in from the frame's right edge.
  EXPECT_NEAR(x.x + x.w / 2, frame.x + frame.w - 40, 1);
  EXPECT_NEAR(d.title()->CanvasRect().y + d.title()->CanvasRect().h / 2, frame.y + 2, 12);
}

}  // namespace
