// The squad change panel's layout: the incoming card over the four squad positions.
#include "cats/CatChangePanel.h"
#include "cats/ChangePos.h"
#include "core/Cards.h"
#include "economy/CardLook.h"
#include "economy/ScreenParts.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

// Builds the dialog and hands its parts to CatChangePanel, whose OnEnable later replaces the
// placeholder pictures of card 0. The catSprites list is filled in card id order because the panel
// looks pictures up by id. The four buttons are centred on the dialog: x runs -322.5, -107.5,
// 107.5, 322.5, so 200-wide slots keep gaps of 15. Each button's object also carries the ChangePos
// for its position.
CatChangePanel* BuildCatChangePanel(ww::Scene& s) {
  panelui::Dialog<CatChangePanel> d(s, {940, 1180}, 720);
  const std::string& cls = d.name;
  ww::GameObject* o = d.object();
  CatChangePanel* p = d.panel;
  p->titleText = d.title();
  panelui::Picture(s, "glow", o, "sprites/box_open_glow.svg", {0, -330}, {440, 440});
  p->selectCat = panelui::Picture(s, "selectCat", o, CardSprite(0), {0, -340}, {300, 300});
  panelui::Picture(s, "arrow", o, "sprites/arrow_up.svg", {0, -120}, {90, 100})
      ->gameObject->transform.SetLocalRotation(180);
  p->descText = panelui::InkLabel(s, "descText", o, {0, -20}, {820, 100}, 36);
  for (int id = 0; id < kCatCardCount; ++id) p->catSprites.push_back(CardSprite(id));
  for (int i = 0; i < 4; ++i) {
    float x = (float(i) - 1.5f) * 215;
    ww::Button* button = panelui::ListButton(s, o, cls, "useCats", i, "sprites/slot_make.svg", {x, 230}, {200, 200});
    ww::GameObject* slot = button->gameObject;
    auto* pos = slot->AddComponent<ChangePos>();
    pos->posid = i;
    pos->button = button;
    pos->image = panelui::Picture(s, "image", slot, CardSprite(0), {0, -6}, {170, 170});
    p->useCats.push_back(pos);
  }
  return p;
}
