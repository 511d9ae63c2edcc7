#include "economy/WarningPanel.h"

#include "core/TextManager.h"
#include "economy/ScreenParts.h"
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
  static constexpr Words kWarnings[] = {{"shop", 30, 31, true}, {"shop", 13, 14, true}, {"other", 13, 0, false}};
  if (id >= 0 && id < 3) {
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
  // Close plays the button's sound; warnings 1 and 0 are to open the shop's diamond and
  // box tabs here once the shop exists.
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
