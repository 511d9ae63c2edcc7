#pragma once
// The event shop: four one-time packages of diamonds and boxes sold for real money
// ("EventShopPanel.btns[0]".."[3]"). A bought package stays covered for good.
#include <vector>

#include "ui/Panel.h"

class EventShopPanel : public Panel {
 public:
  std::vector<ww::Button*> btns;           // bound to the store purchase of their package
  std::vector<ww::GameObject*> maskImage;  // one cover per package
  std::vector<ww::Image*> lightImages;     // rotating glows
  float rotVec = 12;
  std::vector<ww::Text*> packageNames;
  std::vector<ww::Text*> rubyTexts;  // the diamonds' label
  std::vector<ww::Text*> boxNamTexts;
  std::vector<ww::Text*> onceTexts;
  std::vector<ww::Text*> priceText;
  std::vector<ww::Text*> oldPriceText;
  ww::Text* titleText = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void BuyBtnClick(int package);

 protected:
  void DumpFields(ww::Json& out) const override;

 private:
  void SetCovers();
};

EventShopPanel* BuildEventShopPanel(ww::Scene& scene);
