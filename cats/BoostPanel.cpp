/*
 * Fills the panel for the boost in ID and keeps its timer, fill bar and advert button current.
 * GameManager::BoostBtnClick sets ID before activating the panel, so OnEnable can pick the texts
 * and picture from it, and Update then re-reads the remaining time from myInfo. A press on the
 * advert button goes through AdBtnClick to ShowAd, whose callback ends in GetBoost, where the time
 * is added, the timer started and the result saved.
 */
#include "cats/BoostPanel.h"

#include <algorithm>

#include "ads/ZARNAdsHandler.h"
#include "cats/BoostBtn.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/ADRewardPanel.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

namespace {

// Per boost id: its title and what it does ("other" entries).
constexpr int kTitles[3] = {3, 4, 5};
constexpr int kDescriptions[3] = {32, 33, 34};

void Say(ww::Text* label, const std::string& s) {
  if (label && TextManager::Instance) TextManager::Instance->SetString(label, s);
}

}  // namespace

void BoostPanel::Awake() {
  Panel::Awake();
  if (!AdsHandler) AdsHandler = &ZARNAdsHandler::Shared();
  if (adBtn) adBtn->onClick = [this] { AdBtnClick(); };
}

void BoostPanel::OnEnable() {
  Panel::OnEnable();
  // Clamped before anything indexes with it: kTitles and kDescriptions have exactly three entries.
  ID = std::clamp(ID, 0, 2);
  if (TextManager* tm = TextManager::Instance) {
    Say(titleText, tm->GetOther(kTitles[ID]));
    Say(timeText, tm->GetOther(6));
    Say(chargeText, tm->GetOther(7));
    Say(descText, tm->GetOther(kDescriptions[ID]));
  }
  if (titleImage && size_t(ID) < sprites.size()) titleImage->sprite = sprites[size_t(ID)];
  bool running = size_t(ID) < boostBtns.size() && boostBtns[size_t(ID)] && boostBtns[size_t(ID)]->IsRunning();
  // Update copies the timer text only while the boost runs, so an idle boost would keep showing
  // the time of the one viewed before.
  if (!running && timerText) timerText->text = "00:00:00";
  if (aDRewardPanel) aDRewardPanel->gameObject->SetActive(true);
  Update();
}

bool BoostPanel::AdEnabled() const {
  GameManager* gm = GameManager::Instance;
  // The whole video must fit: with 4:40:00 left the sum is exactly five hours and the button stays
  // on, one second more turns it off.
  return gm && gm->myInfo.boostTimes[size_t(std::clamp(ID, 0, 2))] + BoostBtn::kVideoSeconds <= BoostBtn::kMaxSeconds;
}

void BoostPanel::Update() {
  Panel::Update();
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  size_t id = size_t(std::clamp(ID, 0, 2));
  bool running = id < boostBtns.size() && boostBtns[id] && boostBtns[id]->IsRunning();
  if (running && timerText && id < timerTexts.size() && timerTexts[id]) timerText->text = timerTexts[id]->text;
  // Both sides are cast because an integer division would give 0 until the time is full.
  if (adFillImage) adFillImage->fillAmount = float(gm->myInfo.boostTimes[id]) / float(BoostBtn::kMaxSeconds);
  bool enabled = AdEnabled();
  if (adBtn) {
    adBtn->interactable = enabled;
    if (auto* img = adBtn->gameObject->GetComponent<ww::Image>())
      img->color = enabled ? ww::Color::White() : ww::Color{0.55f, 0.55f, 0.58f, 1};
  }
}

void BoostPanel::OnDisable() {
  Panel::OnDisable();
  // A merge boost earned here merges the grid at once.
  if (GameManager* gm = GameManager::Instance) gm->AutoMergeAll();
}

void BoostPanel::AdBtnClick() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  if (!AdsHandler || !AdsHandler->IsReady() || !AdEnabled()) return;
  // Remembered at the click, so the reward goes to this boost even if ID changes before the
  // callback runs.
  int boost = ID;
  AdsHandler->ShowAd([this, boost] {
    ID = boost;
    GetBoost();
  });
}

void BoostPanel::GetBoost() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  size_t id = size_t(std::clamp(ID, 0, 2));
  gm->myInfo.adCnt += 1;
  if (aDRewardPanel) aDRewardPanel->SetADfillImage();
  // A reference into myInfo: the new time must be written before the button refreshes and the save
  // runs.
  int& left = gm->myInfo.boostTimes[id];
  left = std::min(left + BoostBtn::kVideoSeconds, BoostBtn::kMaxSeconds);
  if (id < boostBtns.size() && boostBtns[id]) {
    boostBtns[id]->Refresh();
    boostBtns[id]->StartTimer();
  }
  // The video was watched for it: the time is kept even if the app closes now.
  gm->SaveMyInfo();
}

void BoostPanel::DumpFields(ww::Json& out) const {
  out["ID"] = ID;
  out["adEnabled"] = AdEnabled();
}
