#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace kv {

class RectTransform;

/// Particles that burst from where a reward was won and fly to its counter. It plays whenever its object is
/// enabled, and deactivates the object when it is done.
class PlusResourseEffect final : public Component {
public:
    Ref<RectTransform> target;
    Ref<RectTransform> mainCanvas;  ///< Its scale sizes the burst.
    std::vector<Ref<RectTransform>> particles;
    Curve animationCurveX{{0.0f, 0.0f}, {1.0f, 1.0f}};  ///< The share of the way flown, by progress.
    float timeScale = 0.5f;                             ///< Progress of the flight per second.
    float explRadius = 100.0f;                          ///< Canvas units.

    void Restart();
    void Explode();

private:
    static constexpr float kNotFlying = 1.1f;

    void OnEnable() override;
    void OnFrame() override;
    void Burst();
    void Fly();

    // Positions are in screen pixels.
    Vec2 startPos;
    std::vector<Vec2> expPositions;
    std::vector<Vec2> startPoses;  ///< Where each particle's flight began.
    float time = kNotFlying;       ///< Progress of the flight.
    float explodeTime = 0.0f;      ///< Seconds of burst left.
    float expProgr = 0.0f;
    float temp = 0.0f;  ///< The velocity of `expProgr`.
    RandomGenerator scatter;
};

}  // namespace kv
