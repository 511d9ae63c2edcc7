// The phone's back key: the most recent dialog first, then the open screen, then the
// question whether to quit.
#include "core/GameManager.h"
#include "ui/GameClosePanel.h"
#include "ui/Panel.h"
#if __has_include("battle/ChapterPanel.h")
#include "battle/ChapterPanel.h"
#define WW_HAS_CHAPTER_PANEL 1
#endif

void GameManager::EscBtnClick() {
  // The rebirth panel (when it exists) takes no back key: the rebirth must be answered.
  if (!panels.empty()) {
    if (Panel* top = panels.back()) top->Close();
    return;
  }
#ifdef WW_HAS_CHAPTER_PANEL
  if (chapterPanel && chapterPanel->gameObject->activeSelf()) {
    chapterPanel->gameObject->SetActive(false);
    return;
  }
#endif
  if (gameClosePanel && !gameClosePanel->gameObject->activeSelf()) gameClosePanel->gameObject->SetActive(true);
}
