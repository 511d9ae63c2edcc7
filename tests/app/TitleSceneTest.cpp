// The title scene: the game scene loads behind it a piece a frame, and only a tap that
// ends once loading is 0.9 done starts the game; the reset comes back to it.
#include "GameFixture.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "ui/LoadingSceneManager.h"

namespace {

class TitleScene : public GameFixture {
 protected:
  void SetUp() override { startOnTitle = true; }
  LoadingSceneManager* Title() {
    ww::GameObject* o = scene().FindAny("LoadingSceneManager");
    return o ? o->GetComponent<LoadingSceneManager>() : nullptr;
  }
  bool OnTitle() { return scene().name == "Title" && Title(); }
  void Tap() {
    scene().input.PressFinger({540, 1500});
    Frames(1);
    scene().input.ReleaseFinger({540, 1500});
    Frames(1);
  }
  void PressTitleButton() {
    ww::GameObject* o = scene().FindAny("title");
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->GetComponent<ww::Button>()->Press());
  }
  void WaitUntilLoaded() {
    for (int i = 0; i < 120 && Title() && Title()->Loading() < 0.9f; ++i) Frames(1);
  }
};

TEST_F(TitleScene, TapsBeforeTheLoadIsReadyDoNothing) {
  StartGame();
  ASSERT_TRUE(OnTitle());
  EXPECT_EQ(GameManager::Instance, nullptr);
  // The tap lands while loading has not begun, then while it is under way.
  PressTitleButton();
  Tap();
  EXPECT_LT(Title()->Loading(), 0.9f);
  EXPECT_FALSE(Title()->Started());
  PressTitleButton();
  Tap();
  WaitUntilLoaded();
  EXPECT_NEAR(Title()->Loading(), 0.9f, 1e-4f);
  Frames(30);
  EXPECT_TRUE(OnTitle()) << "an early tap is not kept for later";
  EXPECT_EQ(GameManager::Instance, nullptr) << "nothing of the game wakes before the tap";

  Tap();
  Frames(1);
  EXPECT_EQ(scene().name, "Game");
  ASSERT_NE(GameManager::Instance, nullptr);
  EXPECT_EQ(gm().myInfo.stage, 1);
  Seconds(2);
  EXPECT_FALSE(gm().enemies.empty());
}

TEST_F(TitleScene, TheDriversTapStartsTheLoadedGame) {
  StartGame();
  WaitUntilLoaded();
  PressTitleButton();
  EXPECT_TRUE(Title()->Started());
  Frames(1);
  EXPECT_EQ(scene().name, "Game");
}

TEST_F(TitleScene, TheResetReturnsToTheTitleOnlyWhereTheGameStartedOnIt) {
  for (bool title : {true, false}) {
    SCOPED_TRACE(title);
    startOnTitle = title;
    StartGame();
    if (title) {
      WaitUntilLoaded();
      PressTitleButton();
      Frames(1);
    }
    ASSERT_NE(GameManager::Instance, nullptr);
    ww::App::Get().LoadScene("Title");
    Frames(1);
    EXPECT_EQ(OnTitle(), title);
    EXPECT_EQ(GameManager::Instance != nullptr, !title);
    runner.reset();
  }
}

}  // namespace
