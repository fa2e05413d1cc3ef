#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include <stdexcept>
#include <string_view>

#include "engine/base/heap.h"
#include "engine/platform/screen.h"

namespace kv {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;

// These belong to the process: a window may be opened before an application, and outlive it.
Window* current = nullptr;
int contextsMade = 0;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// Without a display SDL falls back on a driver that shows nothing, which is of no use unless it was asked for.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
           (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

void StartVideo(bool offscreen) {
    // The graphics driver's threads start with the window.
    OneHeapForEveryThread();
    // SDL turns an interrupt into a quit event, and nobody polls for those off screen.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0", SDL_HINT_DEFAULT);
    // Without that folder there can be no Wayland, and trying it prints a confusing error.
    if (std::string_view(SDL_GetPlatform()) == "Linux" && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("There is no display to open a window on");
}

/// The leak checker runs at the process's end, and cannot see what an unloaded graphics driver still held: that
/// would all count as lost. So under it every library that a window brought in stays loaded.
void KeepLibrariesLoaded() {
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* /*unused*/) {
            if (*library->dlpi_name != '\0') dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

Window::Window(const Settings& settings) : offscreen(settings.offscreen) {
    if (current) throw std::logic_error("A window is open already");
    StartVideo(offscreen);
    try {
        Open(settings);
    } catch (...) {
        Close();
        throw;
    }
    current = this;
    ++contextsMade;
    KeepLibrariesLoaded();
    SyncSize();
}

Window::~Window() {
    current = nullptr;
    Close();
}

void Window::Open(const Settings& settings) {
    if (!offscreen && FellBackOnNoDisplay()) throw std::runtime_error("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                              settings.size.y, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (context == nullptr) Fail("This device cannot draw with OpenGL ES 3.0");
    if (offscreen) return;

    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    // A late frame is better shown at once than a whole refresh later, where the driver can do that.
    constexpr int kAdaptiveSync = -1;
    if (!settings.vsync || SDL_GL_SetSwapInterval(kAdaptiveSync) != 0) SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() {
    return current;
}

int Window::ContextId() {
    return current ? contextsMade : 0;
}

void Window::SyncSize() {
    if (offscreen) return;
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    Screen::SetSize(size);
}

float Window::PixelScale() const {
    int pixels = 0;
    int units = 0;
    SDL_GL_GetDrawableSize(window, &pixels, nullptr);
    SDL_GetWindowSize(window, &units, nullptr);
    return units > 0 ? static_cast<float>(pixels) / static_cast<float>(units) : 1.0f;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window);
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::ShowMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window);
}

}  // namespace kv
