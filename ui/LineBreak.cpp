#include "ui/LineBreak.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/Utf8.h"

namespace panelui {

namespace {

// A line's height over its font size for the game's Noto faces.
constexpr float kLineHeightEms = 1.45f;

bool IsHangul(char32_t cp) {
  return (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F);
}

// Small kana and the prolonged sound mark (line-break class CJ): Japanese typesetting
// keeps them with the letter before, as the strict form of the rules does.
bool IsSmallKana(char32_t cp) {
  switch (cp) {
    case U'ぁ':
    case U'ぃ':
    case U'ぅ':
    case U'ぇ':
    case U'ぉ':
    case U'っ':
    case U'ゃ':
    case U'ゅ':
    case U'ょ':
    case U'ゎ':
    case U'ゕ':
    case U'ゖ':
    case U'ァ':
    case U'ィ':
    case U'ゥ':
    case U'ェ':
    case U'ォ':
    case U'ッ':
    case U'ャ':
    case U'ュ':
    case U'ョ':
    case U'ヮ':
    case U'ヵ':
    case U'ヶ':
    case U'ー': return true;
    default: return (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF67 && cp <= 0xFF70);
  }
}

bool IsWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float Ems(char32_t cp) {
  if (cp == ' ') return 0.26f;
  if (cp >= 0x0300 && cp <= 0x036F) return 0;  // combining accents (Vietnamese)
  if (IsWide(cp)) return 1;
  if (cp >= 'A' && cp <= 'Z') return 0.64f;
  if (cp >= '0' && cp <= '9') return 0.56f;
  if (cp == 'i' || cp == 'l' || cp == 'j' || cp == 't' || cp == 'f' || cp == 'r') return 0.36f;
  if (cp == 'm' || cp == 'w') return 0.84f;
  if (cp < 0x80 && std::string_view(".,:;!'|()[]-").find(char(cp)) != std::string_view::npos) return 0.3f;
  if (cp >= 0x0410 && cp <= 0x042F) return 0.66f;  // Cyrillic capitals
  return 0.55f;
}

const char* LanguageTag(Language l) {
  switch (l) {
    case Language::Korean: return "ko";
    case Language::Japanese: return "ja";
    case Language::ChineseSimplified:
    case Language::ChineseTraditional: return "zh";
    case Language::French: return "fr";
    case Language::German: return "de";
    case Language::Portuguese: return "pt";
    case Language::Russian: return "ru";
    case Language::Spanish: return "es";
    case Language::Vietnamese: return "vi";
    case Language::Indonesian: return "id";
    default: return "en";
  }
}

struct Letter {
  size_t begin, end;  // bytes of the text
  char32_t cp;
  char brk;  // what may follow it: LINEBREAK_MUSTBREAK, _ALLOWBREAK or _NOBREAK
};

std::vector<Letter> Letters(const std::string& text, Language language) {
  static std::once_flag ready;
  std::call_once(ready, init_linebreak);
  std::vector<char> brks(text.size());
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), LanguageTag(language), brks.data());
  std::vector<Letter> letters;
  for (size_t pos = 0; pos < text.size();) {
    size_t at = pos;
    char32_t cp = 0;
    ww::Utf8::NextCodePoint(text, pos, cp);
    letters.push_back({at, pos, cp, brks[pos - 1]});
  }
  if (language == Language::Japanese || language == Language::ChineseSimplified ||
      language == Language::ChineseTraditional)
    for (size_t i = 0; i + 1 < letters.size(); ++i)
      if (letters[i].brk == LINEBREAK_ALLOWBREAK && IsSmallKana(letters[i + 1].cp)) letters[i].brk = LINEBREAK_NOBREAK;
  // Korean keeps its words whole and breaks at the spaces between them.
  if (language == Language::Korean)
    for (size_t i = 0; i + 1 < letters.size(); ++i)
      if (letters[i].brk == LINEBREAK_ALLOWBREAK && IsHangul(letters[i].cp) && IsHangul(letters[i + 1].cp))
        letters[i].brk = LINEBREAK_NOBREAK;
  return letters;
}

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

}  // namespace

float LineEms(const std::string& line) {
  float ems = 0;
  for (size_t pos = 0; pos < line.size();) {
    char32_t cp = 0;
    ww::Utf8::NextCodePoint(line, pos, cp);
    ems += Ems(cp);
  }
  return ems;
}

std::string WrapToWidth(const std::string& raw, float fontSize, float width, Language language) {
  if (raw.empty() || fontSize <= 0 || width <= 0) return raw;
  const std::string text = ww::Utf8::IsValid(raw) ? raw : ww::Utf8::Sanitize(raw);
  const float maxEms = width / fontSize;
  const std::vector<Letter> letters = Letters(text, language);

  std::string out;
  bool firstLine = true;
  // Letters [from, to) as one line, without the spaces at its ends.
  auto line = [&](size_t from, size_t to) {
    auto blank = [&](size_t k) { return IsSpace(letters[k].cp) || letters[k].cp == '\r'; };
    while (from < to && blank(from)) ++from;
    while (to > from && blank(to - 1)) --to;
    if (!firstLine) out += '\n';
    firstLine = false;
    if (from < to) out.append(text, letters[from].begin, letters[to - 1].end - letters[from].begin);
  };

  const size_t kNone = SIZE_MAX;
  size_t start = 0;        // the first letter of the line being filled
  size_t breakAt = kNone;  // its last letter after which it may end
  float ems = 0, gap = 0;  // its width up to its last letter, and the spaces after that
  for (size_t i = 0; i < letters.size(); ++i) {
    const Letter& l = letters[i];
    if (l.cp == '\n') {
      line(start, i);
      start = i + 1, breakAt = kNone, ems = gap = 0;
      continue;
    }
    const float w = Ems(l.cp);
    if (IsSpace(l.cp)) {
      if (ems > 0) gap += w;
    } else {
      if (ems > 0 && ems + gap + w > maxEms) {
        // Too wide: end the line at its last break, or where it must when it has none
        // (a word longer than the line).
        const size_t cut = breakAt != kNone ? breakAt + 1 : i;
        line(start, cut);
        start = cut;
        breakAt = kNone;
        ems = gap = 0;
        for (size_t k = start; k < i; ++k) {
          if (IsSpace(letters[k].cp)) {
            if (ems > 0) gap += Ems(letters[k].cp);
          } else {
            ems += gap + Ems(letters[k].cp);
            gap = 0;
          }
          if (letters[k].brk == LINEBREAK_ALLOWBREAK) breakAt = k;
        }
      }
      ems += gap + w;
      gap = 0;
    }
    if (l.brk == LINEBREAK_ALLOWBREAK) breakAt = i;
  }
  line(start, letters.size());
  return out;
}

std::string WrapToWidth(const std::string& text, float fontSize, float width) {
  Language l = TextManager::Instance ? TextManager::Instance->m_language : Language::English;
  return WrapToWidth(text, fontSize, width, l);
}

std::string BalancedWrap(const std::string& text, float fontSize, float width, Language language) {
  auto count = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n') + 1; };
  std::string best = WrapToWidth(text, fontSize, width, language);
  const auto lines = count(best);
  if (lines < 2) return best;
  // The narrowest width that still takes no more lines: centred lines of like length read
  // as one paragraph, and a last word never hangs alone under a full line.
  float lo = width / float(lines) * 0.8f, hi = width;
  for (int i = 0; i < 12 && hi - lo > 1; ++i) {
    const float mid = (lo + hi) / 2;
    std::string tried = WrapToWidth(text, fontSize, mid, language);
    if (count(tried) <= lines) {
      hi = mid;
      best = std::move(tried);
    } else {
      lo = mid;
    }
  }
  return best;
}

void SayWrapped(ww::Text* label, const std::string& text) {
  if (!label) return;
  const Language language = TextManager::Instance ? TextManager::Instance->m_language : Language::English;
  const float width = label->size.x - 2 * label->outlineWidth;
  float size = label->fontSize;
  std::string lines = WrapToWidth(text, size, width, language);
  if (label->bestFit) {
    // The largest size whose lines fit the box's height as well as its width.
    const float smallest = std::max(1.f, std::min(label->minFontSize, label->fontSize));
    while (size > smallest) {
      int count = int(std::count(lines.begin(), lines.end(), '\n')) + 1;
      if (float(count) * kLineHeightEms * size <= label->size.y) break;
      size = std::max(smallest, size - 2);
      lines = WrapToWidth(text, size, width, language);
    }
  }
  lines = BalancedWrap(text, size, width, language);
  if (TextManager::Instance)
    TextManager::Instance->SetString(label, lines);
  else
    label->text = lines;
}

}  // namespace panelui
