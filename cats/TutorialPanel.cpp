#include "cats/TutorialPanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Utf8.h"
#include "ui/PanelLayout.h"

namespace {

// The words of the three info pages: title and description in the language file's
// tutorial section.
constexpr int kInfoTitle[] = {1, 4, 6};
constexpr int kInfoDesc[] = {3, 5, 7};
constexpr int kInfoPages = 3;
constexpr int kBossPages = 6;
constexpr int kBossTitle = 2;
constexpr int kFirstBossDesc = 8;

constexpr ww::Vec2 kFrameSize{860, 1040};
constexpr float kDescFont = 44;
constexpr float kDescWidth = 720;  // canvas units the description may fill per line

std::string Word(int index) { return TextManager::Instance ? TextManager::Instance->GetTutorial(index) : ""; }

void SetLabel(ww::Text* label, const std::string& text) {
  if (!label) return;
  if (TextManager::Instance)
    TextManager::Instance->SetString(label, text);
  else
    label->text = text;
}

void Show(ww::Image* image, bool shown) {
  if (image) image->gameObject->SetActive(shown);
}

bool IsWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6);
}

}  // namespace

// Labels draw one line per line of text, so a description is broken into lines that fit
// the frame: at spaces where the language has them, anywhere between wide (CJK) letters.
// Widths are estimated from the font size, which is close enough for a centred paragraph.
std::string WrapToWidth(const std::string& text, float fontSize, float width) {
  const float maxEm = width / fontSize;
  std::string out, line, word;
  float lineEm = 0, wordEm = 0;
  auto flushWord = [&] {
    if (word.empty()) return;
    if (!line.empty() && lineEm + wordEm > maxEm) {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out += line + "\n";
      line.clear();
      lineEm = 0;
    }
    line += word;
    lineEm += wordEm;
    word.clear();
    wordEm = 0;
  };
  size_t pos = 0;
  char32_t cp = 0;
  while (pos < text.size()) {
    size_t at = pos;
    ww::Utf8::NextCodePoint(text, pos, cp);
    std::string ch = text.substr(at, pos - at);
    if (cp == '\n') {
      flushWord();
      out += line + "\n";
      line.clear();
      lineEm = 0;
    } else if (cp == ' ') {
      flushWord();
      if (!line.empty()) {
        line += ' ';
        lineEm += 0.3f;
      }
    } else if (IsWide(cp) && !(cp >= 0xAC00 && cp <= 0xD7A3)) {
      // Chinese and Japanese break between any two letters; Hangul words keep their spaces.
      flushWord();
      word = ch;
      wordEm = 1.f;
      flushWord();
    } else {
      word += ch;
      wordEm += IsWide(cp) ? 1.f : (cp >= 'A' && cp <= 'Z') ? 0.66f : 0.55f;
    }
  }
  flushWord();
  return out + line;
}

void TutorialPanel::Awake() {
  Panel::Awake();
  if (okBtn) okBtn->onClick = [this] { Close(); };
}

void TutorialPanel::OnEnable() {
  Panel::OnEnable();
  if (TextManager::Instance) SetLabel(okText, TextManager::Instance->GetShop(0));
}

void TutorialPanel::SetInfo(int page) {
  if (page < 0 || page >= kInfoPages) {
    ww::Log::Error("tutorial panel: no info page " + std::to_string(page));
    return;
  }
  id = page;
  SetLabel(titleText, Word(kInfoTitle[page]));
  SetLabel(descText, WrapToWidth(Word(kInfoDesc[page]), kDescFont, kDescWidth));
  if (itemImage && size_t(page) < tutorialDatas.size()) itemImage->sprite = tutorialDatas[size_t(page)].sprite;
  Show(itemImage, true);
  Show(bossFillImage, false);
  Show(bossImage, false);
  gameObject->SetActive(true);
}

void TutorialPanel::SetBoss(int page) {
  if (page < 0 || page >= kBossPages) {
    ww::Log::Error("tutorial panel: no boss page " + std::to_string(page));
    return;
  }
  id = page;
  SetLabel(titleText, Word(kBossTitle));
  SetLabel(descText, WrapToWidth(Word(page + kFirstBossDesc), kDescFont, kDescWidth));
  if (size_t(page) < bossDatas.size()) {
    if (bossImage) bossImage->sprite = bossDatas[size_t(page)].bossSprite;
    if (bossFillImage) bossFillImage->sprite = bossDatas[size_t(page)].bossFillSprite;
  }
  Show(bossFillImage, true);
  Show(bossImage, true);
  Show(itemImage, false);
  gameObject->SetActive(true);
}

TutorialPanel* BuildTutorialPanel(ww::Scene& s) {
  panelui::Dialog<TutorialPanel> d(s, kFrameSize, 680);
  TutorialPanel* p = d.panel;
  ww::GameObject* o = d.object();
  p->titleText = d.title();

  // The picture stage: a page's picture, or a boss in front of its element's glow.
  const ww::Vec2 picturePos{0, -180};
  p->bossFillImage = panelui::Picture(s, "bossFillImage", o, "", picturePos, {460, 460});
  p->bossImage = panelui::Picture(s, "bossImage", o, "", picturePos, {340, 340});
  p->itemImage = panelui::Picture(s, "itemImage", o, "", picturePos, {360, 360});

  // Dark words on the frame's light card, as on the other dialogs' bodies.
  p->descText = panelui::InkLabel(s, "descText", o, {0, 170}, {kDescWidth, 260}, kDescFont);
  p->okBtn = panelui::WideButton(s, o, d.name, "okBtn", {0, 400}, &p->okText);

  // Page 0 tells of elemental enemies, page 1 of levelling cards up, page 2 of merging.
  p->tutorialDatas = {{"sprites/enemy_2.svg"}, {"sprites/item_24.svg"}, {"sprites/item_29.svg"}};
  // One boss per element, fire first, each in front of its element's burst.
  static const char* kEffects[] = {"fireEffect", "poisonEffect", "iceEffect",
                                   "windEffect", "lightEffect",  "darkEffect"};
  for (int i = 0; i < kBossPages; ++i)
    p->bossDatas.push_back(
        {std::string("sprites/") + kEffects[i] + ".svg", "sprites/boss_" + std::to_string(i + 1) + ".svg"});
  return p;
}
