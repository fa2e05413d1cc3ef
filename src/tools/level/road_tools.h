#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kv {

/// A road as the markers that it runs through, in world space.
class MarkedRoad final : public Component {
public:
    std::vector<Vec3> markers;
};

/// Turns a road's markers into waypoint triggers under this object, and back.
class RoadImportExport final : public Component {
public:
    Ref<MarkedRoad> road;

    /// Each waypoint faces the next, and the last the first.
    void ExportFromRoad();
    void ImportToRoad();
    /// Reverses three or more waypoints.
    void Reorder();
};

/// Picks a block of road by its type.
class LevelEditor : public Component {
public:
    enum class BlockType {
        BasicRoad,
        RoadEnd,
        TurnShort,
        TurnMiddle,
        TurnLong,
        UpperSmall,
        UpperBig,
        TurnAngle,
        CrossRoad3,
        CrossRoad4,
        TurnLongHalf,
        TurnShortHalf,
    };

    std::vector<Ref<Object>> AllBlocks;
    BlockType Type = BlockType::BasicRoad;

    /// The first block that is named after `Type`; 0 when there is none.
    int GetBlockID() const;

    // Nothing reads these.
    Ref<Object> PlacePosition;
    Ref<Object> newBlock;
};

class OffRoadEditor final : public LevelEditor {};

}  // namespace kv
