/*
 * Offers a daily shop gift once as it is, or doubled for watching an advert. Both buttons end in
 * Take, which reads the item and amount from buyPanel, marks the gift as taken and passes it to
 * okPanel. buyPanel therefore has to be set by whoever opens this panel, and must still describe
 * the same gift when the advert's reward arrives.
 */
#include "economy/ADX2Panel.h"

#include "ads/ZARNAdsHandler.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/BuyOkPanel.h"
#include "economy/BuyPanel.h"
#include "economy/ScreenParts.h"
#include "economy/ShopPanel.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

using screenparts::Play;
using screenparts::Say;

void ADX2Panel::Awake() {
  Panel::Awake();
  if (!AdsHandler) AdsHandler = &ZARNAdsHandler::Shared();
  if (buyBtn) buyBtn->onClick = [this] { BuyBtnClick(); };
  if (adBuyBtn) adBuyBtn->onClick = [this] { ADBuyBtnClick(); };
  if (!okPanel) okPanel = FindScreen<BuyOkPanel>();
}

void ADX2Panel::OnEnable() {
  Panel::OnEnable();
  // A second search, in case the confirmation panel could not be found during Awake; Take pays
  // nothing without it.
  if (!okPanel) okPanel = FindScreen<BuyOkPanel>();
  TextManager* tm = TextManager::Instance;
  if (buyPanel) Say(cntText, "X" + std::to_string(buyPanel->cnt));
  if (!tm) return;
  Say(titleText, tm->GetShop(20));
  Say(okText, tm->GetShop(19));
  Say(adText, tm->GetShop(18));
}

void ADX2Panel::BuyBtnClick() {
  Play("Button");
  if (!buyPanel) return;
  Take(buyPanel->cnt);
  gameObject->SetActive(false);
}

void ADX2Panel::ADBuyBtnClick() {
  Play("Button");
  // Returns with the panel still open, so the plain gift can still be taken.
  if (!AdsHandler || !AdsHandler->IsReady()) return;
  // The panel is hidden right after the request, so ADBuy may run on a hidden object; the object
  // must outlive the advert.
  AdsHandler->ShowAd([this] { ADBuy(); });
  gameObject->SetActive(false);
}

void ADX2Panel::ADBuy() {
  if (buyPanel) Take(2 * buyPanel->cnt);
}

void ADX2Panel::Take(int cnt) {
  GameManager* gm = GameManager::Instance;
  // Taken already (a reward arriving after the gift was taken some other way) pays nothing.
  if (!gm || !buyPanel || buyPanel->isSell == 1 || !okPanel) return;
  int entry = buyPanel->dayid;
  // The record's entry and buyPanel's own flag are both set before the item is given; the guard
  // above reads the panel's flag to refuse a second claim.
  if (entry >= 0 && size_t(entry) < gm->myInfo.dayShopDatas.size()) gm->myInfo.dayShopDatas[size_t(entry)].isSell = 1;
  buyPanel->isSell = 1;
  okPanel->TakePicture(buyPanel->itemImage ? buyPanel->itemImage->sprite : std::string());
  okPanel->GetItem(buyPanel->itemID, cnt);
}

ADX2Panel* BuildADX2Panel(ww::Scene& s) {
  panelui::Dialog<ADX2Panel> d(s, {820, 860}, 680);
  ADX2Panel* p = d.panel;
  ww::GameObject* o = d.object();
  p->titleText = d.title();
  panelui::Picture(s, "glow", o, "sprites/box_open_glow.svg", {0, -130}, {460, 460})->color = {1, 1, 1, 0.75f};
  p->itemImage = panelui::Picture(s, "itemImage", o, "sprites/icon_diamond.svg", {0, -140}, {250, 250});
  p->cntText = panelui::InkLabel(s, "cntText", o, {0, 70}, {500, 100}, 80);
  p->buyBtn = panelui::WideButton(s, o, d.name, "buyBtn", {-185, 250}, &p->okText, panelui::kGreenButton, {330, 130});
  p->adBuyBtn = panelui::WideButton(s, o, d.name, "adBuyBtn", {185, 250}, &p->adText, panelui::kBlueButton, {330, 130});
  // The video button says what it costs: one video.
  panelui::Picture(s, "video", p->adBuyBtn->gameObject, "sprites/icon_video.svg", {-128, -4}, {64, 64});
  // Makes room for the icon, which spans -160 to -96 on the 330-wide button: centred at 28 and 230
  // wide, the label runs from -87 to 143. adText is filled in by the WideButton call, so this must
  // come after it.
  p->adText->gameObject->transform.SetLocalPositionX(28);
  p->adText->size.x = 230;
  return p;
}
