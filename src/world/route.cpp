/*
 * Converts between distances along a sampled road and places in the world. Lookups wrap the
 * distance, take the point before it and blend towards the next, so they need at least two points.
 * The search picks the nearest sample, then refines the distance along the road.
 */
#include "world/route.h"

#include "engine/base/containers.h"

namespace kv {

RoutePoint Route::At(float distance) const {
    const float wrapped = Wrap(distance);
    const int index = IndexOnRoute(wrapped);
    const RoutePoint& next = points[index + 1];
    // Starting from a copy keeps the earlier point's surface, which is not blended.
    RoutePoint point = points[index];
    const float t = InverseLerp(point.distance, next.distance, wrapped);
    point.position = Lerp(point.position, next.position, t);
    point.forward = Normalized(Lerp(point.forward, next.forward, t));
    point.right = Normalized(Lerp(point.right, next.right, t));
    point.distance = wrapped;
    point.curvature = Lerp(point.curvature, next.curvature, t);
    point.halfWidth = Lerp(point.halfWidth, next.halfWidth, t);
    point.verge = Lerp(point.verge, next.verge, t);
    return point;
}

Vec3 Route::Beside(float distance, float across) const {
    const float wrapped = Wrap(distance);
    const int index = IndexOnRoute(wrapped);
    const RoutePoint& point = points[index];
    const RoutePoint& next = points[index + 1];
    const float t = InverseLerp(point.distance, next.distance, wrapped);
    const Vec3 position = Lerp(point.position, next.position, t);
    const Vec3 right = Normalized(Lerp(point.right, next.right, t));
    // The zero lift repeats the sum in `RoutePoint::Beside`; without it a negative zero could
    // remain where that one gives a positive zero.
    return position + right * across + kUp * 0.0f;
}

float Route::Locate(Vec3 position) const {
    return LocateNear(position, Length() / 2.0f, Length() / 2.0f);
}

float Route::LocateNear(Vec3 position, float guess, float reach) const {
    const RoutePoint* nearest = &points[IndexAt(guess)];
    float nearestGap = kInfinity;
    // Goes one step further ahead than back, because `IndexAt` rounds down: at 1 m spacing, a
    // guess of 100.9 with a reach of 30 searches points 70 to 131, which encloses 130.9.
    for (int step = -CeilToInt(reach / spacing), last = -step + 1; step <= last; ++step) {
        const RoutePoint& point = points[IndexAt(guess + static_cast<float>(step) * spacing)];
        const float gap = Square(position.x - point.position.x) + Square(position.z - point.position.z);
        if (gap < nearestGap) {
            nearest = &point;
            nearestGap = gap;
        }
    }
    // The cross product is the road's level direction, so `ahead` is signed metres past the
    // nearest point and height does not count.
    const float ahead = glm::dot(position - nearest->position, glm::cross(nearest->right, kUp));
    return Wrap(nearest->distance + Clamp(ahead, -spacing, spacing));
}

}  // namespace kv
