/*
 * Runs the soak trials from the command line. A table ties each command to a series, and main
 * copies the chosen ones in table order, puts the seed and count from the options into them and
 * hands them to RunSeries. The exit status is a success only if every series that was run has
 * passed.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <limits>
#include <optional>
#include <thread>

#include "soak/records.h"
#include "soak/trial_runner.h"

namespace kv::Soak {
namespace {

// Larger than any count can be, so all the races of the memory command fall into a single trial,
// whatever --count says.
constexpr int kAllInOneTrial = std::numeric_limits<int>::max();

// A count is in the unit that the help text names: 100,000 monkey actions at 1000 per trial make
// 100 trials.
const struct {
    Series series;
    const char* help;
} kCommands[] = {
    {{.name = "monkey", .run = RunMonkey, .count = 100'000, .countPerTrial = 1000, .patience = 1800},
     "Tap, race, move the clock and restart at random; counts actions"},
    {{.name = "kills", .run = RunKill, .count = 500, .patience = 300},
     "Kill the game while it boots, sells, opens a box or pays for a race"},
    {{.name = "damage", .run = RunDamage, .count = 10'000, .patience = 120, .prepare = PrepareDamage},
     "Spoil something that is stored, or fill the disk, and play on"},
    {{.name = "pages",
      .run = RunPage,
      .count = std::numeric_limits<int>::max(),
      .patience = 300,
      .prepare = PreparePages,
      .available = VeteranPages},
     "Zero each page of a veteran's save in turn; what can still be read must come back"},
    {{.name = "types", .run = RunStoredTypes, .count = 59, .patience = 300, .prepare = PrepareRecords},
     "Store each key as each type that the database holds; counts cases"},
    {{.name = "fields", .run = RunFieldValues, .count = 678, .patience = 300, .prepare = PrepareRecords},
     "Make each field of each record null, negative or out of range; counts cases"},
    {{.name = "files", .run = RunSpecialFiles, .count = 8, .patience = 300, .prepare = PrepareRecords},
     "Make each file that the game reads a pipe, a device, a folder or a huge file; counts cases"},
    {{.name = "memory", .run = RunRaces, .count = 100, .countPerTrial = kAllInOneTrial, .patience = 3600},
     "Watch the heap over many races in one run; counts races"},
};

}  // namespace
}  // namespace kv::Soak

// The try block spans the whole body, so a standard exception from the options or from a series
// ends in a message and a failure status.
int main(int argc, char** argv) try {
    using namespace kv::Soak;

    std::uint64_t seed = 1;
    // Stays empty unless the option is given, and each series then keeps its count from the table.
    std::optional<int> count;
    // The library may report 0 when it cannot tell the number of processors, hence the lower bound
    // of 1.
    int jobs = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);

    CLI::App options("Tries to make Kavorun crash, hang or lose progress. Without a command it runs them all.", "soak");
    options.add_option("--seed", seed, "Of the first trial; the others count on from it")->capture_default_str();
    options.add_option("--count", count, "In place of the command's own count")->check(CLI::PositiveNumber);
    options.add_option("--jobs", jobs, "Processes at a time")->check(CLI::PositiveNumber)->capture_default_str();
    // Falling through passes options that a command does not know up to the main ones, so --seed
    // may stand before or after the command's name.
    for (const auto& [series, help] : kCommands) options.add_subcommand(std::string(series.name), help)->fallthrough();
    // Returns from main by itself on a wrong option and after printing the help.
    CLI11_PARSE(options, argc, argv);

    bool passed = true;
    // Taken by value, since the table is constant and the seed and count are set on the copy.
    for (auto [series, help] : kCommands) {
        if (!options.get_subcommands().empty() && !options.got_subcommand(std::string(series.name))) continue;
        series.firstSeed = seed;
        series.count = count.value_or(series.count);
        // RunSeries stands on the left so that it is called even after a failure. The other way
        // round, the first failed series would skip all the later ones.
        passed = RunSeries(series, jobs) && passed;
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
    return EXIT_FAILURE;
}
