#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/bounds.h"

namespace kv {

namespace Gpu {
class Geometry;
}

struct Vertex {
    Vec3 position;
    Vec3 normal{0.0f, 1.0f, 0.0f};
    PackedColor color;  ///< Multiplies the material's.
    Vec2 uv;
};

/// Triangles in memory, sent to the graphics card when first drawn. A copy is independent of its source.
///
/// A triangle a, b, c faces along cross(b - a, c - a): its corners go clockwise as seen from the front.
class Mesh {
public:
    std::vector<Vertex> vertices;
    /// Three indices a triangle, in one list for each material slot. Each list that is not empty costs a draw call.
    std::vector<std::vector<std::uint32_t>> slots;

    /// Call after editing a mesh that has already been drawn or measured.
    void Changed();
    /// For scenery that is never edited again: once its vertices are on the graphics card, the copy in memory is let
    /// go, with the indices of its slots (the bounds, the number of slots and their sizes stay). It then draws in that
    /// context alone, and a copy of it has no vertices.
    void DrawOnly() { derived.drawOnly = true; }
    /// Gives each vertex the mean normal of the triangles that share it, and calls `Changed`.
    void RecalculateNormals();

    const Bounds& LocalBounds() const;
    int TriangleCount() const;
    /// How many indices the slot has, or had before a mesh that draws only let go of them.
    std::size_t SlotSize(std::size_t slot) const;
    /// The indices of all slots, one after the other.
    std::vector<std::uint32_t> AllIndices() const;

    /// For the renderer: draws `count` neighbouring slots in one call.
    void Draw(std::size_t firstSlot, std::size_t count) const;

private:
    /// What is derived from the data. It is not copied with it.
    struct Derived {
        Derived();
        Derived(const Derived&);
        Derived& operator=(const Derived&);
        ~Derived();

        std::unique_ptr<Gpu::Geometry> geometry;
        Bounds bounds;
        bool measured = false;
        bool uploaded = false;
        bool drawOnly = false;
        bool letGo = false;                  ///< The vertices and the indices are on the card alone.
        std::vector<std::size_t> slotSizes;  ///< Once they are.
    };

    void Upload() const;

    mutable Derived derived;
};

/// The shape of the slots in `slotMask` (bit i for slot i) in one slot, for a shadow map, where only its outline
/// shows: corners within the same cube of `cell` m merge at their mean, and the triangles that vanish are dropped.
/// Colours, normals and texture coordinates are not kept.
Mesh CoarseOutline(const Mesh& mesh, float cell, std::uint32_t slotMask = ~0u);

/// Unlike `Normalized` it takes the tiny vectors of tiny triangles, and gives `kUp` for zero.
Vec3 UnitNormal(Vec3 direction);

/// For tools that read back what the track draws: while kept, meshes marked `DrawOnly` keep their vertices in
/// memory after they are sent. Off for each new run of the application.
void KeepDrawOnlyVertices(bool keep);

/// Meshes are shared between renderers. To dent one, give its renderer a copy and keep that as `shared_ptr<Mesh>`.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace kv
