#include "cats/ChangePos.h"

#include "cats/CatChangePanel.h"
#include "core/GameManager.h"
#include "economy/CatPanel.h"

void ChangePos::Awake() {
  if (button) button->onClick = [this] { Change(); };
}

void ChangePos::Change() {
  GameManager* gm = GameManager::Instance;
  // A grey position takes no taps; a second tap while the panel closes changes nothing.
  if (!changeable || !gm || (panel && panel->isClick)) return;
  for (int member : gm->myInfo.selectCats)
    if (member == id) {
      gm->ChangeCatID(posid, id, selectid);
      break;
    }
  if (catPanel) catPanel->SetOutLine();
  if (panel) panel->Close();
}
