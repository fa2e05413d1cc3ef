#pragma once

#include <array>

#include "content/cars/car_design.h"
#include "engine/render/bounds.h"

namespace kv {

/// Where things are on a model, known without making its meshes. All is in the car's own space, in metres: the
/// origin is midway between the axles at hub height, +z is forward. Pairs are left, then right.
struct CarMeasures {
    enum Corner { FrontLeft, FrontRight, RearLeft, RearRight };

    CarBodyKind body = CarBodyKind::Saloon;
    Vec3 size;  ///< Width without mirrors, height above the ground, length.
    float wheelbase = 0.0f;
    float track = 0.0f;
    float wheelRadius = 0.0f;
    float wheelWidth = 0.0f;
    std::array<Vec3, 4> hubs;  ///< By `Corner`, with the car at rest.

    Bounds hull;   ///< Collision box of the body, from a little above the sills to the waistline.
    Bounds cabin;  ///< Collision box of what stands above `hull`.

    Vec3 hoodCamera;                ///< Just ahead of the windscreen, high enough to see over any hood.
    std::array<Vec3, 2> headLamps;  ///< Just clear of the body, like the tail lamps.
    std::array<Vec3, 2> tailLamps;
    Vec3 exhaust;

    /// The middle of what a styling group changes, for a camera to look at.
    std::array<Vec3, 5> stylingCentres;  ///< By `Enums::StylingPart`.
};

CarMeasures MeasuresOf(Enums::AwalibleVehicles model);

}  // namespace kv
