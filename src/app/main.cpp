/*
 * Starts the game from the command line: main reads the options, and Play opens the window,
 * creates the application and runs the main loop until it ends. Failures reach the player through
 * the window once there is one, and through standard error alone before that.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <optional>
#include <random>

#include "app/scene_list.h"
#include "core/save_messages.h"
#include "engine/application.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"

namespace kv {
namespace {

constexpr const char* kTitle = "Kavorun";

/// Tells the player in the window as well as on standard error.
void Tell(Window& window, const std::string& text) {
    fmt::print(stderr, "kavorun: {}\n", text);
    window.ShowMessage(kTitle, text);
}

/// False when the game could not start; the player has been told why.
bool Play(const std::string& dataFolder, bool fullscreen) {
    // Opened before the application and destroyed after it, so it can show why the application
    // failed to start.
    Window window({.title = kTitle, .fullscreen = fullscreen});
    // Optional so that it can be built inside the try block and still live after it.
    std::optional<Application> application;
    try {
        application.emplace(
            Application::Settings{.dataFolder = dataFolder.empty() ? UserDataFolder("kavorun") : dataFolder.c_str(),
                                  .seed = std::random_device()(),
                                  .audio = AudioOutput::Device});
    } catch (const std::runtime_error& error) {
        Tell(window, error.what());
        return false;
    }
    StartGame();
    RunMainLoop(*application, window);
    // Checked after the loop, while the window can still show a message. Unsaved progress does not
    // turn the result into a failure.
    if (const auto unsaved = Prefs::Unsaved()) Tell(window, WriteFailureText(*unsaved, /*closing=*/true));
    return true;
}

}  // namespace
}  // namespace kv

// The handler covers the whole body, so whatever Play does not catch, such as a window that fails
// to open, ends as a message and a failure code.
int main(int argc, char** argv) try {
    std::string dataFolder;
    bool fullscreen = false;

    CLI::App options("Kavorun: race and drift.", "kavorun");
    // The version macro has to be a string literal, as it is joined to the text before it.
    options.set_version_flag("--version", "kavorun " KAVORUN_VERSION);
    options.add_option("--data", dataFolder, "Keep progress and settings in this folder")->type_name("DIR");
    options.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches)");
    // Returns from main by itself after --help, --version or a wrong option, so no window opens.
    CLI11_PARSE(options, argc, argv);

    return kv::Play(dataFolder, fullscreen) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "kavorun: {}\n", error.what());
    return EXIT_FAILURE;
}
