#pragma once
// Which main-menu marks the record calls for; the badge refresh shows each one only while
// the screen it points at exists.
#include "core/MyInfo.h"
#include "platform/Clock.h"

struct MenuMarks {
  bool catNew = false, itemUp = false, catUp = false, shopNew = false;
};

MenuMarks ComputeMenuMarks(const MyInfo& info, const ww::DateTime& now, const ww::DateTime& freeBoxTime,
                           const ww::DateTime& dayShopResetTime);
