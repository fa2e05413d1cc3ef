#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kv::bench {

struct Cost {
    double wallMs = 0.0;
    double processorMs = 0.0;      ///< Of the calling thread, so other programs hardly change it.
    std::int64_t allocations = 0;  ///< By `new`, on the calling thread.
    std::int64_t pageFaults = 0;   ///< Minor ones, of the calling thread: memory that the system handed over.
};

Cost CostOf(const std::function<void()>& work);

/// Processor time of every thread of the process.
double ProcessMilliseconds();
/// How long one thread takes over a fixed loop of arithmetic, at its quickest of a few tries: the machine's speed now.
double FixedLoopMilliseconds();

/// The most that the process has had resident.
double PeakMegabytes();
/// What is resident now, by where it is mapped from, in MB: the largest first.
std::vector<std::pair<std::string, double>> ResidentByMapping();
/// Over the last minute.
double LoadAverage();

}  // namespace kv::bench
