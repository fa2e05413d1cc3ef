#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kv {

class MeshRenderer;

/// The volume that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& toClip);

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const { return TouchesSwept(bounds, Vec3(0.0f)); }
    /// The same for the box and all that it passes through when moved without end in a direction.
    bool TouchesSwept(const Bounds& bounds, Vec3 direction) const;

    /// True only when the whole box is inside.
    bool Contains(const Bounds& bounds) const;

    /// The same volume in the space that `toWorld` takes to world space.
    Frustum InSpaceOf(const Mat4& toWorld) const;

private:
    std::array<Vec4, 6> planes;
};

/// Where a picture is seen from.
struct View {
    Pose pose;
    Lens lens;
    float aspect = 1.0f;
    Mat4 toClip{1.0f};  ///< From world space.
    Frustum frustum;

    View() = default;
    View(const Pose& eye, const Lens& optics, float widthOverHeight);

    Vec3 Forward() const { return pose.rotation * kForward; }
};

/// A square that faces the camera.
struct Billboard {
    enum class Shape { Puff, Glow, Glare };

    Vec3 position;
    float size = 1.0f;   ///< m across; 0 for none yet, where some may come.
    float angle = 0.0f;  ///< Radians.
    Color color;
    Shape shape = Shape::Glow;  ///< A puff is lit and covers what is behind it; the others add light.
    float floor = -kInfinity;   ///< The height of the ground, towards which it fades rather than being cut off.
};

/// What one view is to draw. It drops what cannot be seen, and keeps its memory from frame to frame.
class DrawQueue {
public:
    /// A run of a mesh's slots, or of the parts of one slot.
    struct Item {
        const Mesh* mesh;
        std::size_t firstSlot;
        std::size_t slotCount;
        const Material* material;
        Mat4 matrix;
        Bounds bounds;  ///< World space.
        float order;    ///< Low is drawn first.
        bool receivesShadows;
        /// When `rangeCount` is not 0, only these runs of the slot's indices are drawn.
        const std::vector<IndexRange>* ranges = nullptr;
        std::uint32_t firstRange = 0;
        std::uint32_t rangeCount = 0;

        Gpu::Cull Culling() const;
        void Draw() const;
    };

    std::vector<Item> opaque;       ///< Near to far.
    std::vector<Item> transparent;  ///< Decals, then far to near.
    std::vector<Item> casters;
    std::vector<Billboard> billboards;  ///< Far to near.

    DrawQueue() = default;
    /// Its items point into it.
    DrawQueue(const DrawQueue&) = delete;
    DrawQueue& operator=(const DrawQueue&) = delete;

    /// `shadowVolume` is null when there are no shadows; `shadowTexel` is the size of a texel of their map in m.
    void Begin(const View& seenFrom, const Frustum* shadowVolume, Vec3 sunDirection, float shadowTexel = 0.0f);
    void Add(const MeshRenderer& renderer);
    /// A mesh in world space with one slot, which casts no shadow.
    void Add(const Mesh& mesh, const Material& material);
    void Add(const Billboard& billboard);
    void Sort();

    const View& Viewer() const { return view; }

private:
    /// What of a mesh with parts the view shows, and what casts a shadow into it, in the mesh's space.
    struct PartsInView {
        Frustum seen;
        Frustum shadows;
        Vec3 eye;
        Vec3 sunlight;
        bool allSeen;      ///< The whole mesh is in view, so parts need not be tested for it.
        bool allShadowed;  ///< The whole mesh is under the shadow map.
    };

    void AddSurface(Item item);
    void AddCaster(const Item& item);
    /// Sets the item's ranges to the parts of its slot that pass the test; false if none does.
    template <class Passes>
    bool TakeParts(Item& item, std::vector<IndexRange>& into, Passes passes);

    View view;
    std::vector<IndexRange> surfaceRanges;
    std::vector<IndexRange> casterRanges;
    const Frustum* shadows = nullptr;
    Vec3 sunlight;             ///< The way it travels.
    float outlineCell = 0.0f;  ///< m, for the renderers that cast a coarse shadow.
};

}  // namespace kv
