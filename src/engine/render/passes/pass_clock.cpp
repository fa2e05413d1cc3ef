/*
 * Charges time and triangles to passes by differences: `Start` takes a frame's first reading, and
 * `Lap` adds what has changed since the last reading to its pass, then keeps the new reading for
 * the next lap. The sums go straight into the caller's `PassTimes`, which must outlive the
 * keeping.
 */
#include "engine/render/passes/pass_clock.h"

#include <ctime>

#include "engine/base/app_local.h"
#include "engine/render/gpu.h"

namespace kv::PassClock {
namespace {

struct Moment {
    double wallMs = 0.0;
    double processorMs = 0.0;
};

struct State {
    PassTimes* times = nullptr;
    Moment last;
    int triangles = 0;  ///< Counted by the last lap; the frame's count starts again after the frame's first moments.
};

AppLocal<State> state;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

Moment Now() {
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

}  // namespace

void Keep(PassTimes* into) {
    state->times = into;
}

bool IsKeeping() {
    return state->times != nullptr;
}

void Start() {
    if (!state->times) return;
    Gpu::Finish();
    ++state->times->frames;
    state->last = Now();
    state->triangles = 0;
}

void Lap(Pass pass) {
    if (!state->times) return;
    Gpu::Finish();
    const Moment now = Now();
    const auto index = static_cast<std::size_t>(pass);
    state->times->wallMs[index] += now.wallMs - state->last.wallMs;
    state->times->processorMs[index] += now.processorMs - state->last.processorMs;
    // This is a running count, so the last lap's is taken off: readings of 300 and then 1000 add
    // 300 and 700.
    const int triangles = Gpu::PeekStats().triangles;
    state->times->triangles[index] += triangles - state->triangles;
    state->triangles = triangles;
    state->last = now;
}

}  // namespace kv::PassClock
