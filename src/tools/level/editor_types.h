#pragma once

#include <vector>
#include "engine/base/enum_names.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace kv {

/// Picks road blocks by type.
class BlockEditor : public Component {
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
        TurnShortHalf
    };

    std::vector<Ref<Object>> AllBlocks;
    BlockType Type = BlockType::BasicRoad;

    /// The first block that is named after `Type`; 0 when there is none.
    int GetBlockID() const {
        for (std::size_t i = 0; i < AllBlocks.size(); ++i) {
            if (AllBlocks[i]->name == EnumName(Type)) return static_cast<int>(i);
        }
        return 0;
    }

    Ref<Object> PlacePosition, newBlock;  ///< Nothing reads these.
};

class OffRoadEditor final : public BlockEditor {};
class LevelEditor final : public BlockEditor {};

// These only hold settings.

struct Grid3D final : Component {
    Builder Prefab;
    Vec2 alligment, distance, offset;
};

struct RampAsset {
    Gradient gradient;
    int size = 16;
    bool up = false;
    bool overwriteExisting = true;
};

struct BakeOcclusionAndLight final : Component {};

}  // namespace kv
