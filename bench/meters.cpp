/*
 * Measures what a piece of work costs, and reads the memory of the process and the speed and load
 * of the machine. The replaced global `operator new` adds to a counter of the calling thread;
 * `CostOf` reads that counter, two clocks and the page faults before and after the work, and gives
 * the differences.
 */
#include "meters.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <new>
#include <sstream>

namespace {

thread_local std::int64_t allocations = 0;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

// The standard library's default array and nothrow forms call this one, so they are counted too;
// memory taken straight from malloc is not.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace kv::bench {

std::int64_t ThreadPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// The counters are subtracted and never reset, so calls can nest: 500 allocations before and 512
// after give 12, whatever an outer call began with. A lambda becomes a std::function before the
// first reading, so that is not charged to the work.
Cost CostOf(const std::function<void()>& work) {
    const Cost before{Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID), allocations,
                      ThreadPageFaults()};
    work();
    return {Milliseconds(CLOCK_MONOTONIC) - before.wallMs, Milliseconds(CLOCK_THREAD_CPUTIME_ID) - before.processorMs,
            allocations - before.allocations, ThreadPageFaults() - before.pageFaults};
}

double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double FixedLoopMilliseconds() {
    constexpr int kTries = 3;
    constexpr std::uint64_t kSteps = 100'000'000;
    double best = 1e9;
    for (int i = 0; i < kTries; ++i) {
        const double start = Milliseconds(CLOCK_MONOTONIC);
        std::uint64_t state = 88172645463325252ull;
        for (std::uint64_t step = 0; step < kSteps; ++step) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
        }
        // The volatile write uses the result; without it the compiler could drop the whole loop.
        volatile std::uint64_t kept = state;
        static_cast<void>(kept);
        best = std::min(best, Milliseconds(CLOCK_MONOTONIC) - start);
    }
    return best;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes: 204,800 becomes 200 MB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::vector<std::pair<std::string, double>> ResidentByMapping() {
    std::map<std::string, double> kilobytes;
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    std::string mapping;
    // A line with an address range opens each mapping and its `Rss:` line follows, so `mapping`
    // names the range that the size belongs to. Ranges of one name are summed.
    while (std::getline(maps, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "Rss:") {
            double size = 0.0;
            words >> size;
            kilobytes[mapping] += size;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string permissions, offset, device, inode, path;
            words >> permissions >> offset >> device >> inode >> path;
            // `/usr/lib/libm.so.6` becomes `libm.so.6`; `[heap]` has no slash, so npos + 1 wraps
            // to 0 and keeps it whole.
            mapping = path.empty() ? "anonymous" : path.substr(path.find_last_of('/') + 1);
        }
    }
    std::vector<std::pair<std::string, double>> sizes;
    for (const auto& [name, size] : kilobytes) sizes.emplace_back(name, size / 1024.0);
    std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return sizes;
}

double LoadAverage() {
    double load = 0.0;
    return getloadavg(&load, 1) == 1 ? load : 0.0;
}

}  // namespace kv::bench
