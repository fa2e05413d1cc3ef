#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/math/math.h"
#include "engine/time/date_time.h"

namespace kv {

/// One run of the engine. There is one at a time; when it dies, so does every object and all static state.
class Application {
public:
    struct Settings {
        std::filesystem::path dataFolder;     ///< Empty: nothing is stored.
        std::filesystem::path assetFolder;    ///< Empty: the assets that came with the program.
        std::uint64_t seed = 0;               ///< Of the game's random generator.
        std::function<DateTime()> wallClock;  ///< Empty: the device's clock.
        AudioOutput audio = AudioOutput::Silent;
    };

    /// Throws `std::runtime_error` with a line for the player when the game cannot run.
    explicit Application(const Settings& settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs one frame that lasts `realSeconds`. True when it was drawn: a still picture is not drawn again. A drawn
    /// frame is shown when the next one draws on the screen, after the next one's steps: those are run while it is
    /// still being drawn.
    bool Frame(double realSeconds);
    /// Shows the frame drawn last, if it is not on screen yet, once it is drawn; with a finite `withinSeconds`, only
    /// if that is within it: before the loop sleeps, say. True when it is on screen.
    bool ShowLastFrame(double withinSeconds = kInfinity);
    /// Draws the next frame even if the picture is still: when the window has lost what it showed, say.
    void Redraw() { redrawDue = true; }

    /// Whether each frame is drawn. Off at first: the game runs the same either way.
    void SetDrawing(bool value) { drawing = value; }

    /// The app goes to the background or is about to close (true), or comes back (false).
    /// What the game writes in answer is on disk when this returns.
    void SetPaused(bool paused);

private:
    /// Whether the picture may differ from the last one drawn, when the game says that it is still.
    bool StillPictureChanged();

    bool drawing = false;
    bool redrawDue = true;
    std::optional<Vec2> lastHover;  ///< Of the last frame: a control under the mouse looks different.

    /// A member, so that a constructor that throws cleans up too.
    struct Teardown {
        ~Teardown();
    } teardown;
};

}  // namespace kv
