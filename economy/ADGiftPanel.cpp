/*
 * Presents one advert-paid offer and pays it out. OnEnable turns id into a title, a picture and,
 * for most kinds, a freshly drawn amount, so id must be set before the panel is shown. AdBtnClick
 * asks the advert handler for a video, and its reward callback, OkBtnClick, pays what cnt and
 * chargeType hold by then. Every paid offer also adds one to the advert counter that rewardPanel
 * displays.
 */
#include "economy/ADGiftPanel.h"

#include "ads/ZARNAdsHandler.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/ADRewardPanel.h"
#include "economy/UFO.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"
#include "ui/LineBreak.h"
#include "ui/MaskPanel.h"
#include "ui/Notice.h"

namespace {
constexpr int kBossRetryWords = 30;  // "other"
}  // namespace

void ADGiftPanel::Awake() {
  Panel::Awake();
  if (!AdsHandler) AdsHandler = &ZARNAdsHandler::Shared();
  if (okBtn) okBtn->onClick = [this] { AdBtnClick(); };
  // The layout position is remembered once; OnEnable and OnDisable both put the picture back
  // there.
  if (itemImage) itemImagePos = itemImage->gameObject->transform.localPosition();
}

void ADGiftPanel::OnEnable() {
  Panel::OnEnable();
  GameManager* gm = GameManager::Instance;
  ww::Random& random = scene().random;
  auto sprite = [this](int i) { return i >= 0 && size_t(i) < itemSprites.size() ? itemSprites[i] : std::string(); };
  // title is an index into the "other" texts and picture one into itemSprites; an index outside
  // itemSprites gives an empty sprite name.
  int title = 11, picture = id;
  float scale = 0.5f;
  bool showAmount = true;
  switch (id) {
    case 0:
      title = 11;
      picture = 0;
      break;
    case 1:
      title = 12;
      picture = 1;
      ran = random.Range(0, 3);
      // A draw of 2 gives 300 + 100 * 2 = 500.
      cnt = 300 + 100 * ran;
      break;
    case 2:
      title = 13;
      picture = 2;
      cnt = random.Range(10, 21);
      type = 1;
      break;
    case 3:
      chargeType = random.Range(0, 2);
      if (chargeType == 0) {
        title = 28;
        picture = 0;
        // Scales with the record's dropTear: 4 gives 200. Without a GameManager the factor is 1,
        // giving 50.
        cnt = (gm ? gm->myInfo.dropTear : 1) * 50;
      } else {
        title = 11;
        picture = 1;
        cnt = random.Range(10, 16);
      }
      break;
    case 4:
      title = 12;
      picture = 4;
      scale = 1;
      showAmount = false;
      break;
    default: break;
  }
  if (itemImage) {
    ww::GameObject* o = itemImage->gameObject;
    o->transform.SetLocalPosition(itemImagePos);
    o->transform.SetLocalScale({scale, scale, 1});
    o->SetActive(true);
    itemImage->sprite = sprite(picture);
  }
  if (auto* w = TextManager::Instance) {
    w->SetString(titleText, w->GetOther(title));
    w->SetString(cntText, std::to_string(cnt));
  }
  // The amount and the description exclude each other: the boss retry shows words, the other kinds
  // a number.
  if (cntText) cntText->gameObject->SetActive(showAmount);
  if (descText) {
    descText->gameObject->SetActive(!showAmount);
    if (auto* w = TextManager::Instance; w && !showAmount) panelui::SayWrapped(descText, w->GetOther(kBossRetryWords));
  }
  if (rewardPanel) rewardPanel->gameObject->SetActive(true);
}

void ADGiftPanel::OnDisable() {
  Panel::OnDisable();
  if (otherPanel) otherPanel->SetActive(true);
  if (itemImage) {
    itemImage->gameObject->transform.SetLocalPosition(itemImagePos);
    itemImage->gameObject->SetActive(true);
  }
}

void ADGiftPanel::Close() {
  if (isClick) return;
  // Walking away from a UFO gift lets the gift go with it.
  if (id <= 2 && ufo) ufo->gameObject->SetActive(false);
  Panel::Close();
}

void ADGiftPanel::AdBtnClick() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  if (!AdsHandler) AdsHandler = &ZARNAdsHandler::Shared();
  // With no video ready the player gets a notice and the panel stays open, so the offer can be
  // tried again.
  if (!AdsHandler->IsReady()) {
    ShowNoVideoNotice(scene());
    return;
  }
  AdsHandler->ShowAd([this] { OkBtnClick(); }, nullptr);
}

void ADGiftPanel::OkBtnClick() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // Counted before SetADfillImage below, which reads adCnt to draw the new total.
  gm->myInfo.adCnt += 1;
  if (rewardPanel) rewardPanel->SetADfillImage();
  if (maskPanel) {
    maskPanel->openPanel = nullptr;
    maskPanel->gameObject->SetActive(false);
    maskPanel = nullptr;
  }
  ww::GameObject* from = itemImage ? itemImage->gameObject : gameObject;
  // One gift, one payment: it stays in sight while the UFO takes it away, but untouchable.
  if (id <= 2 && ufo) ufo->GiftPaid();
  switch (id) {
    case 0:
      gm->FlyProc(cnt, 0, from, -300, 300);
      if (ufo) ufo->gameObject->SetActive(false);
      gameObject->SetActive(false);
      break;
    case 1:
    case 2: {
      gm->FlyProc(cnt, id, from, -300, 300);
      gameObject->SetActive(false);
      // Copied because the panel's ufo may point elsewhere by the time the delayed call runs; the
      // UFO hidden then must be the one that brought this gift.
      UFO* leaving = ufo;
      scene().tweens.DelayedCall(
          gm, 1.1f,
          [this, leaving] {
            if (leaving) leaving->gameObject->SetActive(false);
            // The panel goes with it, unless another offer (a failed stage's) has opened it since.
            if (IsShown() && id <= 2) gameObject->SetActive(false);
          },
          /*realTime=*/true);
      break;
    }
    case 3:
      gm->FlyProc(cnt, chargeType, from, -300, 300);
      gameObject->SetActive(false);
      break;
    case 4:
      gm->BossRetry();
      gameObject->SetActive(false);
      break;
    default: gameObject->SetActive(false); break;
  }
  // One save after the switch covers the raised advert count for every kind, as well as the
  // changes the payment has made to the record by then.
  gm->SaveMyInfo();
}

void ADGiftPanel::DumpFields(ww::Json& out) const {
  out["id"] = id;
  out["cnt"] = cnt;
}
