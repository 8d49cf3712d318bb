/*
 * Opens the window, builds the drawing, sound and input around it, and drives the engine frame by
 * frame. Each pass takes in events, runs an engine frame, which draws through the render hook,
 * then presents the picture and waits out the rest of the frame's time. The hook and the sound
 * backend refer to objects owned by runWindowed, so the loop unplugs them from the engine when it
 * finishes.
 */
#include "platform/sdl/WindowedRun.h"

#include <SDL.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/system/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/system/Screen.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/sdl/AudioPlayer.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/LibraryMessages.h"
#include "platform/sdl/NoticeBanner.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SpriteDrawer.h"
#include "platform/sdl/SpriteImages.h"
#include "platform/sdl/StderrToLog.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowError.h"

namespace tw::sdl {
namespace {

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Everything the loop draws and hears with, built once the window is open.
struct Backend {
    // Members are built in the order declared here, and later ones take references to earlier ones
    // (sprites to painter and images, scene and ui to sprites), so keep that order.
    Window& window;
    Painter painter;
    AudioPlayer audio;
    SpriteImages images;
    SpriteDrawer sprites;
    SceneRenderer scene;
    UiRenderer ui;
    NoticeBanner notice;
    InputTranslator input;

    Backend(Window& w, const WindowedRun& run)
        : window(w),
          painter(w.renderer()),
          audio(run.assets / "audio"),
          images(w.renderer(), run.assets / "sprites"),
          sprites(painter, images),
          scene(painter, sprites),
          ui(painter, sprites),
          notice(painter),
          input(w.pixelsPerPoint()) {}
};

void syncScreen(Backend& b) {
    Vec2 px = b.window.pixelSize();
    Screen::setSize(static_cast<int>(px.x), static_cast<int>(px.y));
    b.input.setPixelsPerPoint(b.window.pixelsPerPoint());
}

// Returns true when the window's size or mode changed.
bool pollEvents(Backend& b) {
    bool changed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The window's own keys can switch the mode inside handleEvent, so the mode is compared
        // before and after each event.
        bool fullscreenBefore = b.window.fullscreen();
        // Events the window used up do not reach the game.
        if (!b.window.handleEvent(event)) b.input.handle(event);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) changed = true;
        if (b.window.fullscreen() != fullscreenBefore) changed = true;
    }
    return changed;
}

int loop(Engine& engine, Backend& b, const WindowedRun& run) {
    engine.audio().setBackend(std::make_unique<SdlAudioBackend>(b.audio));
    float masterDb = 0;
    // The volume may have been set before this player existed, so it is carried over.
    if (engine.audio().getParameter("Master", SdlAudioBackend::masterVolumeParameter, masterDb)) {
        b.audio.setMasterVolumeDb(masterDb);
    }
    syncScreen(b);
    try {
        if (run.onStart) run.onStart();
    } catch (...) {
        // The sound output dies with this loop: the engine must not keep it.
        engine.audio().setBackend(std::make_unique<SilentAudioBackend>());
        throw;
    }
    engine.setRenderHook([&] {
        b.scene.draw(engine);
        b.ui.draw();
        b.notice.draw();
        // Flushed last, so the whole picture has reached the renderer before the screenshot and
        // present.
        b.painter.flush();
    });
    FramePacer pacer(run.framesPerSecond);
    // Set one frame back, so the first frame's length is about 1/60 s at 60 frames per second, not
    // nearly zero.
    double last = secondsNow() - 1.0 / run.framesPerSecond;
    int result = 0;
    for (std::int64_t i = 0; run.frames < 0 || i < run.frames; ++i) {
        if (pollEvents(b) && run.onWindowChanged) run.onWindowChanged(b.window.windowedSize(), b.window.fullscreen());
        double now = secondsNow();
        if (run.replayFrame) {
            engine.frame(run.replayFrame());
        } else {
            syncScreen(b);
            engine.frame(static_cast<float>(now - last));
        }
        last = now;
        // Checked after the frame has run, so a quit requested during it still gets its
        // screenshot. With 120 frames, the last is i = 119.
        bool lastFrame = (run.frames >= 0 && i + 1 == run.frames) || Application::isQuitRequested();
        // Must come before present(). A failed save changes the exit code, but the loop still ends
        // normally.
        if (lastFrame && run.screenshot && !b.window.saveScreenshot(*run.screenshot)) result = 1;
        b.window.present();
        if (Application::isQuitRequested()) break;
        double wait = pacer.waitAfterFrame(secondsNow());
        // SDL_Delay takes whole milliseconds and the cast rounds down: 12.7 ms sleeps for 12.
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    engine.setRenderHook(nullptr);
    engine.audio().setBackend(std::make_unique<SilentAudioBackend>());
    return result;
}

}  // namespace

int runWindowed(Engine& engine, const WindowedRun& run, std::ostream& err) {
    LibraryMessages::routeToLog();
    // Declared before the backend and so destroyed after it: the backend's painter and images use
    // the window's renderer.
    std::unique_ptr<Window> window;
    std::unique_ptr<Backend> backend;
    std::string failure;
    {
        // What the libraries print themselves while SDL looks for a display and a sound device.
        const StderrToLog libraries("library");
        try {
            window = std::make_unique<Window>(run.window);
            backend = std::make_unique<Backend>(*window, run);
        } catch (const WindowError& e) {
            // Kept until the redirection has ended; written here, a message to standard error
            // would land in the log.
            failure = e.what();
        }
    }
    if (!backend) {
        err << "tartwall: " << failure << '\n';
        return 1;
    }
    if (!backend->audio.available()) err << "tartwall: No sound device; playing without sound\n";
    syncScreen(*backend);
    return loop(engine, *backend, run);
}

}  // namespace tw::sdl
