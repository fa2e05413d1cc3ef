/*
 * Measures each track of the shared catalogue by driving it, then writes the whole catalogue back
 * to its asset file. The measuring changes the catalogue in memory and the writing comes last, so
 * an exception while measuring leaves the file unwritten.
 */
#include <fmt/format.h>

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "career/target_measuring.h"
#include "engine/storage/assets.h"
#include "playtest/playthrough.h"
#include "tools/balance/balance_tool.h"

namespace kv {
namespace {

void WriteTargets(const Simulation::Settings& settings) {
    Playthrough game(settings);
    game.Until(Phase::garage);
    for (LevelTargetResults& level : AllLevels::Shared().levels) MeasureTargets(game, level);

    BalanceTool writer;
    writer.json = Assets::PathOf(AllLevels::kAsset);
    writer.WriteToJSON(AllLevels::Shared());
    fmt::print("wrote {}\n", writer.json.string());
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    kv::Simulation::Settings settings;
    CLI::App app("Measures the targets of every track with the autopilot, and writes them into the track catalogue.");
    app.add_option("--assets", settings.assetFolder, "The assets folder to work in")->check(CLI::ExistingDirectory);
    // This macro itself returns from main on a bad argument or on --help.
    CLI11_PARSE(app, argc, argv);

    try {
        kv::WriteTargets(settings);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
