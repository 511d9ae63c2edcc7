#include "core/GameManager.h"

MaskPanel* GameManager::GetMaskPanel() { return nullptr; }
