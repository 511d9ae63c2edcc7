#pragma once
// The game in a web page: the browser's animation frames run it, and the page talks to it
// through a few exported calls (app/Browser.cpp, browser/runtime.js).
#ifdef __EMSCRIPTEN__
struct RunOptions;

// Starts the game and hands it to the browser's animation frames; returns at once, the
// page keeps it running. 1 when the game cannot start (the page shows why).
int RunInBrowser(const RunOptions& options);
#endif
