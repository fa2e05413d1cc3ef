#pragma once

#include <map>

#include "content/tracks/track_plan.h"
#include "engine/render/mesh_builder.h"

namespace kv {

class Object;

/// Collects the small plants beside a road into terrain chunks, which are shown only around the camera.
class Undergrowth {
public:
    explicit Undergrowth(const MapArea& roadBounds);

    void Add(const Mesh& plant, const Mat4& placement, Color tint);
    /// Makes the chunks' meshes ahead of `Build`, after the last `Add`. It touches neither the scene nor the graphics,
    /// so it may run on a thread of its own.
    void Prepare();
    void Build(Object& root);

private:
    struct Chunk {
        MeshBuilder kit;
        std::shared_ptr<Mesh> prepared;  ///< By `Prepare`.
    };

    MapArea area;
    std::map<std::pair<int, int>, Chunk> chunks;
};

}  // namespace kv
