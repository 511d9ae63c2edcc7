/*
 * Pays a waiting bonus once per showing, either as it stands or doubled through an advert.
 * OnEnable clears paid_, Refresh copies cnt and id to the screen on every update, and both buttons
 * end in Pay, which hands the amount to GameManager and saves. The two routes share paid_, so
 * whichever pays first shuts out the other.
 */
#include "economy/ReconnectionPanel.h"

#include "ads/ZARNAdsHandler.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/TextManager.h"
#include "ui/AudioManager.h"
#include "ui/Notice.h"

void ReconnectionPanel::Awake() {
  Panel::Awake();
  if (!AdsHandler) AdsHandler = &ZARNAdsHandler::Shared();
  if (getBtn) getBtn->onClick = [this] { GetBtnClick(); };
  if (adBtn) adBtn->onClick = [this] { AdBtnClick(); };
}

void ReconnectionPanel::OnEnable() {
  Panel::OnEnable();
  paid_ = false;
  Refresh();
  if (auto* w = TextManager::Instance) {
    w->SetString(titleText, w->GetOther(2));
    w->SetString(okText, w->GetShop(0));
  }
}

void ReconnectionPanel::Update() {
  Panel::Update();
  Refresh();
}

void ReconnectionPanel::Refresh() {
  if (itemImage && id >= 0 && size_t(id) < itemSprites.size()) itemImage->sprite = itemSprites[id];
  if (cntText && GameManager::Instance) {
    std::string s = AddNumberSymbol(cnt, GameManager::Instance->numberSymbol);
    if (TextManager::Instance)
      TextManager::Instance->SetString(cntText, s);
    else
      cntText->text = s;
  }
}

void ReconnectionPanel::Pay(int amount) {
  GameManager* gm = GameManager::Instance;
  // An id outside 0 to 2 pays nothing and leaves paid_ false.
  if (!gm || paid_ || id < 0 || id > 2) return;
  paid_ = true;
  gm->FlyProc(amount, id, itemImage ? itemImage->gameObject : gameObject, -300, 300);
  gm->SaveMyInfo();
}

void ReconnectionPanel::GetBtnClick() {
  if (paid_ || isClick) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  // The bonus is one collection: taking it closes the panel, so it cannot be taken twice.
  Pay(cnt);
  Close();
}

void ReconnectionPanel::AdBtnClick() {
  if (paid_ || isClick) return;
  if (!AdsHandler) AdsHandler = &ZARNAdsHandler::Shared();
  if (!AdsHandler->IsReady()) {
    ShowNoVideoNotice(scene());
    return;
  }
  AdsHandler->ShowAd(
      [this] {
        // cnt is read when this callback runs, so a bonus of 50 pays 100. If the plain bonus was
        // collected in the meantime, paid_ is set and Pay does nothing.
        Pay(2 * cnt);
        if (IsShown()) Close();
      },
      nullptr);
}

void ReconnectionPanel::DumpFields(ww::Json& out) const {
  out["id"] = id;
  out["cnt"] = cnt;
}
