#pragma once

#include <string_view>

#include "soak/trial.h"

namespace kv::Soak {

/// Trials of one kind, with consecutive seeds.
struct Series {
    std::string_view name;
    void (*run)(Trial&) = nullptr;
    int count = 0;
    int countPerTrial = 1;
    unsigned patience = 0;  ///< A trial that takes longer hangs (s).
    void (*prepare)(const std::filesystem::path& folder) = nullptr;
    int (*available)() = nullptr;  ///< After `prepare`: how many different trials there are.
    std::uint64_t firstSeed = 1;
};

/// Runs each trial in a process of its own, `jobs` at a time, and prints what happened. True when none failed; the
/// log and the data folder of one that did are kept.
bool RunSeries(const Series& series, int jobs);

/// Forks: the child's id in the parent, 0 in the child.
int StartProcess();

}  // namespace kv::Soak
