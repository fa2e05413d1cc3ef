#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kv {

/// A level ribbon of arrows along a Catmull-Rom spline in world space. Its head is the place on the spline nearest
/// to its object (where the spline crosses itself, the branch that it was on), and it reaches back from there.
class Trail : public Drawable {
public:
    float width = 1.2f;           ///< m.
    float maxLength = kInfinity;  ///< m.
    float lift = 0.05f;           ///< m above the knots.
    Color color = Color::Hex(0x35E0FF, 0.85f);

    Trail();

    void Clear();
    void AddKnot(Vec3 position);
    /// Measures the spline: call it after adding the knots.
    void Reparametrize();

    const std::vector<Vec3>& Knots() const { return knots; }
    float Length() const { return samples.empty() ? 0.0f : samples.back().distance; }
    /// m along the spline.
    float HeadDistance() const { return head; }

    void OnLateFrame() override;
    void Submit(DrawQueue& queue) const override;

private:
    struct Sample {
        Vec3 position;
        float distance;  ///< m from the start.
    };

    void FindHead();
    void BuildMesh() const;

    std::vector<Vec3> knots;
    std::vector<Sample> samples;
    float head = 0.0f;
    mutable Material material;
    mutable Mesh mesh;
};

}  // namespace kv
