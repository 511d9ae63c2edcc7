// Paragraphs broken into lines by the Unicode line-breaking rules: where each language
// allows a break, never a closing mark at a line's start or an opening one at its end,
// no letter lost, and a label's words filling its box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/TextManager.h"
#include "platform/Json.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/UI.h"
#include "platform/Utf8.h"
#include "ui/LineBreak.h"

namespace {

using panelui::WrapToWidth;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::u32string Letters(const std::string& s) {
  std::u32string out;
  for (size_t pos = 0; pos < s.size();) {
    char32_t cp = 0;
    ww::Utf8::NextCodePoint(s, pos, cp);
    out += cp;
  }
  return out;
}

// The words without the spaces and breaks between them.
std::string Squeezed(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\n') out += c;
  return out;
}

const std::u32string kClosing = U"。、，．！？」』）】〉》〕・ーぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.;:)]}%";
const std::u32string kOpening = U"「『（【〈《〔([{";

// Every paragraph of the language files that the game wraps, at a narrow and a wide box:
// no line starts with a mark that belongs to the word before it or ends with one that
// opens the word after it, lines stay within the width unless one word is wider, and
// nothing is lost.
TEST(LineBreak, EveryWrappedParagraphBreaksWhereItsReadersExpect) {
  const struct {
    const char* file;
    Language language;
  } languages[] = {
      {"English", Language::English},
      {"Japanese", Language::Japanese},
      {"ChineseSimplified", Language::ChineseSimplified},
      {"ChineseTraditional", Language::ChineseTraditional},
      {"Korean", Language::Korean},
      {"German", Language::German},
      {"Russian", Language::Russian},
      {"Vietnamese", Language::Vietnamese},
      {"French", Language::French},
  };
  const struct {
    const char* section;
    std::vector<int> entries;
  } paragraphs[] = {{"tutorial", {3, 5, 7, 8, 9, 10, 11, 12, 13}},
                    {"catdesc2", {0, 1, 2, 3, 4, 5, 6}},
                    {"other", {18}},
                    {"shop", {10, 12}},
                    {"setting", {2}}};
  for (const auto& lang : languages) {
    std::ifstream in(ww::AssetsDir() + "/Text/" + lang.file + ".json");
    ASSERT_TRUE(in) << lang.file;
    ww::Json doc = ww::Json::parse(in);
    for (const auto& para : paragraphs) {
      for (int entry : para.entries) {
        const std::string text = doc[para.section][size_t(entry)].get<std::string>();
        for (float ems : {9.f, 16.f}) {
          const std::string wrapped = WrapToWidth(text, 10, ems * 10, lang.language);
          const std::string where = std::string(lang.file) + " " + para.section + "[" + std::to_string(entry) +
                                    "] at " + std::to_string(int(ems)) + " ems:\n" + wrapped;
          EXPECT_EQ(Squeezed(wrapped), Squeezed(text)) << where;
          const std::vector<std::string> lines = Lines(wrapped);
          if (ems == 9.f && Letters(text).size() > 30) { EXPECT_GE(lines.size(), 2u) << where; }
          for (const std::string& line : lines) {
            ASSERT_FALSE(line.empty()) << where;
            EXPECT_NE(line.front(), ' ') << where;
            EXPECT_NE(line.back(), ' ') << where;
            const std::u32string l = Letters(line);
            EXPECT_EQ(kClosing.find(l.front()), std::u32string::npos) << where;
            EXPECT_EQ(kOpening.find(l.back()), std::u32string::npos) << where;
            if (line.find(' ') != std::string::npos || lang.language == Language::Japanese ||
                lang.language == Language::ChineseSimplified || lang.language == Language::ChineseTraditional) {
              EXPECT_LE(panelui::LineEms(line), ems + 0.01f) << where;
            }
          }
        }
      }
    }
  }
}

TEST(LineBreak, BreaksFallWhereTheRulesPutThem) {
  const struct {
    Language language;
    const char* text;
    float ems;
    const char* expected;
  } cases[] = {
      // The exclamation mark that ended up alone takes the letter before it along.
      {Language::Japanese, "すばやく強く攻めよう！", 10, "すばやく強く攻めよ\nう！"},
      // Small kana and the long mark stay with the letter before them.
      {Language::Japanese, "ダメージを与える", 2, "ダ\nメー\nジを\n与え\nる"},
      // An opening bracket goes down with the word it opens.
      {Language::Japanese, "ネコを「合成」しよう", 4, "ネコを\n「合成」\nしよう"},
      {Language::ChineseSimplified, "快速猛攻吧！", 5, "快速猛攻\n吧！"},
      // Latin scripts break at spaces; a word wider than the line is cut.
      {Language::English, "Hit it hard and fast!", 6, "Hit it hard\nand fast!"},
      {Language::English, "Supercalifragilistic", 5, "Supercalif\nragilistic"},
      // Korean keeps its words whole.
      {Language::Korean, "보스를 빨리 쓰러뜨리자", 7, "보스를 빨리\n쓰러뜨리자"},
      // Breaks already in the text stay, blank lines too.
      {Language::English, "One\n\nTwo", 40, "One\n\nTwo"},
      {Language::English, "", 10, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapToWidth(c.text, 10, c.ems * 10, c.language), c.expected) << c.text;
}

TEST(LineBreak, ALabelsWordsFillItsBoxAtTheLargestSizeThatFits) {
  ww::Scene scene;
  auto* label = scene.CreateObject("label")->AddComponent<ww::Text>();
  label->size = {400, 130};
  label->fontSize = 40;
  label->bestFit = true;
  label->minFontSize = 16;
  const std::string text = "Collect cat cards from boxes and the shop, then level them up in the Cats menu.";

  panelui::SayWrapped(label, text);
  EXPECT_EQ(Squeezed(label->text), Squeezed(text));
  // At 40 the words need seven lines, far taller than the box; at 28 three lines of about
  // fourteen ems fit its 130 units, and at 30 the third line would not.
  EXPECT_EQ(Lines(label->text).size(), 3u) << label->text;
  EXPECT_EQ(label->text, panelui::BalancedWrap(text, 28, 400, Language::English));

  label->bestFit = false;  // a label that does not shrink keeps its size
  panelui::SayWrapped(label, text);
  EXPECT_EQ(label->text, panelui::BalancedWrap(text, 40, 400, Language::English));
}

// Greedy lines leave "よ。" alone under a full line; balanced ones share the words out.
TEST(LineBreak, BalancedLinesLeaveNoWordHangingAlone) {
  const std::string text = "氷の攻撃で敵を少しのあいだカチコチに凍らせるよ。";
  EXPECT_EQ(Lines(WrapToWidth(text, 10, 223, Language::Japanese)).back(), "よ。");
  const std::vector<std::string> lines = Lines(panelui::BalancedWrap(text, 10, 223, Language::Japanese));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_LE(std::abs(int(Letters(lines[0]).size()) - int(Letters(lines[1]).size())), 2) << lines[0] << "\n" << lines[1];
  EXPECT_EQ(panelui::BalancedWrap("Short", 10, 223, Language::English), "Short");
}

}  // namespace
