// A stage's event panel (a new cat, an info page) waits for the box screen: the player
// opens the box first and meets the panel once the box screen has closed.
#include "GameRig.h"
#include "cats/TutorialPanel.h"
#include "economy/BoxOpenPanel.h"
#include "economy/NewCatPanel.h"
#include "ui/MaskPanel.h"

namespace {

class StageEventWaitTest : public GameRig {};

TEST_F(StageEventWaitTest, TheEventPanelOpensOnlyOnceTheBoxScreenHasClosed) {
  struct Case {
    int stage;
    const char* panel;
  };
  for (Case c : {Case{6, "NewCatPanel"}, Case{21, "TutorialPanel"}}) {
    SCOPED_TRACE(c.stage);
    // The boss box of the stage before is still to be opened when the stage starts.
    MyInfo m = Veteran(c.stage);
    m.selectCats = {0, 4, 8};
    m.bossBoxCnt = 1;
    StartWith(m);
    Panel* panel = c.stage == 6 ? static_cast<Panel*>(gm().newCatPanel) : gm().tutorialPanel;
    ASSERT_TRUE(gm().boxOpenPanel->IsShown());
    Seconds(4);
    EXPECT_FALSE(panel->IsShown()) << c.panel << " opened over the box screen";
    EXPECT_TRUE(gm().panels.empty());

    // The player opens the box (which spends it) and closes the screen.
    gm().boxOpenPanel->BoxBtnClick();
    Seconds(6);
    EXPECT_FALSE(panel->IsShown());
    ASSERT_EQ(gm().myInfo.bossBoxCnt, 0);
    gm().boxOpenPanel->gameObject->SetActive(false);
    Seconds(1);
    EXPECT_FALSE(gm().boxOpenPanel->IsShown());
    EXPECT_TRUE(panel->IsShown()) << c.panel << " once the box is done with";
    if (c.stage == 6) { EXPECT_EQ(gm().newCatPanel->id, 12); }
    ASSERT_NE(panel->maskPanel, nullptr);
    EXPECT_FLOAT_EQ(panel->maskPanel->image->color.a, 0.5f) << "the board dims under the panel";
  }
}

}  // namespace
