#pragma once

#include <cstdint>

namespace kv {

/// A set of the 32 layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << (layers & 31)));
}

constexpr bool HasLayer(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

}  // namespace kv
