#pragma once

#include <string>

#include "engine/math/math.h"

struct SDL_Window;

namespace kv {

/// A resizable window with an OpenGL ES 3.0 context; frames are drawn into it while it lives. One at a time.
/// It starts SDL's video and events. Each frame: poll events, `SyncSize`, run and draw the frame, which `Graphics`
/// swaps in as the next frame draws.
class Window {
public:
    struct Settings {
        std::string title;
        glm::ivec2 size{1280, 720};  ///< In the desktop's units.
        bool fullscreen = false;
        bool vsync = true;
        bool offscreen = false;  ///< Only a context: it needs no display, and frames stay in memory.
    };

    /// Throws `std::runtime_error` with a line for the player when there is no display or no OpenGL ES 3.0.
    explicit Window(const Settings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Null when none is open.
    static Window* Current();
    /// Differs for every context of the process; 0 while there is none.
    static int ContextId();

    /// Sets `Screen::Size` to the window's size in pixels.
    void SyncSize();
    /// Pixels for each unit of a mouse position: above 1 on a dense display.
    float PixelScale() const;

    void Swap();

    bool IsOffscreen() const { return offscreen; }
    bool IsMinimized() const;
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

    /// A message box that waits for the player.
    void ShowMessage(const std::string& title, const std::string& text);

private:
    void Open(const Settings& settings);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen = false;
};

}  // namespace kv
