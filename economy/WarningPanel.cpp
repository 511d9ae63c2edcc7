#include "economy/WarningPanel.h"

#include <iterator>
#include "core/TextManager.h"

#include "economy/ScreenParts.h"
#include "economy/ShopPanel.h"
#include "ui/PanelLayout.h"

void WarningPanel::Awake() {
  Panel::Awake();
  if (btn) btn->onClick = [this] { BuyBtnClick(); };
}

void WarningPanel::SetInfo(int warning) {
  id = warning;
  struct Words {
    const char* descSection;
    int desc;
    int button;  // "shop"
    bool closable;
  };
  // 3: a purchase that failed, 4: the store cannot be reached; both just say so.
  static constexpr Words kWarnings[] = {{"shop", 30, 31, true},
                                        {"shop", 13, 14, true},
                                        {"other", 13, 0, false},
                                        {"shop", 29, 0, true},
                                        {"shop", 32, 0, true}};
  if (id >= 0 && id < int(std::size(kWarnings))) {
    const Words& w = kWarnings[id];
    if (auto* tm = TextManager::Instance) {
      screenparts::SayLines(descText, tm->Get(w.descSection, w.desc));
      tm->SetString(btnText, tm->GetShop(w.button));
    }
    if (xBtn) xBtn->gameObject->SetActive(w.closable);
    // A notice without a close button is answered by its button only.
    onlyBtnClose = !w.closable;
  }
  gameObject->SetActive(true);
}

void WarningPanel::BuyBtnClick() {
  // Not enough diamonds leads to the diamonds, not enough cards to the boxes that hold them.
  if (id == 1) ShopPanel::OpenTab(ShopPanel::kDiamondTab);
  if (id == 0) ShopPanel::OpenTab(ShopPanel::kBoxTab);
  // Close plays the button's sound where the shop did not.
  if (id == 0 || id == 1) {
    gameObject->SetActive(false);
    return;
  }
  Close();
}

void WarningPanel::DumpFields(ww::Json& out) const { out["id"] = id; }

WarningPanel* BuildWarningPanel(ww::Scene& s) {
  panelui::Dialog<WarningPanel> d(s, {820, 640});
  const std::string& cls = d.name;
  ww::GameObject* o = d.object();
  WarningPanel* p = d.panel;
  // A warning speaks in its one sentence: no ribbon over it.
  d.title()->gameObject->parent()->SetActive(false);
  panelui::Picture(s, "cat", o, "sprites/cat_0.svg", {0, -150}, {220, 220});
  p->descText = panelui::InkLabel(s, "descText", o, {0, 40}, {700, 150}, 40);
  p->btn = panelui::WideButton(s, o, cls, "btn", {0, 220}, &p->btnText);
  return p;
}
