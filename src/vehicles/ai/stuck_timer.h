#pragma once

namespace kv {

class Kivo_CarControllerV3;

/// Tells a driver when to back away from whatever the car has run into. Spells at a standstill add up.
class StuckTimer {
public:
    static constexpr float kReverseAfter = 1.0f;  ///< s.
    static constexpr float kForwardAfter = 3.0f;  ///< From the same beginning (s).
    static constexpr float kStuckSpeed = 5.0f;    ///< km/h.
    static constexpr float kFreeSpeed = 25.0f;    ///< km/h.

    void Update(const Kivo_CarControllerV3& car, float deltaTime);
    bool Reversing() const { return time >= kReverseAfter; }

private:
    float time = 0.0f;  ///< s.
};

}  // namespace kv
