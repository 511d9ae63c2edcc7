/*
 * Runs the cat collection screen, where the strip's horizontal position decides which page, title
 * and tab are shown. A tab press or a slow glide starts a tween on the strip, and ContentXCheck
 * reads the position on every frame, so the rest follows the movement instead of being set by the
 * press. A page's new-card count in MyInfo is cleared only once the strip rests there, and
 * SetNewText then hides the badge on a later frame. Tapping a tile hands its card to the shared
 * detail panel.
 */
#include "economy/CatPanel.h"

#include <algorithm>
#include <cmath>

#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/CardDescPanel.h"
#include "economy/CardPanel.h"
#include "economy/CollectionPages.h"
#include "economy/ScreenParts.h"
#include "economy/ShopPanel.h"
#include "platform/Controls.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

using screenparts::Play;
using screenparts::Say;

namespace {

constexpr float kTabMoveSeconds = 1;
constexpr float kSnapSeconds = 0.3f;
constexpr float kSnapSpeed = 250;  // a glide slower than this settles on the nearest page
constexpr int kLastElementPage = 5;

}  // namespace

void CatPanel::Awake() {
  if (xBtn) xBtn->onClick = [this] { xBtnClick(); };
  if (starBtn) starBtn->onClick = [this] { StarBtnClick(); };
  if (diaBtn) diaBtn->onClick = [this] { DiaBtnClick(); };
  for (size_t i = 0; i < btnList.size(); ++i)
    if (auto* b = btnList[i] ? btnList[i]->gameObject->GetComponent<ww::Button>() : nullptr)
      b->onClick = [this, i] {
        Play("Button");
        ContentXMove(int(i));
      };
  // The lambda holds the tile and reads its id at the tap, not when the handler is set.
  for (CardPanel* tile : cardPanels)
    if (tile && tile->button) tile->button->onClick = [this, tile] { ShowCardDescPanel(tile->id); };
}

void CatPanel::OnEnable() {
  if (!descPanel)
    for (Screen* s : Screens())
      if (auto* d = dynamic_cast<CardDescPanel*>(s); d && !d->forItems) descPanel = d;
  GameManager* gm = GameManager::Instance;
  SetOutLine();
  SetText();
  bool reborn = gm && gm->myInfo.rebirthCnt > 0;
  int stage = gm ? gm->myInfo.stage : 1;
  // Stage 200 is still covered and stage 201 is open; a single rebirth lifts both covers whatever
  // the stage.
  if (lock201) lock201->SetActive(!reborn && stage <= 200);
  if (lock301) lock301->SetActive(!reborn && stage <= 300);
  // No page is -1, so the title is written again at each opening even if the page is the same.
  shownTitle_ = -1;
  ContentXCheck();
}

void CatPanel::Update() {
  Screen::Update();
  SetNewText();
  ContentXCheck();
  SnapToPage();
}

void CatPanel::OnDisable() {
  Screen::OnDisable();
  if (descPanel) descPanel->gameObject->SetActive(false);
  if (GameManager* gm = GameManager::Instance) gm->SetText();
}

// ------------------------------------------------------------------ strip and tabs

void CatPanel::ContentXCheck() {
  if (!content) return;
  int p = StripPage(content->transform.localPosition().x);
  // A negative page leaves the last page, title and tab as they were.
  if (p < 0) return;
  page = p;
  // The page is remembered only once its title is written, so a missing TextManager just delays
  // the title to a later frame.
  if (p != shownTitle_ && TextManager::Instance) {
    Say(titleText, TextManager::Instance->GetUpgrade(p + 1));
    shownTitle_ = p;
  }
  // A page the strip only passes over on its way to another is not seen: its new cards
  // stay new until the strip rests on it.
  if (StripRestsOn(p))
    SetBtnColorSet(p);
  else
    PaintTabs(p);
}

bool CatPanel::StripRestsOn(int p) {
  // A drag, a fast glide or a running tween each rule out rest, even if the strip is exactly on
  // the page at that moment.
  if (scroll && (scroll->dragging || std::fabs(scroll->velocity.x) > kSnapSpeed)) return false;
  return !scene().tweens.IsTweening(content) && std::fabs(content->transform.localPosition().x - TabX(p)) < 0.5f;
}

void CatPanel::ContentXMove(int id) {
  if (!content) return;
  // The glide and any earlier tween are stopped first, or they would pull the strip against the
  // new move.
  if (scroll) scroll->StopMovement();
  auto& tweens = scene().tweens;
  tweens.Kill(content);
  ww::Vec3 to = content->transform.localPosition();
  to.x = TabX(id);
  tweens.MoveLocal(content, to, kTabMoveSeconds).SetEase(ww::Ease::OutQuad);
}

void CatPanel::SnapToPage() {
  // A running tween is left alone, so snapping does not cut short a move begun by a tab.
  if (!content || !scroll || scroll->dragging || scene().tweens.IsTweening(content)) return;
  if (std::fabs(scroll->velocity.x) > kSnapSpeed) return;
  float x = content->transform.localPosition().x;
  int nearest = 0;
  for (int p = 1; p <= kLastElementPage; ++p)
    if (std::fabs(TabX(p) - x) < std::fabs(TabX(nearest) - x)) nearest = p;
  // Without this, a strip already in place would get a new tween each time the last one ended.
  if (std::fabs(TabX(nearest) - x) < 0.5f) return;
  scroll->StopMovement();
  ww::Vec3 to = content->transform.localPosition();
  to.x = TabX(nearest);
  scene().tweens.MoveLocal(content, to, kSnapSeconds).SetEase(ww::Ease::OutQuad);
}

void CatPanel::PaintTabs(int id) {
  tab = id;
  for (size_t i = 0; i < btnList.size(); ++i)
    if (btnList[i]) btnList[i]->color = int(i) == id ? tabColor : tabGreyColor;
}

void CatPanel::SetBtnColorSet(int id) {
  PaintTabs(id);
  // Looking at a page is seeing its new cards.
  GameManager* gm = GameManager::Instance;
  // Entry 0 of newCnt is unused, so page 0 clears entry 1 and page 5 clears entry 6.
  if (gm && id + 1 >= 0 && id + 1 < int(gm->myInfo.newCnt.size())) gm->myInfo.newCnt[size_t(id + 1)] = 0;
}

// ------------------------------------------------------------------ tiles, frames, badges

void CatPanel::ShowCardDescPanel(int id) {
  GameManager* gm = GameManager::Instance;
  CardData* card = gm ? gm->GetCardData(id) : nullptr;
  if (!descPanel || !card) return;
  descPanel->nothave = card->curCnt == 0 && card->level == 1;
  Play("Button");
  // nothave and id are set before the panel is activated, and an open panel is switched off first
  // so that switching it on runs its OnEnable for the new card.
  descPanel->id = id;
  // A second tile's tap while the detail is open shows that card instead.
  if (descPanel->IsShown()) descPanel->gameObject->SetActive(false);
  descPanel->gameObject->SetActive(true);
}

void CatPanel::SetOutLine() {
  GameManager* gm = GameManager::Instance;
  if (!gm || focusImages.empty()) return;
  const auto& squad = gm->myInfo.selectCats;
  size_t next = 0;
  for (CardPanel* tile : cardPanels) {
    if (!tile || std::find(squad.begin(), squad.end(), tile->id) == squad.end()) continue;
    // Frames go out in tile order, not squad order: a squad of 7 and 2 puts the first frame on the
    // tile that comes first. If members outnumber the frames, the last frame moves on to the last
    // member found.
    ww::Image* frame = focusImages[std::min(next, focusImages.size() - 1)];
    ++next;
    if (!frame) continue;
    ww::GameObject* o = frame->gameObject;
    o->SetParent(tile->gameObject, false);
    o->transform.SetLocalPosition({0, 0, 0});
    o->SetActive(true);
  }
}

void CatPanel::SetNewText() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  const auto& counts = gm->myInfo.newCnt;
  for (size_t i = 0; i < newTexts.size() && i < counts.size(); ++i) {
    ww::Text* badge = newTexts[i];
    if (!badge) continue;
    bool shown = counts[i] > 0;
    // The badge's parent is switched when there is one, so whatever is drawn behind the number
    // hides with it.
    ww::GameObject* o = badge->gameObject->parent() ? badge->gameObject->parent() : badge->gameObject;
    if (o->activeSelf() != shown) o->SetActive(shown);
    std::string n = std::to_string(counts[i]);
    if (shown && badge->text != n) Say(badge, n);
  }
}

// ------------------------------------------------------------------ counters

void CatPanel::SetText() {
  GameManager* gm = GameManager::Instance;
  auto* tm = TextManager::Instance;
  if (!gm) return;
  Say(starText, std::to_string(gm->myInfo.tear));
  Say(diaText, std::to_string(gm->myInfo.diamond));
  // Level-up points have no counter of their own: they are the copies held of card kMakeGrade.
  CardData* points = gm->GetCardData(itemcard::kMakeGrade);
  Say(levelupText, std::to_string(points ? points->curCnt : 0));
  if (!tm) return;
  for (size_t i = 0; i < catNameTexts.size(); ++i) Say(catNameTexts[i], tm->GetCat(int(i)));
  auto cover = [tm](int stage) {
    std::string words = tm->GetUpgrade(13);
    size_t at = words.find("{0}");
    // The stage number replaces the {0} in the text, or goes in front of the words when the text
    // has no such mark.
    return at == std::string::npos ? std::to_string(stage) + " " + words : words.replace(at, 3, std::to_string(stage));
  };
  for (ww::Text* t : text201) Say(t, cover(201));
  for (ww::Text* t : text301) Say(t, cover(301));
}

void CatPanel::IncreaseMoney(int) {
  GameManager* gm = GameManager::Instance;
  if (gm && diaText) StartRoutine(gm->Count(float(gm->myInfo.diamond), diaText));
}

void CatPanel::StarBtnClick() { ShopPanel::OpenTab(ShopPanel::kStarTab); }
void CatPanel::DiaBtnClick() { ShopPanel::OpenTab(ShopPanel::kDiamondTab); }

void CatPanel::xBtnClick() {
  Play("Button");
  gameObject->SetActive(false);
}

void CatPanel::DumpFields(ww::Json& out) const {
  out["page"] = page;
  out["tab"] = tab;
}
