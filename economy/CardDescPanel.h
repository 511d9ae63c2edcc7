#pragma once
// A card's detail: its picture, level, copies, stats and what the next level costs, with
// the level-up and put-into-squad buttons. One instance serves the cat collection, one
// the item screen. A level takes a full set of copies and the star price; whatever is
// missing the diamond offer buys in one step.
#include <string>
#include <vector>

#include "core/Cards.h"
#include "core/MyInfo.h"
#include "economy/CardUpgrade.h"
#include "ui/Panel.h"

class CatPanel;
class ItemPanel;
class CatChangePanel;
class LevelupResultPanel;
class DiaLevelupPanel;

class CardDescPanel : public Panel {
 public:
  int id = 0;                // card shown; set by the opener before showing
  CardData* data = nullptr;  // the record of id, fetched in SetInfo
  bool forItems = false;     // the item screen's instance
  // Pictures.
  ww::Image* itemImage = nullptr;
  ww::Image* progressImage = nullptr;
  ww::Image* upArrowImage = nullptr;
  ww::Image* rarityImage = nullptr;
  ww::Image* missItemImage = nullptr;  // the card's shadow while it is not owned
  ww::Image* flashImage = nullptr;
  ww::Image* outLineImage = nullptr;
  // Stat frames: 0 damage or item value, 1 speed, 2 range, 3 skill, 4 second skill.
  std::vector<ww::Image*> descOutLineImages;
  // Labels.
  ww::Text *levelText = nullptr, *progressText = nullptr, *nameText = nullptr, *descText = nullptr;
  ww::Text *dmgdescText = nullptr, *spddeescText = nullptr, *rangedescText = nullptr;
  ww::Text *okText = nullptr, *levelupText = nullptr, *pctdescText = nullptr;
  ww::Text *damageText = nullptr, *speedText = nullptr, *rangeText = nullptr;
  ww::Text *skillText = nullptr, *skillValueText = nullptr, *skill2Text = nullptr, *skillValue2Text = nullptr;
  ww::Text *starCostText = nullptr, *diaCostText = nullptr, *percentText = nullptr;
  ww::Text *notEnoughCardText = nullptr, *notEnoughStarText = nullptr;
  ww::Text *rarityText = nullptr, *alreadyText = nullptr;
  ww::Text* notOwnedText = nullptr;  // in place of the buttons while the card is not owned
  ww::Button* levelupBtn = nullptr;  // "CardDescPanel.levelupBtn"
  ww::Button* useBtn = nullptr;      // "CardDescPanel.useBtn"
  std::vector<std::string> catSprites, raritySprites, outLineSprites;
  // The owning screen (one of the two), the squad swap, the result and the diamond offer.
  CatPanel* catPanel = nullptr;
  ItemPanel* itemPanel = nullptr;
  CatChangePanel* catChangePanel = nullptr;
  LevelupResultPanel* levelupResultPanel = nullptr;
  DiaLevelupPanel* diaLevelupPanel = nullptr;
  // Display groups: the cat's stat block, the second skill row, the badges.
  ww::GameObject *catCase = nullptr, *skill2Obj = nullptr, *maxlevelObj = nullptr, *alreadyUseObj = nullptr;
  ww::GameObject* itemValueObj = nullptr;  // the item value row
  ww::GameObject* starShortObj = nullptr;  // the star shortfall badge
  ww::GameObject* cardShortObj = nullptr;  // the card shortfall badge
  ww::Vec3 upArrowRest{};                  // where the up arrow bobs from
  int starCost = 0, diaCost = 0, cardX = 0, tearX = 0;
  bool nothave = false;  // not owned (the cat screen sets it before opening)
  ww::Color yellowColor{1, 0.88f, 0.42f, 1}, blueColor{0.75f, 0.88f, 1, 1};
  bool levelupClick = false;  // the level-up button's lock, one second after each press

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void LevelUpBtnClick();
  void DiaLevelUpBtnClick();  // the diamond offer's button
  void UseBtnClick();
  void SetInfo();
  void SetCost();
  void ColorSet();
  void CheckUseBtn();

  bool ShowsCat() const { return ::IsCatCard(id); }

 protected:
  void DumpFields(ww::Json& out) const override;

 private:
  void LevelUp();
  void RefreshArrow();  // shown, bobbing, while the copies for a level are in hand
  void SetCatStats();
  void SetItemStats();
  ww::Text* StarLabel() const;  // the owning screen's star counter
  ww::Text* DiaLabel() const;
  void RefreshOwner();
};

// The two instances' layouts: the cat collection's and the item screen's.
CardDescPanel* BuildCatDescPanel(ww::Scene& scene);
CardDescPanel* BuildItemDescPanel(ww::Scene& scene);
