#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kv {

/// Strips left on the ground, such as skid marks, in world space and in one draw call. The oldest are reused.
class GroundMarks : public Drawable {
public:
    static constexpr int kNone = -1;

    float width = 0.26f;                       ///< m.
    float minStep = 0.35f;                     ///< m; a point nearer than this to the one before is dropped.
    Color color = Color::Hex(0x0C0C0E, 0.7f);  ///< At full intensity.

    explicit GroundMarks(int capacity = 1024);

    /// Continues the strip that ended at `previous`, or starts one with `kNone`. Gives the value to pass next time.
    /// `intensity` is clamped to 0..1.
    int Add(Vec3 point, Vec3 normal, float intensity, int previous);
    void Clear();
    /// Points that are held.
    int Count() const;

    void Submit(DrawQueue& queue) const override;

private:
    struct Mark {
        Vec3 point;
        Vec3 normal;
        Vec3 toRight;  ///< From the middle to the edge.
        Color color;
        int previous = kNone;
    };

    bool Holds(int mark) const;
    std::size_t PlaceOf(int mark) const { return static_cast<std::size_t>(mark) % marks.size(); }
    void BuildMesh() const;

    std::vector<Mark> marks;  ///< A ring.
    int oldest = 0;
    int added = 0;
    Material material;
    mutable Mesh mesh;
    mutable Mesh standIn;  ///< Drawn while there are no marks.
    mutable bool stale = false;
};

}  // namespace kv
