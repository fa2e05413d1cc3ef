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
    void Build(Object& root);

private:
    MapArea area;
    std::map<std::pair<int, int>, MeshBuilder> chunks;
};

}  // namespace kv
