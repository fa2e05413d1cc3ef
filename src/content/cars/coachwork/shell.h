#pragma once

#include "content/cars/car_design.h"
#include "content/cars/coachwork/loft.h"
#include "engine/math/curve.h"

namespace kv::coachwork {

/// The shape of a body up to the waistline. Here and in all coachwork, y is the height above the ground.
class Shell {
public:
    explicit Shell(const CarDesign& design);

    /// Of the hood, the wings and the deck.
    float Height(float x, float z) const;
    /// Of the bottom edge.
    float Floor(float z) const;
    /// Of the side without its swellings.
    float HalfWidth(float z) const;
    /// `level` runs from 0 at the bottom edge to 1 where the top edge starts to roll.
    Vec3 Wall(float station, float level) const;
    /// Level, and square to the wall.
    Vec3 Outwards(float station) const;
    /// Of the straight side's point at `z`.
    float StationAt(float z) const;

    /// The right half, without openings.
    Panel MakeSkin() const;

private:
    float Swelling(float y, float z) const;
    float EdgeRadius(float station) const;

    const CarDesign& design;
    Plan plan;
    Curve spine;
    // How far the wall stands in from the plan at each level.
    Curve sideInset;
    Curve noseInset;
    Curve tailInset;
};

}  // namespace kv::coachwork
