#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/bounds.h"
#include "engine/render/gpu.h"

namespace kv {

struct Vertex {
    Vec3 position;
    Vec3 normal{0.0f, 1.0f, 0.0f};
    PackedColor color;  ///< Multiplies the material's.
    Vec2 uv;
};

/// A vertex of a mesh that only draws as the graphics card keeps it, in two thirds of the bytes, when its normal lies
/// within -1 to 1 and its texture coordinates within 0 to 1 (see `FitsCompact`): the vertex shader reads back the
/// normal to within 1/1022 and the coordinates to within 1/131070 of each.
struct CompactVertex {
    Vec3 position;
    std::uint32_t normal = 0;  ///< x, y and z as signed 10-bit steps of 1/511, from the lowest bit up.
    PackedColor color;
    std::uint16_t uv[2] = {0, 0};  ///< In steps of 1/65535.
};

bool FitsCompact(const Vertex& vertex);
/// Of a vertex that fits.
CompactVertex Compact(const Vertex& vertex);
/// The vertex that the vertex shader reads from a compact one, which makes the same compact one again.
Vertex Expanded(const CompactVertex& vertex);

/// A run of one slot's triangles that lie near each other and face about the same way, so that a renderer may leave
/// it out where none of it can be seen (see `SortIntoParts`).
struct MeshPart {
    std::uint32_t slot = 0;
    std::uint32_t firstIndex = 0;  ///< Into the slot's indices.
    std::uint32_t indexCount = 0;
    Bounds bounds;
    /// Every triangle faces within an angle of this way whose sine is `spread`; it faces every way when `spread` is 1.
    Vec3 facing{0.0f, 1.0f, 0.0f};
    float spread = 1.0f;
    /// The square of the grid it was sorted on, across x and z and unbounded in y: a mesh and its far form sorted on
    /// the same grid, with the same pieces in the same squares, agree on how far each square is.
    Bounds cell;

    /// True when every triangle turns its back on an eye at `eye`.
    bool FacesAwayFrom(Vec3 eye) const;
    /// True when every triangle turns its back on light that comes from `towards` (any length).
    bool FacesAwayFromLight(Vec3 towards) const;
};

/// A run of a mesh's indices, counted across all of its slots.
using IndexRange = Gpu::IndexRange;

/// Triangles in memory, sent to the graphics card when first drawn. A copy is independent of its source.
///
/// A triangle a, b, c faces along cross(b - a, c - a): its corners go clockwise as seen from the front.
class Mesh {
public:
    std::vector<Vertex> vertices;
    /// Three indices a triangle, in one list for each material slot. Each list that is not empty costs a draw call.
    std::vector<std::vector<std::uint32_t>> slots;
    /// Empty, or every triangle of every slot in exactly one, in the order of the slots and of their indices. Editing
    /// the indices leaves them wrong: clear them, or sort the mesh again.
    std::vector<MeshPart> parts;

    /// Call after editing a mesh that has already been drawn or measured.
    void Changed();
    /// For scenery that is never edited again: once its vertices are on the graphics card, the copy in memory is let
    /// go, with the indices of its slots (the bounds, the number of slots and their sizes stay). It then draws in that
    /// context alone, and a copy of it has no vertices. The card keeps them as `CompactVertex` where all fit.
    void DrawOnly() { derived.drawOnly = true; }
    /// Gives each vertex the mean normal of the triangles that share it, and calls `Changed`.
    void RecalculateNormals();

    const Bounds& LocalBounds() const;
    int TriangleCount() const;
    /// How many indices the slot has, or had before a mesh that draws only let go of them.
    std::size_t SlotSize(std::size_t slot) const;
    /// The indices of all slots, one after the other.
    std::vector<std::uint32_t> AllIndices() const;

    /// Where the slot's indices begin among those of all slots.
    std::size_t SlotStart(std::size_t slot) const;

    /// Sends the mesh to the graphics card now if it has not been, as drawing it would.
    void Send() const { IsReadyToDraw(); }
    /// Tells one sending of the vertices to the graphics card from every other, of any mesh: what was drawn from it
    /// is drawn the same while this stays the same. 0 while it is not on the card as it is now.
    std::uint64_t Sending() const { return derived.uploaded ? derived.sending : 0; }

    /// For the renderer: draws `count` neighbouring slots in one call.
    void Draw(std::size_t firstSlot, std::size_t count) const;
    /// For the renderer: draws runs of the indices of all slots, which must share a material, in one call.
    void Draw(std::span<const IndexRange> ranges) const;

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
        std::uint64_t sending = 0;           ///< See `Sending`.
        std::vector<std::size_t> slotSizes;  ///< Once they are.
    };

    /// Sends the mesh if it has not been; false if it cannot be drawn in this context.
    bool IsReadyToDraw() const;
    void Upload() const;

    mutable Derived derived;
};

/// The shape of the slots in `slotMask` (bit i for slot i) in one slot, for a shadow map, where only its outline
/// shows: corners within the same cube of `cell` m merge at their mean, and the triangles that vanish are dropped.
/// Colours, normals and texture coordinates are not kept.
Mesh CoarseOutline(const Mesh& mesh, float cell, std::uint32_t slotMask = ~0u);

/// A coarser copy of the mesh, to be drawn from afar: in each slot, corners within the same cube of `cell` m that have
/// the same colour and face about the same way merge at their mean, and the triangles that vanish are dropped. Creases
/// and seams between colours and slots stay. It has the slots of the mesh, and no parts.
Mesh CoarserForm(const Mesh& mesh, float cell);

/// Reorders each slot's triangles into parts: by the way they face (one of 24 sectors), then by the square of
/// `cellSide` m across x and z that holds their middle. Flat-shaded scenery merged from many pieces then draws only
/// the parts that face the eye and lie in view. Each part gets its own run of vertices, in its order: a vertex that
/// two parts share is copied. Fills `parts` afresh.
void SortIntoParts(Mesh& mesh, float cellSide);

/// Where the triangles of a mesh merged from pieces go, so that each piece is whole in one square.
struct PieceSquares {
    Vec2 origin;  ///< The low x and z of square (0, 0).
    /// For each slot, for each of its triangles, the column and row of its square from `origin`.
    std::vector<std::vector<glm::vec<2, std::uint8_t>>> ofTriangle;
};

/// The same with the squares laid from `pieces.origin`, and each triangle in its piece's square.
void SortIntoParts(Mesh& mesh, float cellSide, const PieceSquares& pieces);

/// Unlike `Normalized` it takes the tiny vectors of tiny triangles, and gives `kUp` for zero.
Vec3 UnitNormal(Vec3 direction);

/// For tools that read back what the track draws: while kept, meshes marked `DrawOnly` keep their vertices in
/// memory after they are sent. Off for each new run of the application.
void KeepDrawOnlyVertices(bool keep);

/// Meshes are shared between renderers. To dent one, give its renderer a copy and keep that as `shared_ptr<Mesh>`.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace kv
