#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kv {

/// Stops at the limits of an `int`.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// For numbers that come from a save, which may hold anything.
constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

}  // namespace kv
