/*
 * Loads one language's texts and hands out strings and the matching font. StartUp picks the stored
 * language or falls back to the device's, and LoadText then sets the language, the font, the
 * parsed JSON in m_node and the Korean flag together. Get and SetString only read that state, so
 * before a load they work with an empty object and a default font. Each failure on the way ends in
 * a logged message or an empty string, so callers need no error handling.
 */
#include "core/TextManager.h"

#include <array>
#include <climits>
#include <cstdlib>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace {

// Indexed by the enum's int value, so the order must match Language exactly: value 3 gives
// "ChineseSimplified" and so the file Text/ChineseSimplified.json.
constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "English", "Korean",     "Japanese", "ChineseSimplified", "ChineseTraditional", "French",
    "German",  "Portuguese", "Russian",  "Spanish",           "Vietnamese",         "Indonesian",
};

constexpr const char* kLanguageKey = "language";

// Face indices inside the Noto CJK collection.
constexpr int kFaceJapanese = 0;
constexpr int kFaceKorean = 1;
constexpr int kFaceSimplified = 2;
constexpr int kFaceTraditional = 3;

}  // namespace

std::string_view LanguageName(Language language) {
  int v = static_cast<int>(language);
  if (v < 0 || v >= kLanguageCount) return {};
  return kLanguageNames[size_t(v)];
}

// The match is exact, including case; "None" has no entry and gives nullopt.
std::optional<Language> LanguageFromName(std::string_view name) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguageNames[size_t(i)] == name) return static_cast<Language>(i);
  return std::nullopt;
}

std::optional<Language> LanguageFromInt(int value) {
  if (value < 0 || value >= kLanguageCount) return std::nullopt;
  return static_cast<Language>(value);
}

// A name outside the table gives English, and so do the two languages listed in the switch; the
// rest map to themselves.
Language LanguageForDevice(std::string_view deviceLanguage) {
  auto language = LanguageFromName(deviceLanguage);
  if (!language) return Language::English;
  switch (*language) {
    case Language::Vietnamese:
    case Language::Indonesian: return Language::English;
    default: return *language;
  }
}

TextManager* TextManager::Instance = nullptr;

std::string TextManager::DefaultFontDir() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("WW_FONT_DIR"); env && *env) return env;
  return "/usr/share/fonts/opentype/noto";
}

std::vector<ww::FontRef> TextManager::DefaultFonts(const std::string& fontDir) {
  const std::string cjk = fontDir + "/NotoSansCJK-Bold.ttc";
  // The Korean face also carries Latin, its accents and Cyrillic, so it serves every
  // language that has no face of its own; entry 1 is kept only to hold the numbering.
  return {
      {cjk, kFaceKorean},       // 0
      {cjk, kFaceKorean},       // 1
      {cjk, kFaceJapanese},     // 2
      {cjk, kFaceSimplified},   // 3
      {cjk, kFaceTraditional},  // 4
      {cjk, kFaceKorean},       // 5
  };
}

// These numbers are positions in DefaultFonts' list; reordering one without the other gives labels
// the wrong face.
int TextManager::FontIndex(Language language) {
  switch (language) {
    case Language::Japanese: return 2;
    case Language::ChineseSimplified: return 3;
    case Language::ChineseTraditional: return 4;
    case Language::Russian: return 5;
    default: return 0;
  }
}

void TextManager::Awake() { Instance = this; }

void TextManager::Start() {
  // m_language leaves None only through LoadText, so an earlier StartUp makes this a no-op.
  if (m_language == Language::None) StartUp();
}

void TextManager::OnDestroy() {
  // Clears the pointer only if it is still this object's, so a manager that has since taken over
  // stays reachable.
  if (Instance == this) Instance = nullptr;
}

void TextManager::StartUp() {
  // Set here as well because StartUp may be called before Awake has run.
  Instance = this;
  ww::App& app = ww::App::Get();
  int stored = app.settings ? app.settings->GetInt(kLanguageKey, -1) : -1;
  // A value that names no language (a damaged or foreign settings file) is treated as no
  // choice at all rather than loading a file that cannot exist.
  auto chosen = LanguageFromInt(stored);
  if (!chosen && stored != -1)
    ww::Log::Error("Stored language " + std::to_string(stored) + " is unknown; following the device.");
  LoadText(chosen ? *chosen : LanguageForDevice(app.deviceLanguage));
}

// The choice is saved before the file is read, so it is kept even when the file turns out to be
// missing.
void TextManager::LoadText(Language language) {
  if (!LanguageFromInt(static_cast<int>(language))) {
    ww::Log::Error("Unknown language " + std::to_string(static_cast<int>(language)) + "; loading English.");
    language = Language::English;
  }

  m_language = language;
  if (ww::SettingsStore* settings = ww::App::Get().settings) {
    settings->SetInt(kLanguageKey, static_cast<int>(language));
    settings->Flush();
  }

  // A short list (a scene that configures fewer fonts) falls back to its first entry.
  size_t index = size_t(FontIndex(language));
  // With three fonts configured, Russian's index 5 is out of range and takes fonts[0]; with none,
  // the font is an empty reference.
  if (index < fonts.size())
    m_font = fonts[index];
  else if (!fonts.empty())
    m_font = fonts[0];
  else
    m_font = ww::FontRef{};

  // A missing or broken file leaves no words rather than stale ones from the last language.
  m_node = ww::Json::object();
  const std::string path = "Text/" + std::string(LanguageName(language)) + ".json";
  std::string text, error;
  ww::Json parsed;
  if (!ww::ReadResource(path, text)) {
    ww::Log::Error("Language file " + path + " not found; texts are empty.");
  } else if (!ww::ParseJson(text, parsed, &error)) {
    ww::Log::Error("Language file " + path + " is not valid JSON (" + error + "); texts are empty.");
  } else if (!parsed.is_object()) {
    ww::Log::Error("Language file " + path + " does not hold a JSON object; texts are empty.");
  } else {
    // Only a parsed object gets this far, so m_node stays an object whatever the file held.
    m_node = std::move(parsed);
  }

  isKorean = language == Language::Korean;
  // Called last, so a listener that asks for words or sets labels already gets the new language.
  if (onLanguageLoaded) onLanguageLoaded(isKorean);
}

// Labels set earlier keep their old words and font after a language switch until they are passed
// through here again.
void TextManager::SetString(ww::Text* label, const std::string& text) const {
  if (!label) return;
  label->text = text;
  label->font = m_font;
}

std::string TextManager::Get(std::string_view section, int index) const {
  if (index < 0 || !m_node.is_object()) return {};
  auto it = m_node.find(section);
  if (it == m_node.end() || !it->is_array() || size_t(index) >= it->size()) return {};
  const ww::Json& entry = (*it)[size_t(index)];
  return entry.is_string() ? entry.get<std::string>() : std::string{};
}

std::string TextManager::GetChapterName(int id) const {
  // INT_MAX is refused because id + 1 would overflow, and a negative id because -1 would otherwise
  // return entry 0, the screen's title.
  if (id < 0 || id == INT_MAX) return {};
  return Get("chapter", id + 1);
}
