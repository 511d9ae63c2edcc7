#pragma once
#include "core/GameConfig.h"

// Registers the screen-label resources the pools are made from ("FadeText", "GradeText",
// "UnionText", "plusCashText").
void RegisterUiPrefabs(const GameConfig& config);
