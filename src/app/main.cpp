#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/scene_list.h"
#include "engine/application.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"

namespace kv {
namespace {

void Play(const std::string& dataFolder, bool fullscreen) {
    Window window({.title = "Kavorun", .fullscreen = fullscreen});
    Application application({.dataFolder = dataFolder.empty() ? UserDataFolder("kavorun") : dataFolder.c_str(),
                             .seed = std::random_device()(),
                             .audio = AudioOutput::Device});
    StartGame();
    RunMainLoop(application, window);
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) try {
    std::string dataFolder;
    bool fullscreen = false;

    CLI::App options("Kavorun: race and drift.", "kavorun");
    options.set_version_flag("--version", "kavorun " KAVORUN_VERSION);
    options.add_option("--data", dataFolder, "Keep progress and settings in this folder")->type_name("DIR");
    options.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches)");
    CLI11_PARSE(options, argc, argv);

    kv::Play(dataFolder, fullscreen);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "kavorun: {}\n", error.what());
    return EXIT_FAILURE;
}
