/*
 * Derives a model's wheel positions, collision boxes, lamp points and camera points from its
 * design and the coachwork's shell and cabin. Those count heights from the ground, while the
 * results count them from the hubs, so such points go through one conversion on the way. Left and
 * right pairs come from mirroring the right-hand point.
 */
#include "content/cars/car_measures.h"

#include "content/cars/coachwork/cabin.h"

namespace kv {
namespace {

constexpr float kLampStation = 0.42f;
constexpr float kLampClearance = 0.05f;
constexpr float kLowestHull = 0.22f;  ///< m above the ground, so that a low car clears kerbs and crests.
constexpr float kCameraOverHood = 0.34f;

std::array<Vec3, 2> Pair(Vec3 right) {
    return {right * Vec3(-1.0f, 1.0f, 1.0f), right};
}

}  // namespace

CarMeasures MeasuresOf(Enums::AwalibleVehicles model) {
    const CarDesign& car = DesignOf(model);
    const coachwork::Shell shell(car);
    const coachwork::Extent roof = coachwork::Cabin(car, shell).Roof();
    // With a wheel radius of 0.33, a height of 1.4 above the ground becomes a y of 1.07.
    const auto at = [&car](float x, float height, float z) { return Vec3(x, height - car.wheel.radius, z); };
    const auto onTop = [&](float z) { return at(0.0f, shell.Height(0.0f, z), z); };
    const auto lamps = [&](float station, float level) {
        const Vec3 point = shell.Wall(station, level) + shell.Outwards(station) * kLampClearance;
        return Pair(at(point.x, point.y, point.z));
    };

    CarMeasures measures;
    measures.body = car.body;
    measures.size = {car.size.width, car.size.height, car.NoseZ() - car.TailZ()};
    measures.wheelbase = car.size.wheelbase;
    measures.track = 2.0f * car.HubX();
    measures.wheelRadius = car.wheel.radius;
    measures.wheelWidth = car.wheel.width;
    // Hubs are at the origin's height, so y is 0 without conversion. The default sizes give x =
    // 0.78 and z = 1.3.
    const auto front = Pair({car.HubX(), 0.0f, car.AxleZ()});
    const auto rear = Pair({car.HubX(), 0.0f, -car.AxleZ()});
    measures.hubs = {front[0], front[1], rear[0], rear[1]};

    // The default clearance of 0.16 gives 0.21, so the minimum of 0.22 wins; a clearance of 0.2
    // gives 0.25.
    measures.hull = {at(-car.HalfWidth(), std::max(car.size.clearance + 0.05f, kLowestHull), car.TailZ()),
                     at(car.HalfWidth(), car.flank.cowl, car.NoseZ())};
    // The roof's extent is a plan: its x runs across the car and its y along it, so y goes into z
    // here.
    measures.cabin = {at(-roof.high.x, car.flank.cowl, roof.low.y), at(roof.high.x, car.size.height, roof.high.y)};

    measures.hoodCamera = onTop(car.CowlZ() - 0.1f) + kUp * kCameraOverHood;
    measures.headLamps = lamps(kLampStation, 0.92f);
    measures.tailLamps = lamps(coachwork::kLastStation - kLampStation, 0.86f);
    measures.exhaust = at(car.HalfWidth() * 0.58f, shell.Floor(car.TailZ()) + 0.05f, car.TailZ());
    // The order must be that of `StylingPart`, whose values index this array. Wheels come last,
    // shown by the front right hub.
    measures.stylingCentres = {measures.hull.Center(), at(0.0f, car.size.height, measures.cabin.Center().z),
                               onTop((car.CowlZ() + car.NoseZ()) / 2.0f), onTop(car.TailZ() + 0.2f), front[1]};
    return measures;
}

}  // namespace kv
