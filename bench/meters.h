#pragma once

#include <cstdint>
#include <functional>

namespace kv::bench {

struct Cost {
    double wallMs = 0.0;
    double processorMs = 0.0;      ///< Of the calling thread, so other programs hardly change it.
    std::int64_t allocations = 0;  ///< By `new`, on the calling thread.
};

Cost CostOf(const std::function<void()>& work);

/// The most that the process has had resident.
double PeakMegabytes();
/// Over the last minute.
double LoadAverage();

}  // namespace kv::bench
