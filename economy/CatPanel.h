#pragma once
// The cat collection: the 24 cat cards in a strip that scrolls sideways, one page per
// element with a tab button each, the squad's frames on its members' tiles, and the star,
// diamond and level-up point counters. Tapping a tile opens the card's detail.
#include <vector>

#include "platform/Routine.h"
#include "platform/UI.h"
#include "ui/Screen.h"

class CardDescPanel;
class CardPanel;

namespace ww {
class ScrollRect;
}

class CatPanel : public Screen {
 public:
  CatPanel() { backKeyOrder = kCatCollection; }

  ww::Text* starText = nullptr;
  ww::Text* diaText = nullptr;
  ww::Text* titleText = nullptr;
  ww::Text* levelupText = nullptr;  // level-up points
  std::vector<ww::Text*> catNameTexts;
  CardDescPanel* descPanel = nullptr;
  std::vector<ww::Image*> focusImages;  // the squad's frames, up to four
  std::vector<CardPanel*> cardPanels;   // "CatPanel.cardPanels[<card>]"
  std::vector<ww::Image*> btnList;      // element tabs, "CatPanel.btnList[<element>]"
  std::vector<ww::Text*> newTexts;      // new-card badges by MyInfo.newCnt entry (0 unused)
  ww::Button* starBtn = nullptr;        // "CatPanel.starBtn"
  ww::Button* diaBtn = nullptr;         // "CatPanel.diaBtn"
  ww::Button* xBtn = nullptr;           // "CatPanel.xBtn"
  ww::GameObject* content = nullptr;    // the scrolling strip
  ww::ScrollRect* scroll = nullptr;
  ww::GameObject* levelupPointPos = nullptr;  // where level-up points fly to
  ww::GameObject* lock201 = nullptr;          // covers over the electric and dark pages
  ww::GameObject* lock301 = nullptr;
  std::vector<ww::Text*> text201, text301;
  ww::Color tabColor = ww::Color::White(), tabGreyColor{0.62f, 0.6f, 0.66f, 1};
  int page = 0;  // the page shown
  int tab = 0;   // the tab button selected

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void xBtnClick();
  void ShowCardDescPanel(int id);
  void ContentXMove(int id);
  void SetBtnColorSet(int id);
  void StarBtnClick();
  void DiaBtnClick();
  void IncreaseMoney(int id);
  void SetText();
  void SetNewText();
  void SetOutLine();
  void ContentXCheck();  // page, title and tab from the strip's position

 protected:
  void DumpFields(ww::Json& out) const override;

 private:
  void SnapToPage();
  void PaintTabs(int id);  // the selected tab white, the others grey
  bool StripRestsOn(int page);
  int shownTitle_ = -1;
};

CatPanel* BuildCatPanel(ww::Scene& scene);
