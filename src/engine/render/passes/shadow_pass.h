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
    void LetSpareGo() {
        spare = {};
        spareHolds = {};
    }
    /// Frees both maps: a new scene draws its own.
    void LetGo() {
        LetSpareGo();
        map = {};
        holds = {};
    }

    /// m across a texel of the map, as last aimed.
    float Texel() const { return texel; }

private:
    /// What a map was drawn from. A map whose aim and casters are as they were is kept: a car that stands still in
    /// the garage's light is not drawn into it again at each frame.
    struct Contents {
        struct Caster {
            const Mesh* mesh = nullptr;
            std::uint64_t sending = 0;  ///< See `Mesh::Sending`.
            std::size_t firstSlot = 0;
            std::size_t slotCount = 0;
            std::uint32_t rangeCount = 0;  ///< Its runs follow those of the casters before it in `ranges`.
            Gpu::Cull cull = Gpu::Cull::Back;
            Mat4 matrix{1.0f};
        };
        Mat4 toClip{1.0f};
        std::vector<Caster> casters;
        std::vector<IndexRange> ranges;
        bool drawn = false;

        /// With its casters moved by no more than a small share of a texel of `texel` m.
        bool SameAs(const Mat4& aim, const DrawQueue& queue, float texel) const;
        void Take(const Mat4& aim, const DrawQueue& queue);
    };

    Gpu::Program program{"shadow"};
    Gpu::Target map;
    Gpu::Target spare;    ///< Of the size used before: pictures and frames take turns, and a new map is slow to make.
    Contents holds;       ///< What `map` shows.
    Contents spareHolds;  ///< What `spare` shows.
    Mat4 toClip{1.0f};
    Frustum volume;
    int size = 0;
    float texel = 0.0f;  ///< m.
};

}  // namespace kv
