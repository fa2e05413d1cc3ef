#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/base/containers.h"
#include "engine/math/random.h"

namespace kv::Soak {

/// The game did something that it must never do.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> otherwise, Args&&... args) {
    if (!condition) throw Fault(fmt::format(otherwise, std::forward<Args>(args)...));
}

/// How often each thing has happened, for the closing report.
using Tally = std::map<std::string, int>;

/// One seeded attempt to break the game, in a process of its own. It fails by throwing, crashing or hanging.
struct Trial {
    Trial(std::uint64_t trialSeed, int trialCount, std::filesystem::path scratch)
        : seed(trialSeed), count(trialCount), folder(std::move(scratch)), random(RandomGenerator(seed).Next()) {}

    template <class List>
    auto& Pick(List& list) {
        return *std::next(std::begin(list), random.Range(0, Count(list)));
    }

    std::uint64_t seed;
    int count;                     ///< Of actions or races.
    std::filesystem::path folder;  ///< Empty at first.
    RandomGenerator random;
    Tally tally;
};

// The kinds of trial.

/// `count` actions of a monkey, from a first launch.
void RunMonkey(Trial& trial);
/// Kills the game in the middle of a deal, and starts it again.
void RunKill(Trial& trial);
/// Spoils one stored thing, or fills the disk, and plays on.
void RunDamage(Trial& trial);
/// `count` races in one run of the game.
void RunRaces(Trial& trial);

/// Zeroes one page of a veteran's save, and checks that every record the library can still read comes back.
void RunPage(Trial& trial);

/// Plays the save that `RunDamage` starts from. Once, before those trials.
void PrepareDamage(const std::filesystem::path& folder);
/// The same save, for `RunPage`.
void PreparePages(const std::filesystem::path& folder);
/// How many pages that save has.
int VeteranPages();

}  // namespace kv::Soak
