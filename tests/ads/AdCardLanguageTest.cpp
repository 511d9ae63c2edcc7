// The local network's video card speaks the player's language, in that language's font.
#include "GameFixture.h"
#include "ads/ZARNAdsHandler.h"
#include "core/TextManager.h"
#include "platform/LocalAdNetwork.h"
#include "platform/Scene.h"

namespace {

class AdCardLanguageTest : public GameFixture {
 protected:
  void SetUp() override {
    StartGame();
    // The network is told to have adverts at once, yet the shared handler learns of one only as
    // frames run, hence the three seconds.
    runner->ads().SetReady();
    Seconds(3);
    ASSERT_TRUE(ZARNAdsHandler::Shared().IsReady());
  }
  ww::AdVideoCard* Show() {
    // The reward is of no interest here. The card is read two frames after the request and may be
    // null, which the test asserts against.
    ZARNAdsHandler::Shared().ShowAd([] {});
    Frames(2);
    return runner->ads().card();
  }
  // The label on the card's object of that name, or on that object's child "Text".
  static ww::Text* Words(ww::AdVideoCard* card, const char* object) {
    ww::GameObject* o = card->gameObject->FindDescendant(object);
    if (o && !o->GetComponent<ww::Text>()) o = o->FindChild("Text");
    return o ? o->GetComponent<ww::Text>() : nullptr;
  }
};

TEST_F(AdCardLanguageTest, TheCardTakesThePlayersWordsAndFontAtEveryShowing) {
  // Both languages run in one game, so a card that kept its words or font from the first showing
  // fails on the second pass.
  for (Language language : {Language::German, Language::Japanese}) {
    SCOPED_TRACE(LanguageName(language));
    TextManager& text = *TextManager::Instance;
    text.LoadText(language);
    ww::AdVideoCard* card = Show();
    ASSERT_NE(card, nullptr);
    ww::Text* sponsor = Words(card, "Sponsor");
    ww::Text* skip = Words(card, "SkipBtn");
    ww::Text* countdown = Words(card, "RewardIn");
    ASSERT_TRUE(sponsor && skip && countdown);
    EXPECT_FALSE(text.Get("advert", 0).empty());
    EXPECT_EQ(sponsor->text, text.Get("advert", 0));
    EXPECT_EQ(skip->text, text.Get("advert", 2));
    // Matching the table is not enough: the line above would also hold if the table still gave the
    // English word.
    EXPECT_NE(skip->text, "Skip");
    EXPECT_NE(countdown->text.find('5'), std::string::npos) << "the seconds are in the sentence: " << countdown->text;
    EXPECT_EQ(sponsor->font, text.m_font);
    // The card has to go and another advert become ready before the next pass can show one.
    card->Skip();
    Seconds(3);
  }
}

}  // namespace
