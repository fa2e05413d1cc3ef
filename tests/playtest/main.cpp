/*
 * Runs the game from standard input: the options set up the simulation, then each line is carried
 * out in turn and answered with one line of JSON. Exceptions that `RunCommand` lets through leave
 * `PlayScript` and reach the handler of `main`, which reports them and ends with a failure code.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "core/save_messages.h"
#include "engine/base/strings.h"
#include "engine/platform/screen.h"
#include "playtest/commands.h"

namespace kv {
namespace {

void Print(const Reply& reply) {
    // Bytes that are not valid UTF-8 are replaced, as `dump` would throw on them by default.
    // `std::endl` flushes, so a program that waits for each answer before it sends the next line
    // does not hang.
    std::cout << reply.dump(-1, ' ', false, Reply::error_handler_t::replace) << std::endl;
}

DateTime ParseNow(const std::string& text) {
    // The calendar ends with 9999, where the clock would stop and nothing that waits for a later day would come.
    constexpr int kLastYear = 9998;
    const std::optional<DateTime> now = DateTime::Parse(text);
    if (!now) throw PlayError("--now takes a time such as 2030-01-01T12:00:00");
    // The local year counts: 9998 passes and 9999 is refused.
    if (now->Local().year > kLastYear) {
        throw PlayError(
            fmt::format("--now takes a time in the year {} or before, so that the clock can run on: {} is "
                        "too late",
                        kLastYear, text));
    }
    return *now;
}

void PlayScript(const Simulation::Settings& settings, glm::ivec2 size) {
    Playthrough game(settings);
    Screen::SetSize(size);
    for (std::string line; std::getline(std::cin, line);) {
        const std::string_view command = Trim(line);
        // Blank lines and comments get no answer, so a caller that counts replies must leave them
        // out.
        if (command.empty() || command.starts_with('#')) continue;
        // Handled here because it ends the loop. `Prefs::Unsaved` is asked only after `Quit`, so
        // that the answer covers the state after closing.
        if (command == "quit") {
            game.Quit();
            Reply reply{{"ok", true}};
            if (const auto unsaved = Prefs::Unsaved()) reply["unsaved"] = WriteFailureText(*unsaved, /*closing=*/true);
            return Print(reply);
        }
        Print(RunCommand(game, command));
    }
    // Input that ends without "quit" closes the game too, but prints no reply.
    game.Quit();
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) try {
    kv::Simulation::Settings settings;
    // The default goes through text so that the help can show it, and `ParseNow` reads it back
    // like a given one.
    std::string now = settings.now.ToString();
    std::pair size{1280, 720};

    CLI::App options("Plays Kavorun from a script: one command a line in, one JSON object a line out.", "playtest");
    options.option_defaults()->always_capture_default();
    options.add_option("--data", settings.dataFolder, "The folder of the saved game")->required();
    options.add_option("--assets", settings.assetFolder, "Assets other than those built with the program");
    options.add_option("--seed", settings.seed, "Of the game's random generator");
    options.add_option("--now", now, "The local time at the start");
    options.add_option("--fps", settings.fps, "Frames in a second")->check(CLI::Range(3, 1000));
    // "1280x720" is split at the "x", and each half must lie within 16 to 8192.
    options.add_option("--size", size, "WIDTHxHEIGHT in pixels")->delimiter('x')->check(CLI::Range(16, 8192));
    CLI11_PARSE(options, argc, argv);

    settings.now = kv::ParseNow(now);
    kv::PlayScript(settings, {size.first, size.second});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    kv::Print({{"ok", false}, {"error", error.what()}});
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
