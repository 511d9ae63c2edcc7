#pragma once
// SIGTERM and SIGINT end the game as its own quit does, save included. The handler only
// records the signal (nothing else is safe inside it); the window loop and the driver look
// between frames and quit from there.

// Installs the handlers; blocking reads are interrupted rather than restarted, so a driver
// waiting on its script hears the signal too.
void CatchQuitSignals();

// The signal that asked the game to end, or 0.
int QuitSignal();
