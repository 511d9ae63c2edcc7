// The recycle bin's tip: shown the first time the bin appears, until it has been up long
// enough to read, then never again on this device; remembered in the settings store.
#include <string>

#include "BoardRig.h"
#include "cats/RecycleTip.h"
#include "core/TextManager.h"
#include "platform/App.h"
#include "platform/Storage.h"

namespace {

class RecycleTipTest : public BoardTest {
 protected:
  bool TipShown() { return scene().FindAny("RecycleTip")->FindChild("plate")->activeInHierarchy(); }
  void Bin(bool out) {
    gm().recycle->SetActive(out);
    Frames(1);
  }
};

TEST_F(RecycleTipTest, ShownOnceTheFirstTimeTheBinAppears) {
  StartWith({{15, 0, 3}});
  EXPECT_FALSE(TipShown());

  Bin(true);
  EXPECT_TRUE(TipShown());
  auto* text = scene().FindAny("RecycleTip")->FindChild("plate")->FindChild("text")->GetComponent<ww::Text>();
  EXPECT_EQ(text->text, TextManager::Instance->Get("lesson", 5));
  Bin(false);  // a glimpse: it comes back next time
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(ww::App::Get().settings->GetInt(RecycleTip::kSeenKey, 0), 0);

  Bin(true);
  Seconds(RecycleTip::kReadTime + 0.5f);
  EXPECT_TRUE(TipShown());  // read, and still up while the bin is
  std::string file;
  ASSERT_TRUE(ww::ReadFile(DataDir() + "/settings.json", file));
  EXPECT_NE(file.find(RecycleTip::kSeenKey), std::string::npos);
  Bin(false);
  Bin(true);
  EXPECT_FALSE(TipShown());

  Restart();
  Bin(true);
  EXPECT_FALSE(TipShown());
}

}  // namespace
