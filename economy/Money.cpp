#include "core/GameManager.h"
#include "core/TextManager.h"

void GameManager::SetText() {
  auto* tm = TextManager::Instance;
  auto set = [&](ww::Text* t, int v) {
    if (!t) return;
    if (tm) tm->SetString(t, std::to_string(v));
    else t->text = std::to_string(v);
  };
  set(cashText, myInfo.tear);
  set(diaText, myInfo.diamond);
}
ww::Routine GameManager::NewImageCor() { co_return; }
void GameManager::CheckBox() {}
void GameManager::CheckItem() {}
void GameManager::RollDayShop() {}
