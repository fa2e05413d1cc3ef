#pragma once

#include "content/cars/car_design.h"
#include "content/cars/coachwork/panel.h"

namespace kv::coachwork {

/// A pattern of rim. Lengths are shares of the rim's radius.
struct RimStyle {
    std::string name;  ///< A term.
    int spokes = 5;
    Vec2 width{0.2f, 0.14f};  ///< Of a spoke at the hub and at the edge.
    Vec2 split;               ///< Above 0, each spoke is a pair this far to either side, at the hub and at the edge.
    float twist = 0.0f;       ///< Degrees by which the spokes trail.
    float hub = 0.26f;
    float lip = 0.07f;
    Vec2 depth{0.14f, 0.03f};  ///< How far the spokes lie behind the lip, at the hub and at the edge.
    bool chromeLip = false;
    bool hubCap = false;
    bool whitewall = false;
    KV_FIELDS(name, spokes, width, split, twist, hub, lip, depth, chromeLip, hubCap, whitewall)
};

/// A wheel for the right side, round the origin.
Panel MakeWheel(const CarDesign::Wheel& size, const RimStyle& style);

}  // namespace kv::coachwork
