/*
 * Runs the benchmark sections named on the command line, or the table of limits when none is
 * named. The table of sections comes first, since its names are also the values that the parser
 * accepts. Parsing then fills the shared options, and the sections run last and read them. Google
 * Benchmark takes its own flags out of the arguments before CLI11 sees the rest.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/base/containers.h"
#include "sections.h"

namespace {

struct Section {
    std::string name;
    std::function<void()> run;
};

}  // namespace

int main(int argc, char** argv) {
    // Four threads of the software rasteriser stand in for a weak phone's graphics; the variable can say otherwise.
    setenv("LP_NUM_THREADS", "4", /*overwrite=*/0);
    kv::bench::Options options;
    // Built before the command line is parsed, so the lambdas hold `options` by reference: a copy
    // taken here would keep the defaults.
    const Section sections[] = {
        {"proving-ground", kv::bench::PrintProvingGround},
        {"timings", [] { benchmark::RunSpecifiedBenchmarks(); }},
        {"limits", [&options] { kv::bench::PrintLimits(options); }},
        {"duels", [&options] { kv::bench::PrintDuels(options); }},
        {"camera", [&options] { kv::bench::PrintCameraClearance(options); }},
        {"drawn", [&options] { kv::bench::PrintDrawnOnly(options); }},
        {"passes", [&options] { kv::bench::PrintPasses(options); }},
    };

    std::vector<std::string> chosen;
    std::vector<std::string> names;
    for (const Section& section : sections) names.push_back(section.name);

    CLI::App command("Measures how the cars drive and how fast the game runs. Takes --benchmark_* options too.");
    command.add_option("sections", chosen, "What to run; the table of limits by default")->check(CLI::IsMember(names));
    command.add_option(
        "--only", options.only,
        "Of the limits, the Duels and the camera: \"menus\", \"launch\", or the start of a track's id; of the "
        "limits, also \"menus\" and such starts after it, and of the drawn races, several starts, separated by commas "
        "and raced in that order");
    command.add_option("--repeat", options.repeat, "Of the drawn races: how many times to race each, in one process");
    command.add_flag("--frames", options.frames,
                     "Of the drawn races: a line for each frame over the goal, with what it drew, uploaded and waited");
    command.add_option("--over", options.framesOverMs,
                       "Of the drawn races, with --frames: the frames longer than this many milliseconds, rather than "
                       "longer than the goal");
    command.add_option("--rebuild-seconds", options.rebuildSeconds, "What ./run measured, for the table of limits");
    // Google Benchmark would answer a request for help with its own options alone.
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    const bool help = std::any_of(arguments.begin(), arguments.end(),
                                  [](std::string_view argument) { return argument == "--help" || argument == "-h"; });
    // Removes the --benchmark_* flags it knows from argv and lowers argc, so it has to come before
    // the parser, which would refuse them as unknown.
    if (!help) benchmark::Initialize(&argc, argv);
    // Returns from main after a request for help or a bad argument, before any section has
    // started.
    CLI11_PARSE(command, argc, argv);

    if (chosen.empty()) chosen.push_back("limits");
    for (const Section& section : sections) {
        // The table sets the order, not the command line: `duels limits` runs the limits first,
        // and a name given twice runs once.
        if (!kv::Contains(chosen, section.name)) continue;
        if (chosen.size() > 1) fmt::print("\n== {} ==\n", section.name);
        section.run();
    }
    benchmark::Shutdown();
}
