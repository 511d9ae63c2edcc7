#pragma once
// Every word on screen comes from one language file, "Text/<Language>.json": an object of
// sections, each an array of strings looked up by index. TextManager loads the file the
// player chose (or the device's language), answers lookups, and gives labels the font that
// can draw the language.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "platform/Object.h"
#include "platform/UI.h"

// Stored as an int in the settings store; the value names are also the file names.
enum class Language {
  None = -1,
  English,
  Korean,
  Japanese,
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Portuguese,
  Russian,
  Spanish,
  Vietnamese,
  Indonesian,
};

constexpr int kLanguageCount = 12;

// "English", "Korean", ...; empty for None or a value outside the list.
std::string_view LanguageName(Language language);
// The language of that value name, or nullopt.
std::optional<Language> LanguageFromName(std::string_view name);
// The language an int stands for, or nullopt (None and unknown values included).
std::optional<Language> LanguageFromInt(int value);
// The language the game starts in for a device language name. Only the languages a
// player is likely to have set on the phone follow it; Vietnamese and Indonesian players
// reach their files by choosing them in the settings.
Language LanguageForDevice(std::string_view deviceLanguage);

class TextManager : public ww::Behaviour {
 public:
  static TextManager* Instance;

  Language m_language = Language::None;
  ww::FontRef m_font;
  // Scene configuration, by entry: 0 Latin, Hangul and most scripts; 1 unused; 2 Japanese;
  // 3 Simplified Chinese; 4 Traditional Chinese; 5 Russian.
  std::vector<ww::FontRef> fonts = DefaultFonts();
  ww::Json m_node = ww::Json::object();

  // Told after every load whether the language is Korean: the fight-boss bubble has its
  // own picture with Korean lettering.
  bool isKorean = false;
  std::function<void(bool isKorean)> onLanguageLoaded;

  // The font list built from the Noto CJK collection in `fontDir`.
  static std::vector<ww::FontRef> DefaultFonts(const std::string& fontDir = DefaultFontDir());
  // $WW_FONT_DIR when set, else the system's Noto CJK directory.
  static std::string DefaultFontDir();
  // The fonts entry for a language (Japanese 2, Chinese 3 and 4, Russian 5, others 0).
  static int FontIndex(Language language);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The first-frame step: the stored language, or the device's when none is stored. The
  // controller's creation step already needs words, so the scene may run this earlier;
  // the first-frame step then does nothing.
  void StartUp();
  void LoadText(Language language);

  // Every localized label goes through here, so switching languages switches fonts too.
  void SetString(ww::Text* label, const std::string& text) const;

  // The string at `index` of `section`; "" when the section, the index or a string there
  // is missing.
  std::string Get(std::string_view section, int index) const;

  std::string GetCat(int id) const { return Get("cat", id); }
  std::string GetCatDesc(int id) const { return Get("catdesc", id); }
  std::string GetCatDesc2(int id) const { return Get("catdesc2", id); }
  std::string GetItem(int id) const { return Get("item", id); }
  std::string GetItemDesc(int id) const { return Get("itemdesc", id); }
  std::string GetItemDesc2(int id) const { return Get("itemdesc2", id); }
  std::string GetShop(int id) const { return Get("shop", id); }
  std::string GetUpgrade(int id) const { return Get("upgrade", id); }
  std::string GetTutorial(int id) const { return Get("tutorial", id); }
  std::string GetOther(int id) const { return Get("other", id); }
  std::string GetRarity(int id) const { return Get("rarity", id); }
  // Entry 0 of "chapter" is the chapter screen's title, so chapter n is entry n + 1.
  std::string GetChapterName(int id) const;
  std::string GetShopProduct(int id) const { return Get("shopProduct", id); }
  std::string GetPrice(int id) const { return Get("price", id); }
  std::string GetMap(int id) const { return Get("map", id); }
};
