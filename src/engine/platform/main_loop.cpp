/*
 * Runs the application until it is told to quit, by SDL or by a signal. Each pass empties the
 * event queue, then either naps while the window is hidden or runs a frame and sleeps off part of
 * its time. Events are polled during a pause as well, which is how the loop learns that it may go
 * on. The folder for saved games is found here too.
 */
#include "engine/platform/main_loop.h"

#include <SDL.h>
#include <chrono>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "engine/application.h"
#include "engine/platform/input_devices.h"
#include "engine/platform/pacing.h"
#include "engine/platform/window.h"

namespace kv {

namespace {

using Clock = std::chrono::steady_clock;

/// Sleeping a little less than a frame leaves the pacing to vertical sync, where there is one.
constexpr double kSleptShare = 0.9;
constexpr std::chrono::milliseconds kBackgroundNap{100};

// Of a type that a signal handler may write; the loop reads it once a pass.
volatile std::sig_atomic_t stopRequested = 0;

class MainLoop {
public:
    MainLoop(Application& running, Window& shownIn) : application(running), window(shownIn), devices(shownIn) {}

    void Run() {
        for (Clock::time_point last = Clock::now(); PollEvents();) {
            if (paused) {
                std::this_thread::sleep_for(kBackgroundNap);
                // Keeps the time spent paused out of the next frame's step.
                last = Clock::now();
                continue;
            }
            const Clock::time_point now = Clock::now();
            window.SyncSize();
            // Measured from start to start, so that the sleep at the end of a frame counts towards
            // the next step.
            application.Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
            Pace(now);
        }
        application.SetPaused(true);
    }

private:
    /// A frame that is drawn in time is shown before the loop sleeps, rather than after it as the next frame draws;
    /// one that is not stays held while the next frame's steps run.
    void Pace(Clock::time_point frameStart) {
        const auto& wanted = Pacing::Requested();
        wanted.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        // Without a target rate the loop does not sleep here at all.
        if (wanted.targetFrameRate <= 0) return;
        // Counted from the start of the frame, so its work is included: at 60 frames a second the
        // loop wakes 15 ms after it, with 1.7 ms to spare.
        const Clock::time_point wake =
            frameStart + std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(kSleptShare / wanted.targetFrameRate));
        if (application.ShowLastFrame(std::chrono::duration<double>(wake - Clock::now()).count())) {
            std::this_thread::sleep_until(wake);
        }
    }

    /// False when it is time to close.
    bool PollEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Leaves at once, with the rest of the queue unread.
            if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return false;
            if (event.type == SDL_APP_WILLENTERBACKGROUND) inBackground = true;
            if (event.type == SDL_APP_DIDENTERFOREGROUND) inBackground = false;
            // Key repeats are ignored, or holding F11 would flip the window back and forth.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                window.SetFullscreen(!window.IsFullscreen());
            }
            if (event.type == SDL_WINDOWEVENT) application.Redraw();
            devices.Handle(event);
        }
        const bool hidden = inBackground || window.IsMinimized();
        // Tells the application only when the state changes, and only after the whole queue is
        // read, so hiding and returning within one pass goes unnoticed.
        if (std::exchange(paused, hidden) != hidden) application.SetPaused(paused);
        return stopRequested == 0;
    }

    Application& application;
    Window& window;
    InputDevices devices;
    bool inBackground = false;
    bool paused = false;
};

}  // namespace

void RunMainLoop(Application& application, Window& window) {
    // The handler only sets the flag, and the loop ends at its next poll; in a pause that can take
    // one nap.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopRequested = 1; });
    application.SetDrawing(true);
    MainLoop(application, window).Run();
}

std::filesystem::path UserDataFolder(const char* programName) {
    // SDL allocates the path, so it has to be released with SDL_free, even when copying it throws.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", programName), SDL_free);
    if (!folder) throw std::runtime_error(std::string("no folder for the saved game (give --data): ") + SDL_GetError());
    return folder.get();
}

}  // namespace kv
