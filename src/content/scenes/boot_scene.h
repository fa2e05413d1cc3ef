#pragma once

#include <string_view>

namespace kv {

class Object;

inline constexpr std::string_view kBootScene = "Boot";

/// The first scene: the hub, unless this run has one already, and the logo that leads to the garage.
void BuildBootScene();

/// The hub with its stores, services and catalogues. Nothing is loaded yet.
void BuildHub(Object& object);

}  // namespace kv
