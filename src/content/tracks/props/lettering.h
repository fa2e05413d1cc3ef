#pragma once

#include <string_view>

namespace kv {

class MeshBuilder;

/// Writes in flat block capitals, centred on the origin and facing -z. It knows the letters of the tracks' signs, and
/// leaves a gap for any other.
void AddLettering(MeshBuilder& kit, std::string_view text, float height);

}  // namespace kv
