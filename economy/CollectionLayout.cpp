// The cat collection's layout: counters and close button on top, the page title, the
// element tabs, and the strip of tiles, one page of four per element.
#include "core/Cards.h"
#include "economy/CardPanel.h"
#include "economy/CatPanel.h"
#include "economy/CollectionPages.h"
#include "economy/ScreenParts.h"
#include "platform/Controls.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

namespace {

// The strip is laid out in its own units, a page (1720) to the screen's width.
constexpr float kStripScale = ww::kCanvasWidth / 1720.f;
constexpr float kStripTop = 560, kStripBottom = 1860;

// A dark cover with a padlock over a page that opens later in the first run.
ww::GameObject* MakeCover(ww::Scene& s, ww::GameObject* content, const char* name, float x,
                          std::vector<ww::Text*>& labels) {
  auto* back = panelui::Picture(s, name, content, "", {x, 0}, {1640, 2000});
  back->color = {0.1f, 0.07f, 0.14f, 0.72f};
  back->cornerRadius = 60;
  back->raycastTarget = true;  // its cards cannot be opened yet
  panelui::Picture(s, "lock", back->gameObject, "sprites/section_lock.svg", {0, -120}, {840, 600});
  ww::Text* t = panelui::Label(s, "text", back->gameObject, {0, 330}, {1500, 160}, 96);
  labels.push_back(t);
  back->gameObject->SetActive(false);
  return back->gameObject;
}

}  // namespace

CatPanel* BuildCatPanel(ww::Scene& s) {
  screenparts::ScreenTop top = screenparts::MakeScreenTop(s, "CatPanel", 300);
  ww::GameObject* o = top.object;
  auto* p = o->AddComponent<CatPanel>();
  p->starText = top.counters.stars;
  p->diaText = top.counters.diamonds;
  p->levelupText = top.counters.points;
  p->starBtn = top.counters.starBtn;
  p->diaBtn = top.counters.diaBtn;
  p->levelupPointPos = top.counters.pointIcon;
  p->titleText = top.title;
  p->xBtn = top.xBtn;

  // One tab per element, each with a badge for the cards not seen yet.
  p->newTexts.assign(7, nullptr);
  for (int e = 0; e < kElementCount; ++e) {
    float x = 540 + (float(e) - 2.5f) * 172;
    ww::Button* btn = panelui::ListButton(s, o, "CatPanel", "btnList", e, "sprites/tab_" + std::to_string(e) + ".svg",
                                          {x - 540, 465 - 960}, {160, 150});
    auto* tab = btn->gameObject->GetComponent<ww::Image>();
    p->btnList.push_back(tab);
    p->newTexts[size_t(e + 1)] = screenparts::Badge(s, tab->gameObject, {52, -62});
  }

  // The strip: a view that takes the drags and clips, a holder at the strip's scale, and
  // the content that moves.
  float viewH = kStripBottom - kStripTop;
  auto* view = panelui::Picture(s, "strip", o, "", {0, (kStripTop + kStripBottom) / 2 - ww::kCanvasHeight / 2},
                                {ww::kCanvasWidth, viewH});
  view->color = {1, 1, 1, 0};
  view->raycastTarget = true;
  view->gameObject->AddComponent<ww::RectMask>();
  auto* holder = s.CreateObject("holder", view->gameObject);
  holder->transform.SetLocalScale({kStripScale, kStripScale, 1});
  p->content = s.CreateObject("content", holder);
  p->scroll = view->gameObject->AddComponent<ww::ScrollRect>();
  p->scroll->content = p->content;
  p->scroll->horizontal = true;
  p->scroll->vertical = false;
  p->scroll->minPosition = {TabX(kElementCount - 1), 0};
  p->scroll->maxPosition = {0, 0};

  for (int id = 0; id < kCatCardCount; ++id) {
    float pageX = -TabX(id / kRarityCount);
    int r = id % kRarityCount;
    float x = pageX + (r % 2 == 0 ? -380.f : 380.f), y = r < 2 ? -500.f : 500.f;
    // Scaled down a little: room for the name under the card.
    CardPanel* tile = BuildCardTile(s, p->content, "CatPanel", id, id, {x, y}, 0.88f);
    p->cardPanels.push_back(tile);
    p->catNameTexts.push_back(panelui::Label(s, "nameText", tile->gameObject, {0, 505}, {700, 90}, 64));
  }
  p->lock201 = MakeCover(s, p->content, "lock201", -TabX(4), p->text201);
  p->lock301 = MakeCover(s, p->content, "lock301", -TabX(5), p->text301);
  // The squad's frames, placed on their tiles when shown.
  for (int i = 0; i < 4; ++i) {
    auto* frame = panelui::Picture(s, "focusImage", p->content, "sprites/card_focus.svg", {0, 0}, {730, 940});
    frame->gameObject->SetActive(false);
    p->focusImages.push_back(frame);
  }
  return p;
}
