// The dialogs the shop opens: the confirmation of a purchase with its result card, and the
// event shop's four packages.
#include "core/TextManager.h"
#include "economy/BuyOkPanel.h"
#include "economy/EventShopPanel.h"
#include "economy/ItemResultPanel.h"
#include "economy/Packages.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

using panelui::InkLabel;
using panelui::Label;
using panelui::Picture;
using panelui::Plate;

namespace {

// Turns a bare picture name into its path, so "box_1" becomes "sprites/box_1.svg".
std::string Sprite(const std::string& name) { return "sprites/" + name + ".svg"; }

// What a grant shows over everything until the player closes it: the prize on a card,
// the count, and an OK button ("ItemResultPanel.okBtn"; a tap beside the card closes too).
ItemResultPanel* BuildResultCard(ww::Scene& s, ww::Image** flash) {
  // The root stays active and holds three separately hidden siblings: the dimmer, the card and the
  // flash. It sits at the canvas centre, so the positions below are offsets from there. The flash
  // is created last to lie over the other two, and it goes back to the caller through the pointer.
  ww::GameObject* root = s.CreateObject("BuyResult", panelui::PanelCanvas(s));
  root->transform.SetLocalPosition({ww::kCanvasWidth / 2, ww::kCanvasHeight / 2, 0});
  ww::Image* dim = panelui::Backdrop(s, root, "", /*centred=*/true, {0.05f, 0.03f, 0.08f, 0.7f});
  auto* dimTap = dim->gameObject->AddComponent<ww::Button>();
  dim->gameObject->SetActive(false);

  ww::GameObject* o = s.CreateObject("ItemResultPanel", root);
  o->transform.SetLocalPosition({0, -80, 0});
  auto* card = o->AddComponent<ItemResultPanel>();
  // The dimmer is a sibling of the card, not its child, so activating the card's object does not
  // show it; the card gets it as its mask for that.
  card->mask = dim->gameObject;
  card->isSound = false;
  card->lightImage = Picture(s, "light", o, Sprite("box_open_glow"), {0, -40}, {900, 900});
  Plate(s, "plate", o, {0.22f, 0.13f, 0.3f, 0.9f}, {0, 0}, {480, 640}, 44);
  card->rarityImage = Picture(s, "rarity", o, Sprite("card_frame_0"), {0, 0}, {480, 640});
  // The frames are pushed in order 0 to 3, so a frame's place in the list is the number in its
  // file name.
  for (int r = 0; r < 4; ++r) card->raritySprites.push_back(Sprite("card_frame_" + std::to_string(r)));
  card->itemImage = Picture(s, "itemImage", o, Sprite("icon_diamond"), {0, -70}, {330, 330});
  card->rarityText = Label(s, "rarityText", o, {0, -268}, {380, 60}, 42);
  card->nameText = Label(s, "nameText", o, {0, 180}, {440, 70}, 52);
  card->cntText = Label(s, "cntText", o, {0, 258}, {440, 86}, 74, panelui::kGold);
  ww::Button* ok = panelui::WideButton(s, o, "ItemResultPanel", "okBtn", {0, 460}, &card->okText);
  ok->onClick = [card] { card->XBtnClick(); };
  dimTap->onClick = [card] { card->XBtnClick(); };
  o->SetActive(false);

  *flash = Picture(s, "flashImage", root, "", {0, 0}, {ww::kCanvasWidth, ww::kCanvasHeight});
  (*flash)->gameObject->SetActive(false);
  return card;
}

}  // namespace

BuyOkPanel* BuildBuyOkPanel(ww::Scene& s) {
  panelui::Dialog<BuyOkPanel> d(s, {800, 980}, 660);
  BuyOkPanel* p = d.panel;
  ww::GameObject* o = d.object();
  p->titleText = d.title();
  Picture(s, "glow", o, Sprite("box_open_glow"), {0, -170}, {520, 520})->color = {1, 1, 1, 0.8f};
  p->itemImage = Picture(s, "itemImage", o, Sprite("box_1"), {0, -170}, {320, 320});
  p->nameText = InkLabel(s, "nameText", o, {0, 70}, {680, 70}, 54);
  p->itemCntText = Label(s, "itemCntText", o, {0, 150}, {500, 84}, 68, panelui::kGold);
  ww::Text* price = nullptr;
  p->buyBtn = panelui::WideButton(s, o, d.name, "buyBtn", {0, 330}, &price, panelui::kGreenButton, {420, 140});
  p->priceImage = Picture(s, "priceImage", p->buyBtn->gameObject, Sprite("icon_diamond"), {-120, -6}, {80, 80});
  // Makes room for the diamond on the button. The icon covers x from -160 to -80, and the label,
  // 240 wide around 40, covers -80 to 160, so the two meet without overlapping.
  price->gameObject->transform.SetLocalPositionX(40);
  price->size.x = 240;
  p->priceText = price;
  p->priceSprites = {Sprite("icon_diamond")};
  // The result card hangs from a root of its own, not from this dialog, so hiding the dialog's
  // object leaves the card on screen. The call also fills flashImage.
  p->resultPanel = BuildResultCard(s, &p->flashImage);
  return p;
}

EventShopPanel* BuildEventShopPanel(ww::Scene& s) {
  panelui::Dialog<EventShopPanel> d(s, {980, 1700}, 700);
  EventShopPanel* p = d.panel;
  ww::GameObject* o = d.object();
  p->titleText = d.title();
  // Every list filled in this loop gets one entry per package, so index i means the same package
  // in all of them and in kPackages. A push skipped for one package would shift the later ones.
  for (size_t i = 0; i < kPackages.size(); ++i) {
    const PackageContents& pack = kPackages[i];
    // The rows are centred at -555, -170, 215 and 600. They are 360 high, which leaves a gap of 25
    // between them; the last ends at 780, inside the dialog's half height of 850.
    float y = -555 + float(i) * 385;
    ww::GameObject* row =
        Picture(s, "package" + std::to_string(i), o, Sprite("shop_pack_row"), {0, y}, {900, 360})->gameObject;
    ww::Image* glow = Picture(s, "light", row, Sprite("box_open_glow"), {-300, 0}, {360, 360});
    glow->color = {1, 1, 1, 0.8f};
    p->lightImages.push_back(glow);
    Picture(s, "packImage", row, Sprite("shop_pack_" + std::to_string(i)), {-300, 0}, {260, 260});
    ww::Text* name = InkLabel(s, "packageName", row, {90, -120}, {470, 62}, 48);
    name->align = ww::TextAlign::Left;
    p->packageNames.push_back(name);
    // What is inside: the diamonds and the boxes.
    Picture(s, "diaIcon", row, Sprite("icon_diamond"), {-115, -42}, {64, 64});
    ww::Text* dia = Label(s, "diaCnt", row, {-20, -44}, {150, 56}, 46, panelui::kGold);
    // The amounts come from the same table that BuyPackage grants from, so the row cannot promise
    // something else. The last package shows 10000 here and X5 beside its box.
    dia->text = std::to_string(pack.diamonds);
    dia->align = ww::TextAlign::Left;
    ww::Text* ruby = InkLabel(s, "rubyText", row, {160, -42}, {220, 48}, 34);
    ruby->align = ww::TextAlign::Left;
    p->rubyTexts.push_back(ruby);
    // The box id picks the picture, so id 3 shows "box_3".
    Picture(s, "boxIcon", row, Sprite("box_" + std::to_string(pack.box)), {-115, 32}, {72, 72});
    ww::Text* boxCnt = Label(s, "boxCnt", row, {-20, 30}, {150, 56}, 46, panelui::kGold);
    boxCnt->text = "X" + std::to_string(pack.boxes);
    boxCnt->align = ww::TextAlign::Left;
    ww::Text* box = InkLabel(s, "boxName", row, {160, 32}, {220, 48}, 34);
    box->align = ww::TextAlign::Left;
    p->boxNamTexts.push_back(box);
    auto* once = Plate(s, "once", row, panelui::kMarkRed, {300, -150}, {250, 56}, 28);
    p->onceTexts.push_back(Label(s, "onceText", once->gameObject, {0, -2}, {236, 48}, 30));
    // The old price struck through, the new one on the button.
    ww::Text* old = InkLabel(s, "oldPriceText", row, {-130, 122}, {200, 50}, 38);
    old->color = {0.55f, 0.42f, 0.38f, 1};
    // The line is a child of the old price, so it moves and hides together with it.
    Plate(s, "strike", old->gameObject, {0.8f, 0.2f, 0.2f, 0.9f}, {0, 2}, {150, 6}, 3);
    p->oldPriceText.push_back(old);
    ww::Text* price = nullptr;
    p->btns.push_back(panelui::WideButton(s, row, "", panelui::ItemName(d.name, "btns", int(i)), {200, 112}, &price,
                                          panelui::kGreenButton, {320, 110}));
    p->priceText.push_back(price);
    // A bought package: covered for good.
    auto* cover = Plate(s, "maskImage", row, {0.16f, 0.1f, 0.14f, 0.66f}, {0, 0}, {900, 360}, 40);
    auto* stamp = Picture(s, "stamp", cover->gameObject, Sprite("shop_sold"), {0, 0}, {420, 180});
    ww::Text* sold = Label(s, "label", stamp->gameObject, {0, -4}, {330, 84}, 52);
    // The stamp's word is set while the dialog is built, so TextManager has to exist by then;
    // otherwise the stamp stays without it.
    if (auto* tm = TextManager::Instance) tm->SetString(sold, tm->GetShop(16));
    cover->gameObject->SetActive(false);
    p->maskImage.push_back(cover->gameObject);
  }
  return p;
}
