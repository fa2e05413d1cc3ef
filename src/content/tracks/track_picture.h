#pragma once

#include <memory>
#include <string_view>

namespace kv {

class Texture;

/// A 16:9 view of a track's most scenic spot, for its tile. Nothing is built until it is first drawn, and it is kept
/// for later runs.
std::shared_ptr<Texture> TrackPicture(std::string_view levelId);

}  // namespace kv
