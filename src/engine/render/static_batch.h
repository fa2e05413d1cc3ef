#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace kv {

/// Merges scenery that never moves into one renderer for each square of ground, with one slot for each material.
/// A piece goes whole into the square that holds its middle. Each square's triangles are sorted into parts (see
/// `SortIntoParts`), so that a square the eye stands in, or sees from one side, draws only what can show.
class StaticBatch {
public:
    /// Pieces merge only with those that agree on these.
    struct Options {
        bool castsShadows = true;
        bool receivesShadows = true;
        float minDrawDistance = 0.0f;    ///< m.
        float drawDistance = kInfinity;  ///< m.
        /// m from which a chunk draws the far forms of its pieces (see `MeshRenderer::farMesh`).
        float farFrom = kInfinity;
        /// Each part of a chunk chooses between them by how far its square is (see `MeshRenderer::farByPart`), with
        /// each piece whole in the square that holds its middle. Only for pieces that need not meet their neighbours
        /// seamlessly, such as trees: a square drawn in full may lie beside one drawn in its far forms.
        bool farByPart = false;

        auto operator<=>(const Options&) const = default;
    };

    /// The side of a square in metres; `kInfinity` merges everything. A batch that `onlyDraws`, to be built with
    /// `drawOnly`, holds its pieces as the graphics card will keep them (see `CompactVertex`) while all that it took
    /// fit: a third less memory until it is built, for the same picture.
    explicit StaticBatch(float chunkSize, bool onlyDraws = false) : side(chunkSize), onlyDraws(onlyDraws) {}

    /// `matrix` places the mesh in the space of the parent given to `Build`; `tint` multiplies its vertex colours.
    /// `farForm`, with the same slots and within the mesh's bounds, stands in for it from `options.farFrom` on; a
    /// piece without one is drawn as it is at every distance. The mesh alone chooses the square.
    void Add(const Mesh& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix, const Options& options,
             Color tint = kWhite, const Mesh* farForm = nullptr);

    /// The square that a piece goes into: that which holds the middle of its bounds, placed by `matrix`.
    glm::ivec2 SquareOf(const Mesh& mesh, const Mat4& matrix) const;

    /// Merges and sorts each square's mesh ahead of `Build`, after the last `Add`. It touches neither the scene nor the
    /// graphics card, so it may run on a thread of its own.
    void Prepare();

    /// Makes a child "Chunk" of `parent` for each square, and empties the batch. Chunks that are `drawOnly` let go of
    /// their vertices once they are on the graphics card (see `Mesh::DrawOnly`), where they go at once when a window
    /// is open.
    std::vector<MeshRenderer*> Build(Object& parent, bool drawOnly = false);

    /// Merges every renderer that is switched on at or under `root` into chunks under `into`, and disables it.
    static std::vector<MeshRenderer*> Combine(Object& root, Object& into, float chunkSize);

private:
    /// The vertices of a square's pieces come in runs of a fixed size, so that it holds little more than they need
    /// while the scenery is laid out, rather than up to twice as much in one growing list. They are joined when it is
    /// prepared.
    struct Filling {
        std::vector<std::vector<Vertex>> runs;
        /// Instead, while every vertex taken may go compact.
        std::vector<std::vector<CompactVertex>> compactRuns;
        bool compact = true;
        std::size_t vertexCount = 0;
        std::vector<std::vector<std::uint32_t>> slots;
        /// The piece's part of the square for each triangle, when parts choose their forms.
        std::vector<std::vector<glm::vec<2, std::uint8_t>>> squares;

        /// Takes the placed piece's vertices and indices, and leaves it empty. `square` is its part of the square,
        /// kept when parts choose their forms.
        void Take(Mesh& placed, const glm::vec<2, std::uint8_t>* square, bool mayCompact);
        /// The mesh of all the pieces, in the order they came; the filling is left empty.
        std::shared_ptr<Mesh> Join();
    };

    struct Chunk {
        glm::ivec2 square{0};
        Filling near;
        Filling far;               ///< When its options draw far forms.
        bool hasFarForms = false;  ///< Otherwise it is drawn as it is throughout.
        std::vector<MaterialPtr> materials;
        std::shared_ptr<Mesh> prepared;  ///< By `Prepare`.
        std::shared_ptr<Mesh> farPrepared;
    };

    /// Joins and sorts one square, if it was not already.
    void Prepare(Chunk& chunk, const Options& options) const;

    float side;
    bool onlyDraws;
    std::map<std::tuple<int, int, Options>, Chunk> chunks;
    MeshBuilder piece;  ///< The piece being added, placed and tinted, before it goes into its square.
};

/// Scales, then turns, then moves.
Mat4 TransformMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1.0f));

}  // namespace kv
