#pragma once
// The cat collection's strip: one page per element, each a tab button's stop. The pages
// are bound to the strip's local x position, so a scroll by finger and a tab press agree.

// The strip position a tab moves to: 0 for the first page, then one page further each.
float TabX(int tab);
// The page a strip position shows, or -1 past the last one.
int StripPage(float x);
