#include "vehicles/ai/traffic.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "vehicles/ai/racing_line.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {
namespace {

// Between the middles of two cars (m).
constexpr float kAlongside = 9.0f;
constexpr float kNoseToTail = 6.0f;
constexpr float kPassingGap = 3.8f;
constexpr float kTouchingGap = 2.5f;

constexpr float kWarningTime = 3.0f;   ///< Before catching a car up (s).
constexpr float kLaneRate = 3.0f;      ///< m/s.
constexpr float kSqueezeSpeed = 3.0f;  ///< Enough to steer round a car that has stopped (m/s).

/// 1 for the right. A driver stays on the side he is on, unless there is no road there and still time to cross.
float SideToPass(const RouteProgress& own, const RouteProgress& rival) {
    const float side = Sign(own.Offset() - rival.Offset());
    const bool fits = side * rival.Offset() + kTouchingGap < RacingLine::RoomAt(rival.Here());
    return fits || own.GapTo(rival) < kNoseToTail ? side : -side;
}

}  // namespace

Traffic::Traffic(const Kivo_CarControllerV3& own, const Route& route, LayerMask layers) {
    for (Kivo_CarControllerV3* car : Scenes::FindAll<Kivo_CarControllerV3>()) {
        if (car == &own || !HasLayer(layers, car->Owner().layer)) continue;
        rivals.push_back({car, RouteProgress(route, car->rigid->Position())});
    }
}

void Traffic::Update(const RouteProgress& own, float speed, float braking, float deltaTime) {
    const float room = RacingLine::RoomAt(own.Here());
    float left = -room;
    float right = room;
    speedLimit = kInfinity;
    for (auto& [car, progress] : rivals) {
        if (!car) continue;
        progress.Follow(car->rigid->Position());
        const float gap = own.GapTo(progress);
        const float pace = glm::dot(car->rigid->Velocity(), progress.Here().forward);
        if (gap < -kAlongside || gap > kAlongside + std::max(speed - pace, 0.0f) * kWarningTime) continue;

        if (SideToPass(own, progress) > 0.0f) {
            left = Clamp(progress.Offset() + kPassingGap, left, room);
        } else {
            right = Clamp(progress.Offset() - kPassingGap, -room, right);
        }
        if (gap > 0.0f && std::abs(progress.Offset() - own.Offset()) < kTouchingGap) {
            const float spare = gap - kNoseToTail;
            const float closing = Sign(spare) * std::sqrt(2.0f * braking * std::abs(spare));
            speedLimit = std::min(speedLimit, std::max(pace + closing, kSqueezeSpeed));
        }
    }

    // An edge that closes in starts from where the car is: the part of its way beyond that would change nothing.
    const float step = kLaneRate * deltaTime;
    leftmost = MoveTowards(std::max(leftmost, std::min(left, own.Offset())), left, step);
    rightmost = MoveTowards(std::min(rightmost, std::max(right, own.Offset())), right, step);
}

}  // namespace kv
