// What every screen shares, on the real game scene: the freeze of play while shown, the
// back key's order, and the driver's dump entry.
#include <algorithm>

#include "GameFixture.h"
#include "battle/ChapterPanel.h"
#include "economy/BoxOpenPanel.h"
#include "economy/ReconnectionPanel.h"
#include "platform/Scene.h"
#include "ui/GameClosePanel.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace {

// A full screen still to come (the shop, the collection), as its class would declare it.
class ComingScreen : public Screen {
 public:
  explicit ComingScreen(int order) { backKeyOrder = order; }
};

// A dialog that must be answered, as the rebirth panel is.
class MustAnswerPanel : public Panel {
 public:
  MustAnswerPanel() { backKey = BackKey::Blocks; }
};

class ScreenTest : public GameFixture {
 protected:
  void SetUp() override {
    StartGame();
    Seconds(3);  // past the first absence check
    ASSERT_TRUE(gm().panels.empty());
  }
  template <class T, class... Args>
  T* AddScreen(const char* name, Args... args) {
    auto* o = scene().CreateObject(name);
    o->SetActive(false);
    auto* s = o->AddComponent<T>(args...);
    gm().screens.push_back(s);
    return s;
  }
  void Show(Screen* s) {
    s->gameObject->SetActive(true);
    Frames(1);
  }
  void Back() {
    scene().input.PressBack();
    Seconds(0.6f);  // a closing dialog bounces first
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (Screen* s : gm().screens)
      if (s->IsShown()) names.push_back(s->gameObject->name);
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(ScreenTest, EveryListedScreenFreezesPlayWhileShownAndNamesItselfInTheDump) {
  ASSERT_FALSE(gm().screens.empty());
  for (Screen* s : gm().screens) {
    SCOPED_TRACE(s->ClassName());
    EXPECT_EQ(s->DumpState()["name"], s->ClassName());
    EXPECT_EQ(s->gameObject->name, s->ClassName());
    s->gameObject->SetActive(true);
    for (int i = 0; i < 2; ++i) {
      gm().isStop = false;
      Frames(1);
      EXPECT_TRUE(gm().isStop);
    }
    s->gameObject->SetActive(false);
    EXPECT_FALSE(gm().isStop);
    Frames(1);
    EXPECT_FALSE(gm().isStop);
  }
  EXPECT_EQ(FindScreen<BoxOpenPanel>(), gm().boxOpenPanel);
  EXPECT_EQ(FindScreen<GameClosePanel>(), gm().gameClosePanel);
}

TEST_F(ScreenTest, TheBackKeyClosesTheTopDialogThenHidesFullScreensInTheirOrder) {
  ComingScreen* shop = AddScreen<ComingScreen>("Shop", Screen::kShop);
  ComingScreen* items = AddScreen<ComingScreen>("Items", Screen::kItems);
  ChapterPanel* chapters = gm().chapterPanel;
  Show(items);
  Show(chapters);
  Show(shop);
  Show(gm().reconnectionPanel);
  Back();
  EXPECT_EQ(Shown(), (Names{"ChapterPanel", "Shop", "Items"}));
  Back();
  EXPECT_EQ(Shown(), (Names{"ChapterPanel", "Items"}));
  Back();
  EXPECT_EQ(Shown(), (Names{"Items"}));
  Back();
  EXPECT_TRUE(Shown().empty());
  Back();
  EXPECT_EQ(Shown(), (Names{"GameClosePanel"}));
  Back();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenTest, TheBoxScreenLetsTheKeyPassAndAScreenToAnswerSwallowsIt) {
  // Over the box screen the key asks whether to quit, as if the box were not there.
  Show(gm().boxOpenPanel);
  Back();
  EXPECT_EQ(Shown(), (Names{"BoxOpenPanel", "GameClosePanel"}));
  Back();
  EXPECT_EQ(Shown(), (Names{"BoxOpenPanel"}));
  gm().boxOpenPanel->gameObject->SetActive(false);

  // A screen that must be answered keeps everything as it is, even a dialog above it.
  MustAnswerPanel* rebirth = AddScreen<MustAnswerPanel>("MustAnswerPanel");
  Show(rebirth);
  Show(gm().reconnectionPanel);
  Back();
  EXPECT_EQ(Shown(), (Names{"ReconnectionPanel", "MustAnswerPanel"}));
}

TEST_F(ScreenTest, TheDumpListsDialogsInOpeningOrderThenTheOtherShownScreens) {
  Show(gm().chapterPanel);
  Show(gm().boxOpenPanel);
  Show(gm().gameClosePanel);
  Show(gm().reconnectionPanel);
  gm().reconnectionPanel->id = 1;
  gm().reconnectionPanel->cnt = 40;
  EXPECT_EQ(DumpState(*runner)["game"]["panels"].dump(),
            R"([{"name":"GameClosePanel"},{"name":"ReconnectionPanel","id":1,"cnt":40},)"
            R"({"name":"BoxOpenPanel","boxid":0,"type":0,"openCnt":0,"cnt":0},{"name":"ChapterPanel"}])");
}

}  // namespace
