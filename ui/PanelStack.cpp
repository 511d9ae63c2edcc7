/*
 * Hands out the first inactive backdrop, or nullptr when none is free.
 */
#include "core/GameManager.h"
#include "ui/MaskPanel.h"

MaskPanel* GameManager::GetMaskPanel() {
  for (MaskPanel* m : maskPanels)
    if (m && !m->gameObject->activeSelf()) return m;
  return nullptr;
}
