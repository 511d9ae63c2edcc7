/*
 * Fills a dialog that tells the player how many prizes each of four boxes holds and which rarities
 * it can give. The builder lays out one row per box and collects the labels in lists, and OnEnable
 * writes the words into them by position, so the order of building and the order of filling must
 * match. The facts come from a table here, not from the draw code.
 */
#include "economy/BoxRewardInfoPanel.h"

#include "core/TextManager.h"
#include "economy/CardLook.h"
#include "economy/ScreenParts.h"
#include "ui/PanelLayout.h"

using screenparts::Say;

namespace {

// What each box the shop sells can hold: its prizes (the draws of its type) and the
// rarities that can come out of it.
struct BoxFacts {
  int fewest, most;
  bool rarities[4];
};
// Must be kept in step with BoxDraws.cpp by hand. The counts are the range of BoxDrawLast plus
// one, because that gives an index: type 0 ends at 2 to 5, which makes 3 to 6 prizes.
constexpr BoxFacts kBoxes[4] = {
    {3, 6, {true, true, false, false}},
    {4, 7, {true, true, true, false}},
    {5, 8, {true, true, true, true}},
    {6, 9, {true, true, true, true}},
};

// "{0} prizes" with 3 and 6 gives "3-6 prizes"; a text without the mark gets the range put in
// front.
std::string PrizeCount(const std::string& words, int fewest, int most) {
  std::string w = words;
  std::string range = std::to_string(fewest) + "-" + std::to_string(most);
  auto at = w.find("{0}");
  return at == std::string::npos ? range + " " + w : w.replace(at, 3, range);
}

}  // namespace

void BoxRewardInfoPanel::OnEnable() {
  Panel::OnEnable();
  TextManager* tm = TextManager::Instance;
  if (!tm) return;
  Say(titleText, tm->GetShop(9));
  screenparts::SayLines(boxText, tm->GetShop(10));
  for (size_t b = 0; b < boxTexts.size(); ++b) Say(boxTexts[b], tm->GetShopProduct(int(b)));
  // Chips are stored four to a box, so the remainder is the rarity: chip 6 is rarity 2 of box 1.
  for (size_t i = 0; i < rarityTexts.size(); ++i) Say(rarityTexts[i], tm->GetRarity(int(i % 4)));
  for (size_t b = 0; b < prizeTexts.size() && b < 4; ++b)
    Say(prizeTexts[b], PrizeCount(tm->GetShop(33), kBoxes[b].fewest, kBoxes[b].most));
}

BoxRewardInfoPanel* BuildBoxRewardInfoPanel(ww::Scene& s) {
  panelui::Dialog<BoxRewardInfoPanel> d(s, {960, 1560}, 700);
  BoxRewardInfoPanel* p = d.panel;
  ww::GameObject* o = d.object();
  p->titleText = d.title();
  p->boxText = panelui::InkLabel(s, "boxText", o, {0, -560}, {820, 150}, 34);
  for (int b = 0; b < 4; ++b) {
    // Rows are 260 high and 290 apart, which leaves a gap of 30.
    float y = -320 + float(b) * 290;
    auto* row = panelui::Plate(s, "box" + std::to_string(b), o, {1, 0.97f, 0.9f, 1}, {0, y}, {860, 260}, 30);
    ww::GameObject* r = row->gameObject;
    panelui::Picture(s, "boxImage", r, "sprites/box_" + std::to_string(b) + ".svg", {-320, 0}, {210, 210});
    ww::Text* name = panelui::InkLabel(s, "boxName", r, {110, -78}, {560, 62}, 46);
    name->align = ww::TextAlign::Left;
    p->boxTexts.push_back(name);
    ww::Text* prizes = panelui::InkLabel(s, "prizes", r, {110, -18}, {560, 50}, 34);
    prizes->align = ww::TextAlign::Left;
    prizes->color = {0.5f, 0.36f, 0.28f, 1};
    p->prizeTexts.push_back(prizes);
    for (int k = 0; k < 4; ++k) {
      ww::Color c = RarityColor(k);
      // A rarity the box cannot give is faded, not left out, so the chips line up from row to row.
      if (!kBoxes[b].rarities[k]) c.a = 0.22f;
      auto* chip = panelui::Plate(s, "rarity", r, c, {-95 + float(k) * 140, 62}, {128, 56}, 28);
      ww::Text* t = panelui::Label(s, "label", chip->gameObject, {0, -2}, {118, 48}, 28);
      if (!kBoxes[b].rarities[k]) t->color.a = 0.4f;
      p->rarityTexts.push_back(t);
    }
  }
  return p;
}
