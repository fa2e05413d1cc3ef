#pragma once

#include <array>
#include <vector>

#include "data/enums.h"
#include "race/ghosts/ghost_path.h"

namespace kv {

/// A drive against the clock, with the car that made it.
struct CarGhost : GhostPath {
    struct FrameKey {
        Vec3 Values;
    };

    using WheelsValues = FrameKey;

    struct WheelsFrames {
        std::array<WheelsValues, kGhostWheels> WheelNumbers;
    };

    /// Copies the path into the frame keys; the next copies them back.
    void GhostToFramekeys();
    void FramekeysToGhost();

    OldVehicleName Vehicle = OldVehicleName::Pipit;
    int CarPosition = 0;  ///< The spawn point's index.
    float time = 0.0f;    ///< s.
    std::vector<int> StylingItems;

    // The path once more, as plain records.
    std::vector<FrameKey> positionFrameKeys;
    std::vector<FrameKey> rotationFrameKeys;
    std::vector<WheelsFrames> wheelsPosFrames;
    std::vector<WheelsFrames> wheelsRotFrames;
};

}  // namespace kv
