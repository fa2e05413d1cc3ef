/*
 * Tracks a position along a route by searching only near the previous place, so Follow has to be
 * called regularly as the car moves.
 */
#include "vehicles/ai/route_progress.h"

namespace kv {
namespace {

constexpr float kLeastReach = 4.0f;     ///< m.
constexpr float kReachPerMetre = 2.0f;  ///< A winding road is longer than the jump to a checkpoint.
constexpr float kWaypointLead = 12.0f;  ///< m.

}  // namespace

RouteProgress::RouteProgress(const Route& route, Vec3 position)
    : road(&route), here(route.At(route.Locate(position))), last(position) {}

void RouteProgress::Follow(Vec3 position) {
    // A move of 1 m allows a reach of 6 m, which keeps the search off distant stretches that pass
    // close by.
    const float reach = kLeastReach + kReachPerMetre * glm::distance(position, last);
    here = road->At(road->LocateNear(position, here.distance, reach));
    last = position;
}

float RouteProgress::GapTo(const RouteProgress& other) const {
    const float gap = other.Distance() - Distance();
    const float half = road->Length() / 2.0f;
    // Takes the shorter way round: on a 1000 m loop, from 950 to 50 is 100 ahead, not 900 behind.
    return road->loop ? road->Wrap(gap + half) - half : gap;
}

Vec3 RouteProgress::Waypoint() const {
    return road->At(Distance() + kWaypointLead).position;
}

}  // namespace kv
