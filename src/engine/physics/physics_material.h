#pragma once

#include <string_view>

namespace kv {

/// What a collider is made of. Materials are constants, told apart by their address.
struct PhysicsMaterial {
    std::string_view name;
    float friction = 0.7f;    ///< The frictions of two colliders multiply. Tyres have their own grip.
    float bounciness = 0.0f;  ///< 0..1; the bouncier of the two counts.
};

inline constexpr PhysicsMaterial kDefaultMaterial{"Default"};

}  // namespace kv
