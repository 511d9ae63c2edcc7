/*
 * Sets up the squad positions each time the panel is enabled, so id must be set before it is
 * shown. OnEnable asks ChangeablePositions which members the incoming card may replace, then
 * passes each ChangePos its card, the incoming card and that answer.
 */
#include "cats/CatChangePanel.h"

#include "cats/ChangePos.h"
#include "cats/Squad.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/CardDescPanel.h"
#include "economy/CatPanel.h"
#include "economy/ScreenParts.h"

namespace {
// An id outside the list gives an empty sprite name instead of reading past the end.
std::string Pick(const std::vector<std::string>& list, int i) {
  return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : std::string();
}
}  // namespace

void CatChangePanel::OnEnable() {
  Panel::OnEnable();
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  const auto& squad = gm->myInfo.selectCats;
  std::vector<bool> changeable = ChangeablePositions(squad, id, [gm](int card) { return gm->CatElement(card); });
  CatPanel* catPanel = FindScreen<CatPanel>();
  for (size_t i = 0; i < useCats.size(); ++i) {
    ChangePos* pos = useCats[i];
    if (!pos) continue;
    bool present = i < squad.size();
    pos->gameObject->SetActive(present);
    // Positions beyond the squad are hidden and skipped here, before squad[i] and changeable[i]
    // are read.
    if (!present) continue;
    pos->id = squad[i];
    pos->selectid = id;
    pos->posid = int(i);
    pos->changeable = changeable[i];
    pos->catPanel = catPanel;
    pos->panel = this;
    if (pos->image) {
      pos->image->sprite = Pick(catSprites, squad[i]);
      pos->image->color = pos->changeable ? ww::Color::White() : greyColor;
    }
  }
  if (auto* tm = TextManager::Instance) {
    tm->SetString(titleText, tm->GetUpgrade(11));
    screenparts::SayLines(descText, tm->GetUpgrade(12));
  }
  if (selectCat) selectCat->sprite = Pick(catSprites, id);
}

void CatChangePanel::OnDisable() {
  Panel::OnDisable();
  // The card's description panel may still be open behind this one, so its use button is checked
  // again on closing.
  if (descPanel && descPanel->IsShown()) descPanel->CheckUseBtn();
}

void CatChangePanel::DumpFields(ww::Json& out) const {
  out["id"] = id;
  ww::Json cats = ww::Json::array();
  for (const ChangePos* pos : useCats)
    if (pos && pos->gameObject->activeSelf()) cats.push_back({{"id", pos->id}, {"changeable", pos->changeable}});
  out["useCats"] = cats;
}
