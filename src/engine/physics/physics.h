#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"

namespace kv {

class Collider;
class Object;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;            ///< Faces the ray.
    float distance = 0.0f;  ///< m.
};

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = kAllLayers;
    const Object* ignored = nullptr;  ///< Nothing on or under this object is seen.
    bool triggers = false;
    bool bodies = true;  ///< False: only scenery.
};

namespace Physics {

inline constexpr float kGravity = 9.81f;  ///< m/s², downwards.

/// At first every layer collides with every other. This holds for triggers and wheels too, and outlasts scenes.
void SetLayersCollide(int first, int second, bool collide);
bool LayersCollide(int first, int second);
LayerMask LayersCollidingWith(int layer);

/// The nearest hit. A convex collider that the ray starts in is not hit.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter = {});
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});
/// Moves a ball from `from` towards `to` until it touches a collider. The hit's point is where they touch, its normal
/// faces the ball, and its distance is how far the ball's middle went: 0 when it starts touching. Colliders that it
/// starts in are hit at once.
std::optional<RaycastHit> SphereCast(Vec3 from, Vec3 to, float radius, const QueryFilter& filter = {});
/// Replaces the contents of `found`.
void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, const QueryFilter& filter = {});

// Driven by the application.

/// Gives the objects their bodies' exact poses, for the components' physics steps.
void BeginStep();
/// Moves the bodies on by one step, and then reports contacts and triggers.
void Step();
/// Gives the objects the poses to draw.
void BlendPoses();

}  // namespace Physics
}  // namespace kv
