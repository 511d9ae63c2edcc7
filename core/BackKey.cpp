// The phone's back key. Each screen says what the key does while it is shown
// (Screen::backKey): a screen that must be answered swallows it, the most recent dialog
// closes first, then the first of the shown full screens hides, and with nothing open the
// key asks whether to quit.
#include <algorithm>

#include "core/GameManager.h"
#include "ui/GameClosePanel.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

void GameManager::EscBtnClick() {
  auto shown = [](Screen* s) { return s && s->IsShown(); };
  for (Screen* s : screens)
    if (shown(s) && s->backKey == Screen::BackKey::Blocks) return;
  if (!panels.empty()) {
    if (Panel* top = panels.back()) top->OnBackKey();
    return;
  }
  Screen* first = nullptr;
  for (Screen* s : screens)
    if (shown(s) && s->backKey == Screen::BackKey::FullScreen && (!first || s->backKeyOrder < first->backKeyOrder))
      first = s;
  if (first) {
    first->OnBackKey();
    return;
  }
  if (gameClosePanel && !gameClosePanel->IsShown()) gameClosePanel->gameObject->SetActive(true);
}
