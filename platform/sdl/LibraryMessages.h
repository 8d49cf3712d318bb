#pragma once
// Sends what SDL and ALSA would print on standard error into the game's log
// instead (SDL's log output function, ALSA's error handler), so a machine
// without a sound card or a display server gets our one line about it, not
// the libraries' noise. What a library prints without a handler to set goes
// to the log through StderrToLog.

namespace tw::sdl {

class LibraryMessages {
public:
    // Safe to call more than once; takes effect before the libraries are started.
    static void routeToLog();
};

}  // namespace tw::sdl
