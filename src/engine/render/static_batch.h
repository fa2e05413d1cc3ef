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

        auto operator<=>(const Options&) const = default;
    };

    /// The side of a square in metres; `kInfinity` merges everything.
    explicit StaticBatch(float chunkSize) : side(chunkSize) {}

    /// `matrix` places the mesh in the space of the parent given to `Build`; `tint` multiplies its vertex colours.
    void Add(const Mesh& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix, const Options& options,
             Color tint = kWhite);

    /// Merges and sorts each square's mesh ahead of `Build`, after the last `Add`. It touches neither the scene nor the
    /// graphics card, so it may run on a thread of its own.
    void Prepare();

    /// Makes a child "Chunk" of `parent` for each square, and empties the batch. Chunks that are `drawOnly` let go of
    /// their vertices once they are on the graphics card (see `Mesh::DrawOnly`).
    std::vector<MeshRenderer*> Build(Object& parent, bool drawOnly = false);

    /// Merges every renderer that is switched on at or under `root` into chunks under `into`, and disables it.
    static std::vector<MeshRenderer*> Combine(Object& root, Object& into, float chunkSize);

private:
    struct Chunk {
        MeshBuilder kit;
        std::vector<MaterialPtr> materials;
        std::shared_ptr<Mesh> prepared;  ///< By `Prepare`.
    };

    float side;
    std::map<std::tuple<int, int, Options>, Chunk> chunks;
};

/// Scales, then turns, then moves.
Mat4 TransformMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1.0f));

}  // namespace kv
