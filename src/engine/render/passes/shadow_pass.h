#pragma once

#include "engine/render/passes/shot.h"

namespace kv {

/// The sun's shadow map.
class ShadowPass {
public:
    /// Lays the map over the shot's shadowed ball, and gives the volume in which casters matter.
    const Frustum& Aim(const Shot& shot);
    void Draw(const DrawQueue& queue);

    /// Gives a surface program in use the map and its uniforms.
    void Apply(Gpu::Program& surface, int unit) const;
    /// Frees the map of the size used before, until the size changes again.
    void LetSpareGo() { spare = {}; }

    /// m across a texel of the map, as last aimed.
    float Texel() const { return texel; }

private:
    Gpu::Program program{"shadow"};
    Gpu::Target map;
    Gpu::Target spare;  ///< Of the size used before: pictures and frames take turns, and a new map is slow to make.
    Mat4 toClip{1.0f};
    Frustum volume;
    int size = 0;
    float texel = 0.0f;  ///< m.
};

}  // namespace kv
