/*
 * Installs one callback for SDL's log output and one for ALSA's errors; each labels the message
 * with its library and passes it to Log.
 */
#include "platform/sdl/LibraryMessages.h"

#include "platform/system/Log.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace tw::sdl {
namespace {

void sdlMessage(void*, int, SDL_LogPriority priority, const char* message) {
    const std::string text = std::string("SDL: ") + (message ? message : "");
    // SDL priorities rise with severity, so critical messages become warnings as well.
    if (priority >= SDL_LOG_PRIORITY_ERROR) Log::warning(text);
    else Log::info(text);
}

// ALSA reports every probe of a missing card; they are details for the log.
void alsaMessage(const char* file, int line, const char* function, int, const char* format, ...) {
    // Longer messages are cut to 511 characters plus the terminator by vsnprintf.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::info("ALSA " + std::string(file ? file : "") + ":" + std::to_string(line) + " (" +
              (function ? function : "") + "): " + text);
}

}  // namespace

void LibraryMessages::routeToLog() {
    SDL_LogSetOutputFunction(sdlMessage, nullptr);
    snd_lib_error_set_handler(alsaMessage);
}

}  // namespace tw::sdl
