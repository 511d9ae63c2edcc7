/*
 * Reads the background prices and runs the screen where backgrounds are chosen and bought. Two
 * stores decide what it shows: the controller's myInfo.bgs tells which are owned, and the setting
 * "BG" tells which is chosen. A choice writes the setting and then marks the entry, while a
 * purchase goes through the buy panel, which changes myInfo and calls Refresh. Both ways read the
 * stores afresh, so a store has to be written before the redraw.
 */
#include "battle/BGPanel.h"

#include <algorithm>
#include <string>

#include "battle/BGBuyPanel.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/ScreenParts.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Storage.h"

using screenparts::Say;

namespace {

void ButtonSound() { screenparts::Play("Button"); }

}  // namespace

// The result has kBGCount prices whatever the config holds, each with its id equal to its index. A
// list of three leaves ids 3 and 4 at the fallback price, and items past the fifth are ignored.
std::vector<BGPrice> ReadBGPrices(const ww::Json& game) {
  std::vector<BGPrice> out(kBGCount);
  for (int i = 0; i < kBGCount; ++i) out[size_t(i)].id = i;
  auto it = game.is_object() ? game.find("backgrounds") : game.end();
  if (!game.is_object() || it == game.end() || !it->is_array()) {
    ww::Log::Error("config: \"backgrounds\" is missing or not a list; every background costs nothing");
    for (BGPrice& p : out) p.price = 0;
    return out;
  }
  for (int i = 0; i < kBGCount; ++i) {
    BGPrice& p = out[size_t(i)];
    const ww::Json* e = size_t(i) < it->size() ? &(*it)[size_t(i)] : nullptr;
    // Null for a missing entry, a missing key or a value that is not an integer, such as 2.5 or
    // "300".
    auto number = [e](const char* key) -> const ww::Json* {
      if (!e || !e->is_object()) return nullptr;
      auto m = e->find(key);
      return m != e->end() && m->is_number_integer() ? &*m : nullptr;
    };
    const ww::Json* price = number("price");
    const ww::Json* type = number("priceType");
    // Compared as long long before the narrowing to int below: 3000000000 does not fit an int, so
    // it is turned down here instead of becoming some other price.
    if (!price || !type || price->get<long long>() < 0 || price->get<long long>() > 2000000000) {
      ww::Log::Error("config: backgrounds[" + std::to_string(i) +
                     "] needs a price of 0 or more and a priceType; it costs nothing");
      p.price = 0;
      p.priceType = kDiamondPrice;
      continue;
    }
    p.price = price->get<int>();
    p.priceType = type->get<int>();
  }
  return out;
}

// ---------------------------------------------------------------- an entry

void BGEntry::OnEnable() {
  if (auto* tm = TextManager::Instance) Say(nameText, tm->GetMap(id));
  Say(priceText, std::to_string(price));
}

void BGEntry::Start() {
  if (btn) btn->onClick = [this] { BtnClick(); };
  if (buyBtn) buyBtn->onClick = [this] { BuyBtnClick(); };
}

void BGEntry::BtnClick() {
  ButtonSound();
  if (auto* settings = ww::App::Get().settings) {
    settings->SetInt("BG", id);
    settings->Flush();
  }
  // SetChosen reads the choice back through Chosen(), so the setting has to be stored by now.
  if (panel) panel->SetChosen();
  if (GameManager::Instance) GameManager::Instance->SetBG();
}

void BGEntry::BuyBtnClick() {
  ButtonSound();
  if (panel && panel->buyPanel) panel->buyPanel->SetInfo(this);
}

// ---------------------------------------------------------------- the screen

int BGPanel::Chosen() {
  auto* settings = ww::App::Get().settings;
  return settings ? settings->GetInt("BG", 0) : 0;
}

void BGPanel::Awake() {
  if (xBtn) xBtn->onClick = [this] { XBtnClick(); };
  if (!buyPanel) buyPanel = FindScreen<BGBuyPanel>();
  // The screen's wall shows the chosen background, and follows every later choice.
  GameManager* gm = GameManager::Instance;
  if (gm && backImage) {
    auto& bgs = gm->bgs;
    // The search keeps the same image from being listed twice if it is already among the
    // controller's backgrounds.
    if (std::find(bgs.begin(), bgs.end(), backImage->gameObject) == bgs.end()) bgs.push_back(backImage->gameObject);
    gm->SetBG();
  }
}

void BGPanel::OnEnable() { Refresh(); }

void BGPanel::Refresh() {
  if (auto* tm = TextManager::Instance) Say(titleText, tm->GetOther(22));
  if (GameManager* gm = GameManager::Instance) Say(diaText, std::to_string(gm->myInfo.diamond));
  SetLocks();
  SetChosen();
}

void BGPanel::OnDisable() {
  Screen::OnDisable();
  // A sale left open goes with the screen it was opened from.
  if (buyPanel && buyPanel->IsShown()) buyPanel->gameObject->SetActive(false);
}

void BGPanel::SetLocks() {
  GameManager* gm = GameManager::Instance;
  for (BGEntry* e : entries) {
    // An id past the end of the owned list counts as not owned, and without a controller every
    // entry is locked.
    bool owned = gm && e->id >= 0 && e->id < int(gm->myInfo.bgs.size()) && gm->myInfo.bgs[size_t(e->id)] != 0;
    if (e->lockObj) e->lockObj->SetActive(!owned);
    // The lock lies over the choose button; a locked one takes no press either.
    if (e->btn) e->btn->interactable = owned;
  }
}

void BGPanel::SetChosen() {
  const int chosen = Chosen();
  auto* tm = TextManager::Instance;
  for (BGEntry* e : entries) {
    const bool isChosen = e->id == chosen;
    // One outline is shared by all entries and moves to the chosen card. With 2 stored, entry 2
    // gets the outline, word 9 and the blue button, the others word 8 and yellow. A stored id that
    // matches no entry leaves the outline where it was.
    if (isChosen && outline) {
      outline->SetParent(e->gameObject, false);
      outline->transform.SetLocalPosition({0, 0, 0});
      // Under the entry's own pieces, so it frames them.
      outline->SetSiblingIndex(0);
    }
    if (tm) Say(e->btnText, tm->GetUpgrade(isChosen ? 9 : 8));
    if (e->btnImage) e->btnImage->sprite = isChosen ? blueBtn : yellowBtn;
  }
}

void BGPanel::XBtnClick() {
  ButtonSound();
  gameObject->SetActive(false);
}

void BGPanel::DumpFields(ww::Json& out) const {
  ww::Json owned = ww::Json::array();
  if (GameManager* gm = GameManager::Instance)
    for (int v : gm->myInfo.bgs) owned.push_back(v);
  out["owned"] = owned;
  out["chosen"] = Chosen();
}

// ---------------------------------------------------------------- the controller's button

void GameManager::BGBtnClick() {
  // A beginner's press does nothing, not even the sound.
  if (IsBeginner()) return;
  ButtonSound();
  if (auto* panel = FindScreen<BGPanel>()) panel->gameObject->SetActive(true);
}
