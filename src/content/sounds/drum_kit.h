#pragma once

#include <vector>

namespace kv {

/// The samples of each drum, at their place in the balance of a tune.
struct DrumKit {
    std::vector<float> kick;
    std::vector<float> snare;
    std::vector<float> closedHiHat;
    std::vector<float> openHiHat;
    std::vector<float> cymbal;

    /// Synthesised on the first call.
    static const DrumKit& Shared();
};

}  // namespace kv
