#include "cats/TutorialPanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/LineBreak.h"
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

}  // namespace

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
  panelui::SayWrapped(descText, Word(kInfoDesc[page]));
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
  panelui::SayWrapped(descText, Word(page + kFirstBossDesc));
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
