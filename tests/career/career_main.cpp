/*
 * Has the autopilot play the career and turns the outcome into an exit code. A single Playthrough
 * is taken to the garage, driven through missions, championships and daily races in turn, and then
 * used to work out the class prices.
 */
#include <fmt/format.h>

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "career/career_proof.h"
#include "career/class_prices.h"
#include "engine/base/log.h"
#include "playtest/playthrough.h"

namespace kv {
namespace {

constexpr float kLongestWait = 70.0f;  ///< For a class: about an hour (minutes).

bool ProveCareer(const Simulation::Settings& settings, const DrivingStyle& style) {
    Playthrough game(settings);
    game.Until(Phase::garage);

    CareerProof proof(game, style);
    proof.DriveMissions();
    proof.DriveChampionships();
    proof.DriveDailyRaces();
    const float wait = ReportClassPrices(game);

    // One lost race, one class that takes longer than the limit or one logged error is enough to
    // fail the run.
    const bool passed = proof.RacesLost() == 0 && wait <= kLongestWait && Log::RecentErrors().empty();
    fmt::print("{}: {} races lost, at most {:.0f} minutes for a class, {} errors logged\n",
               passed ? "PASSED" : "FAILED", proof.RacesLost(), wait, Log::RecentErrors().size());
    return passed;
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    kv::Simulation::Settings settings;
    bool tidy = false;
    CLI::App app("Has the autopilot win every mission, championship stage and daily race, and prices the classes.");
    app.add_option("--assets", settings.assetFolder, "The assets folder")->check(CLI::ExistingDirectory);
    app.add_option("--seed", settings.seed, "For the values of the cars' details")->capture_default_str();
    app.add_flag("--tidy", tidy, "Drive as a careful player does, to see where skill or upgrades are needed");
    // On a bad option or a request for help this returns from main, before a game is set up.
    CLI11_PARSE(app, argc, argv);

    try {
        return kv::ProveCareer(settings, tidy ? kv::kTidyStyle : kv::kFastStyle) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
