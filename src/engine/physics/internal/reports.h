#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace kv::physics {

enum class Phase { Enter, Stay, Exit };

/// What met in one step. It is told to the game only when the step is over, so handlers may change anything.
class Reports {
public:
    /// As seen from `first`.
    struct Meeting {
        Collider* first = nullptr;
        Collider* second = nullptr;
        Phase phase = Phase::Enter;
        bool trigger = false;
        Vec3 relativeVelocity;
        std::array<ContactPoint, 4> points;
        std::size_t pointCount = 0;
    };

    void Add(const Meeting& meeting) { meetings.push_back(meeting); }
    void Deliver();

private:
    std::vector<Meeting> meetings;
};

}  // namespace kv::physics
