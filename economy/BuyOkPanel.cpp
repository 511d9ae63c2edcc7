/*
 * Charges diamonds for a confirmed offer and hands out what was bought: currency, a box or card
 * copies. SetInfo fills the dialog and shows it, which rearms the buy button through OnEnable;
 * BuyBtnClick then takes the price and calls GetItem. Other panels may call GetItem directly, but
 * should call TakePicture first, because the result card copies its picture from this panel. The
 * item id string decides what is granted, and the changes end up in the game manager's MyInfo,
 * which is saved after the grant.
 */
#include "economy/BuyOkPanel.h"

#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/BoxOpenPanel.h"
#include "economy/BuyPanel.h"
#include "economy/CardLook.h"
#include "economy/ItemResultPanel.h"
#include "economy/ScreenParts.h"
#include "economy/ShopPanel.h"
#include "economy/WarningPanel.h"
#include "platform/Scene.h"

using screenparts::Say;

namespace {

// Box offers by item id, with their pending counters.
int BoxIdOf(const std::string& itemid) {
  if (itemid == "free") return 0;
  if (itemid == "gold") return 1;
  if (itemid == "diamond") return 2;
  if (itemid == "legend") return 3;
  // Callers test for >= 0, not for non-zero, since the free box is number 0.
  return -1;
}

// Null for the free box and for anything that is not a box, which is how BuyBtnClick tells a paid
// box from other goods.
int* PendingBoxes(MyInfo& info, int boxid) {
  switch (boxid) {
    case 1: return &info.goldBoxCnt;
    case 2: return &info.diaBoxCnt;
    case 3: return &info.legendBoxCnt;
    default: return nullptr;
  }
}

// A card id in decimal, or -1.
int CardIdOf(const std::string& itemid) {
  // Three characters at most keep atoi in range, and the loop refuses signs and letters: "gold"
  // and "-1" give -1, while "12" gives 12 if there is such a card.
  if (itemid.empty() || itemid.size() > 3) return -1;
  for (char c : itemid)
    if (c < '0' || c > '9') return -1;
  int id = std::atoi(itemid.c_str());
  return IsCard(id) ? id : -1;
}

// Item texts are looked up by the card's place among the items, cat texts by the card id itself.
std::string CardName(int id) {
  TextManager* tm = TextManager::Instance;
  if (!tm) return {};
  return IsCatCard(id) ? tm->GetCat(id) : tm->GetItem(ItemIndex(id));
}

ww::Text* ShopCounter(bool stars) {
  ShopPanel* shop = ShopPanel::Instance;
  if (!shop) return nullptr;
  return stars ? shop->tearText : shop->opalText;
}

}  // namespace

void BuyOkPanel::Awake() {
  Panel::Awake();
  if (buyBtn) buyBtn->onClick = [this] { BuyBtnClick(); };
}

void BuyOkPanel::OnEnable() {
  Panel::OnEnable();
  // BuyBtnClick sets this flag and nothing else clears it, so without the reset the panel could
  // sell only once.
  paid_ = false;
  // A pop-in left over from an earlier showing would pull against the new one, so it is ended
  // before the scale is set.
  scene().tweens.Kill(gameObject);
  gameObject->transform.SetLocalScale({0.2f, 0.2f, 1});
  scene().tweens.Scale(gameObject, {1, 1, 1}, 0.3f).SetEase(openEase);
  if (TextManager::Instance) Say(titleText, TextManager::Instance->GetShop(8));
}

void BuyOkPanel::SetInfo(const std::string& itemSprite, const std::string& _itemID, int _itemCnt, int _priceType,
                         int _price, const std::string& _name) {
  // Has to come before the card case below: it puts the scale back to 1, and a card then shrinks
  // to 0.7.
  TakePicture(itemSprite);
  itemID = _itemID;
  itemCnt = _itemCnt;
  priceType = _priceType;
  price = _price;
  itemName = _name;
  // A negative type turns into a huge size_t, so one comparison covers both ends. Out of range,
  // the previous price picture stays.
  if (priceImage && size_t(priceType) < priceSprites.size()) priceImage->sprite = priceSprites[priceType];
  std::string name = _name;
  bool showCount = true;
  int card = CardIdOf(itemID);
  if (BoxIdOf(itemID) >= 0) {
    showCount = false;
  } else if (itemID == "dia") {
    if (TextManager::Instance) name = TextManager::Instance->GetShop(1);
  } else if (card >= 0) {
    if (itemImage) itemImage->gameObject->transform.SetLocalScale({0.7f, 0.7f, 1});
    name = CardName(card);
  }
  // Replaces the raw name with the one on display, so a star grant repeats that same name on its
  // result card.
  itemName = name;
  Say(nameText, name);
  if (nameText) nameText->gameObject->SetActive(true);
  Say(itemCntText, "X" + std::to_string(itemCnt));
  if (itemCntText) itemCntText->gameObject->SetActive(showCount);
  Say(priceText, std::to_string(price));
  gameObject->SetActive(true);
}

void BuyOkPanel::TakePicture(const std::string& sprite) {
  if (!itemImage) return;
  itemImage->sprite = sprite;
  itemImage->gameObject->transform.SetLocalScale({1, 1, 1});
}

void BuyOkPanel::BuyBtnClick() {
  GameManager* gm = GameManager::Instance;
  if (!gm || paid_) return;
  // Set before the balance is checked, so further taps in this showing do nothing whichever way
  // the first one went.
  paid_ = true;
  if (priceType == 0) {
    // With 30 diamonds and a price of 50 nothing is taken: the warning opens, this panel closes,
    // and the offer must be opened again to retry.
    if (gm->myInfo.diamond < price) {
      if (gm->warningPanel) gm->warningPanel->SetInfo(1);
    } else {
      // Currency 1 is diamonds and 0 is stars; a charge is passed as a negative amount.
      gm->ChangeMoney(1, -price, ShopCounter(false));
      if (int* pending = PendingBoxes(gm->myInfo, BoxIdOf(itemID))) {
        *pending += 1;  // the box opening spends it again
      } else if (buyPanel) {
        // The entry is marked both in the saved list and on its button, ahead of GetItem, whose
        // save then covers the mark too.
        if (buyPanel->dayid >= 0 && size_t(buyPanel->dayid) < gm->myInfo.dayShopDatas.size())
          gm->myInfo.dayShopDatas[size_t(buyPanel->dayid)].isSell = 1;
        buyPanel->isSell = 1;
        // Dropped so that a later purchase cannot mark this entry again.
        buyPanel = nullptr;
      }
      GetItem(itemID, itemCnt);
    }
  }
  gameObject->SetActive(false);
  gm->SaveMyInfo();
}

void BuyOkPanel::GetItem(const std::string& itemid, int cnt) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  TextManager* tm = TextManager::Instance;
  // Shop offers can grant directly while this panel is hidden, hence the test.
  auto closeMe = [this] {
    if (IsShown()) gameObject->SetActive(false);
  };
  int box = BoxIdOf(itemid);
  int card = CardIdOf(itemid);
  if (itemid == "star") {
    std::string name = !itemName.empty() ? itemName : tm ? tm->GetShop(5) : std::string();
    ShowResult(name, cnt, false, -1);
    gm->ChangeMoney(0, cnt, ShopCounter(true));
    closeMe();
  } else if (itemid == "dia") {
    ShowResult(tm ? tm->GetShop(1) : std::string(), cnt, false, -1);
    gm->ChangeMoney(1, cnt, ShopCounter(false));
    closeMe();
  } else if (box >= 0) {
    if (gm->boxOpenPanel) gm->boxOpenPanel->SetBoxID(box);
    closeMe();
  } else if (card >= 0) {
    CardData& data = gm->myInfo.cardDatas[size_t(card)];
    // Has to be read before the copies are added further down, or no card would ever count as new.
    bool notOwned = data.level <= 1 && data.curCnt == 0;
    // Only the element tabs count new cards; an item card has no tab to mark.
    if (notOwned && IsCatCard(card)) gm->myInfo.newCnt[size_t(ElementOf(card))] += 1;
    ShowResult(CardName(card), cnt, true, card);
    data.curCnt += cnt;
  } else {
    closeMe();
  }
  // A later star grant that skips SetInfo then falls back to the general shop text instead of
  // showing this name.
  itemName.clear();
  gm->SetText();
  // What was just granted must survive the app being closed at once.
  gm->SaveMyInfo();
}

void BuyOkPanel::ShowResult(const std::string& name, int cnt, bool isCard, int cardId) {
  if (!resultPanel) return;
  ItemResultPanel* r = resultPanel;
  // The card and its dimming lie over the shop and whatever opened it; shown again, it
  // pops in again.
  if (ww::GameObject* root = r->gameObject->parent()) root->SetAsLastSibling();
  r->isClick = false;
  r->gameObject->SetActive(false);
  r->gameObject->SetActive(true);
  if (r->itemImage && itemImage) {
    r->itemImage->sprite = itemImage->sprite;
    float k = isCard ? 0.8f : 1.f;
    r->itemImage->gameObject->transform.SetLocalScale({k, k, 1});
  }
  Say(r->nameText, name);
  Say(r->cntText, "X" + std::to_string(cnt));
  bool cat = isCard && IsCatCard(cardId);
  // Anything but a cat gets 0 as a filler: its rarity text and badge are hidden, and its light is
  // white.
  int rarity = cat ? int(RarityOf(cardId)) : 0;
  if (r->rarityText) {
    r->rarityText->gameObject->SetActive(cat);
    if (cat && TextManager::Instance) Say(r->rarityText, TextManager::Instance->GetRarity(rarity));
    r->rarityText->color = RarityColor(rarity);
  }
  if (r->rarityImage) {
    r->rarityImage->gameObject->SetActive(cat);
    if (cat && size_t(rarity) < r->raritySprites.size()) r->rarityImage->sprite = r->raritySprites[rarity];
  }
  if (r->lightImage) {
    r->lightImage->gameObject->SetActive(true);
    r->lightImage->color = cat ? RarityColor(rarity) : ww::Color::White();
  }
  screenparts::Flash(flashImage);
}

void BuyOkPanel::DumpFields(ww::Json& out) const {
  out["itemID"] = itemID;
  out["itemCnt"] = itemCnt;
  out["priceType"] = priceType;
  out["price"] = price;
}
