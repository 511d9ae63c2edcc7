/*
 * Checks how a text manager picks a language and font, loads that language's words and answers
 * lookups that have no word to give. The fixture points the process-wide App at a private settings
 * file, and a test may swap the real assets for a temporary directory holding at most an English
 * file. Data runs from the settings or device name to a language, from there to a JSON file, and
 * then to lookups by section and index. Lookups need a load first, through StartUp or LoadText.
 * The remaining tests compare the language files with the English one and pin the font table and
 * the name conversions.
 */
#include "core/TextManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/App.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own settings file and assets directory setting, and puts the
// process-wide App back as it was afterwards.
class TextManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ww::App& app = ww::App::Get();
    savedSettings_ = app.settings;
    savedDevice_ = app.deviceLanguage;
    savedAssets_ = app.assetsDir;
    // The test name keeps two tests of one run apart. A directory left by an earlier run with the
    // same seed is wiped below, so old settings cannot leak in.
    dir_ = fs::temp_directory_path() / ("ww_text_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    settingsPath_ = (dir_ / "settings.json").string();
    settings_ = std::make_unique<ww::SettingsStore>(settingsPath_);
    // The App gets a raw pointer while settings_ keeps ownership, so TearDown must put the old
    // pointer back before the fixture is destroyed.
    app.settings = settings_.get();
    app.assetsDir = ww::AssetsDir();
    // Some tests count captured log lines, so lines from earlier tests have to go first.
    ww::Log::ClearCaptured();
    // Distinct fonts, so the entry a language picks can be told apart.
    text_.fonts.clear();
    // Six entries cover the indices 0 to 5 that the start-up table expects.
    for (int i = 0; i < 6; ++i) text_.fonts.push_back({"font" + std::to_string(i), i});
  }

  void TearDown() override {
    ww::App& app = ww::App::Get();
    app.settings = savedSettings_;
    app.deviceLanguage = savedDevice_;
    app.assetsDir = savedAssets_;
    // StartUp leaves Instance pointing at text_, which dies with the fixture. The comparison
    // leaves an Instance set to some other object alone.
    if (TextManager::Instance == &text_) TextManager::Instance = nullptr;
    fs::remove_all(dir_);
  }

  // An assets directory holding only the given English file (or none).
  void UseAssetsWithEnglish(const std::optional<std::string>& content) {
    fs::path assets = dir_ / "assets";
    fs::create_directories(assets / "Text");
    // With no content the Text directory exists but stays empty. The temporary stream closes at
    // the end of the statement, so the words are on disk before a test loads them.
    if (content) std::ofstream(assets / "Text" / "English.json") << *content;
    ww::App::Get().assetsDir = assets.string();
  }

  // When the file cannot be read, the default document comes back, so callers check is_object
  // before using it.
  static ww::Json ReadLanguageFile(const std::string& name) {
    std::string text;
    ww::Json doc;
    if (ww::ReadResource("Text/" + name + ".json", text)) ww::ParseJson(text, doc);
    return doc;
  }

  TextManager text_;
  fs::path dir_;
  std::string settingsPath_;
  std::unique_ptr<ww::SettingsStore> settings_;

 private:
  ww::SettingsStore* savedSettings_ = nullptr;
  std::string savedDevice_;
  std::string savedAssets_;
};

TEST_F(TextManagerTest, StartUpChoosesLanguageAndFontAndRemembersIt) {
  struct Case {
    std::optional<int> stored;
    std::string device;
    Language language;
    int font;
  };
  // A stored number that names a language beats the device: 2 gives Japanese on a German device.
  // Without one the device name decides, and Vietnamese, Indonesian and unknown names fall back to
  // English, although a stored 10 does select Vietnamese. The last column is an index into fonts.
  const Case cases[] = {
      {std::nullopt, "German", Language::German, 0},
      {std::nullopt, "Vietnamese", Language::English, 0},
      {std::nullopt, "Indonesian", Language::English, 0},
      {std::nullopt, "Klingon", Language::English, 0},
      {2, "German", Language::Japanese, 2},
      {std::nullopt, "Korean", Language::Korean, 0},
      {std::nullopt, "ChineseSimplified", Language::ChineseSimplified, 3},
      {std::nullopt, "ChineseTraditional", Language::ChineseTraditional, 4},
      {std::nullopt, "Russian", Language::Russian, 5},
      {10, "English", Language::Vietnamese, 0},
      {-1, "French", Language::French, 0},
      // A stored value that names no language follows the device instead.
      {57, "Spanish", Language::Spanish, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device + " stored " + (c.stored ? std::to_string(*c.stored) : "none"));
    // StartUp saves its choice, so without this the language of the previous case would win over
    // the next device name.
    settings_->DeleteAll();
    if (c.stored) settings_->SetInt("language", *c.stored);
    ww::App::Get().deviceLanguage = c.device;
    std::optional<bool> told;
    // Starting empty tells a callback that never ran from one that reported false. The lambda
    // refers to this round's local, so it is set anew before each StartUp.
    text_.onLanguageLoaded = [&](bool korean) { told = korean; };

    text_.StartUp();

    EXPECT_EQ(text_.m_language, c.language);
    EXPECT_EQ(text_.m_font, text_.fonts[size_t(c.font)]);
    EXPECT_EQ(TextManager::Instance, &text_);
    bool korean = c.language == Language::Korean;
    EXPECT_EQ(text_.isKorean, korean);
    EXPECT_EQ(told, std::optional<bool>(korean));
    // Written through to the file at once, not only kept in memory.
    EXPECT_EQ(ww::SettingsStore(settingsPath_).GetInt("language", -99), int(c.language));
    EXPECT_FALSE(text_.GetOther(1).empty()) << "the language file was not loaded";
  }
}

TEST_F(TextManagerTest, ChapterNamesSkipTheScreenTitle) {
  text_.LoadText(Language::English);
  // Entry 0 of the section is the screen title, so chapter 0 reads entry 1.
  EXPECT_EQ(text_.GetChapterName(0), text_.Get("chapter", 1));
  EXPECT_NE(text_.GetChapterName(0), text_.Get("chapter", 0));
  // A plain shift by one would turn -1 into entry 0 and return the title, so negative chapters
  // need their own rejection.
  EXPECT_EQ(text_.GetChapterName(-1), "");
}

TEST_F(TextManagerTest, MissingWordsAreEmpty) {
  // One file covers the bad shapes: an entry that is a number, a section that is a string, and a
  // shop section that is absent.
  UseAssetsWithEnglish(R"({"other": ["Hello", 5], "chapter": "not a list"})");
  text_.LoadText(Language::English);
  EXPECT_EQ(text_.GetOther(0), "Hello");
  EXPECT_EQ(text_.GetOther(1), "");  // not a string
  EXPECT_EQ(text_.GetOther(2), "");  // past the end
  EXPECT_EQ(text_.GetOther(-1), "");
  EXPECT_EQ(text_.GetShop(0), "");  // no such section
  EXPECT_EQ(text_.GetChapterName(0), "");
  // A failed lookup is an ordinary answer and must not log, unlike a file that fails to load.
  EXPECT_TRUE(ww::Log::Captured().empty());
}

TEST_F(TextManagerTest, UnreadableFileLeavesNoWordsAndOneErrorLine) {
  struct Case {
    const char* what;
    std::optional<std::string> content;
  };
  const Case cases[] = {
      {"missing", std::nullopt},
      {"broken", std::string(R"({"other": ["Hello")")},
      {"not an object", std::string(R"(["Hello"])")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    text_.LoadText(Language::Korean);  // real words first: none of them may survive
    ASSERT_FALSE(text_.GetOther(1).empty());
    UseAssetsWithEnglish(c.content);
    // Cleared right before the load under test, so the count of one below cannot include lines
    // from the Korean load.
    ww::Log::ClearCaptured();

    text_.LoadText(Language::English);

    EXPECT_EQ(ww::Log::Captured().size(), 1u);
    // The switch of language takes effect even though its file failed, and the Korean flag follows
    // it.
    EXPECT_EQ(text_.m_language, Language::English);
    EXPECT_FALSE(text_.isKorean);
    EXPECT_EQ(text_.GetOther(1), "");
    EXPECT_EQ(text_.GetCat(0), "");
    // The next round loads Korean from the real assets again. Removing the directory keeps one
    // case's English file from being found by another.
    ww::App::Get().assetsDir = ww::AssetsDir();
    fs::remove_all(dir_ / "assets");
  }
}

TEST_F(TextManagerTest, SetStringGivesTheLabelTheLanguageFont) {
  text_.LoadText(Language::Japanese);
  ww::Text label;
  text_.SetString(&label, text_.GetShop(0));
  EXPECT_FALSE(label.text.empty());
  EXPECT_EQ(label.text, text_.GetShop(0));
  // LoadText alone must select the font, as StartUp is not called here. Japanese uses entry 2.
  EXPECT_EQ(label.font, text_.fonts[2]);
  // A null label has to be tolerated; the test passes if this call returns.
  text_.SetString(nullptr, "ignored");
}

TEST_F(TextManagerTest, DefaultFontsUseTheKoreanFaceWhereNoOtherFits) {
  auto fonts = TextManager::DefaultFonts("/fonts");
  ASSERT_EQ(fonts.size(), 6u);
  // The number selects a face inside the one font collection file, and face 1 is the Korean one.
  EXPECT_EQ(fonts[0], (ww::FontRef{"/fonts/NotoSansCJK-Bold.ttc", 1}));
  EXPECT_EQ(fonts[2].face, 0);  // Japanese
  EXPECT_EQ(fonts[3].face, 2);  // Simplified Chinese
  EXPECT_EQ(fonts[4].face, 3);  // Traditional Chinese
  EXPECT_EQ(fonts[5].face, 1);  // Russian: the Korean face has Cyrillic
}

// Every language file has the sections and lengths of the English one and no empty
// words, so a screen never shows a blank label in one language only.
TEST_F(TextManagerTest, LanguageFilesMatchEnglish) {
  ww::Json english = ReadLanguageFile("English");
  ASSERT_TRUE(english.is_object());
  ASSERT_FALSE(english.empty());
  for (int v = 0; v < kLanguageCount; ++v) {
    std::string name(LanguageName(static_cast<Language>(v)));
    SCOPED_TRACE(name);
    ww::Json doc = ReadLanguageFile(name);
    ASSERT_TRUE(doc.is_object());
    std::vector<std::string> sections, englishSections;
    for (const auto& [key, value] : doc.items()) sections.push_back(key);
    for (const auto& [key, value] : english.items()) englishSections.push_back(key);
    // Comparing whole name lists catches a missing section as well as an extra one.
    EXPECT_EQ(sections, englishSections);
    for (const auto& [key, value] : english.items()) {
      SCOPED_TRACE(key);
      // The comparison above has already reported a missing section, so the loop moves on to check
      // the others.
      if (!doc.contains(key)) continue;
      const ww::Json& section = doc[key];
      ASSERT_TRUE(section.is_array());
      EXPECT_EQ(section.size(), value.size());
      for (size_t i = 0; i < section.size(); ++i)
        EXPECT_TRUE(section[i].is_string() && !section[i].get<std::string>().empty()) << "entry " << i;
    }
  }
}

TEST(LanguageNames, RoundTripAndRejectUnknown) {
  for (int v = 0; v < kLanguageCount; ++v) {
    auto language = static_cast<Language>(v);
    EXPECT_EQ(LanguageFromName(LanguageName(language)), language);
  }
  // None has no name and the empty name gives no language, so None stays outside the round trip.
  EXPECT_EQ(LanguageName(Language::None), "");
  EXPECT_EQ(LanguageFromName(""), std::nullopt);
  EXPECT_EQ(LanguageFromInt(-1), std::nullopt);
  EXPECT_EQ(LanguageFromInt(kLanguageCount), std::nullopt);
  EXPECT_EQ(LanguageName(Language::German), "German");
  // The number itself is saved in the settings, so renumbering the languages would turn a player's
  // stored choice into another language.
  EXPECT_EQ(int(Language::Indonesian), 11);
}

}  // namespace
