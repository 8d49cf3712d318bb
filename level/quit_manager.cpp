/*
 * Hides the quit panel at start; Quit_G logs a message, then asks the application to quit.
 */
#include "level/quit_manager.h"

#include "platform/ui/Hud.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

namespace tw {

void quit_manager::Start() { hud::show(quit_canvas, false); }

void quit_manager::Quit_G() {
    Log::info(exitText);
    Application::Quit();
}

}  // namespace tw
