#pragma once

#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace kv {

// Tools that hold settings and do nothing yet.

class Grid3D final : public Component {
public:
    Builder objectTemplate;
    Vec2 alligment;
    Vec2 distance;
    Vec2 offset;
};

struct RampAsset {
    Gradient gradient;
    int size = 16;
    bool up = false;
    bool overwriteExisting = true;
};

class BakeOcclusionAndLight final : public Component {};

}  // namespace kv
