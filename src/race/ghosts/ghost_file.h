#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "race/ghosts/ghost_path.h"

namespace kv {

struct StoredGhost : GhostPath {
    int CarPosition = 0;  ///< The spawn point's index.
};

/// A ghost on disk: "KVG1", the spawn index, the number of frames, and then 30 floats to a frame (position and
/// angles of the body, the wheels' positions, the wheels' angles). Every number takes four bytes, the lowest first.
namespace GhostFile {

/// Relative to the working directory. None for a name that could lead out of the folder.
std::optional<std::filesystem::path> PathFor(std::string_view sceneName);

std::string Encode(const StoredGhost& ghost);
/// None unless the bytes are exactly one ghost, with every number finite.
std::optional<StoredGhost> Decode(std::string_view bytes);

}  // namespace GhostFile
}  // namespace kv
