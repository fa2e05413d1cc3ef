#pragma once

#include <functional>

#include "content/cars/coachwork/panel.h"

// The body and the cabin are each a wall that runs round the right half of the car, rolls over at its top edge and
// closes in a lid. A place on the way round is a "station": 0 is the middle of the front, 1 and 2 are the ends of the
// straight side, and 3 is the middle of the rear.

namespace kv::coachwork {

inline constexpr float kLastStation = 3.0f;

/// The right half of a rounded rectangle, seen from above.
struct Plan {
    struct End {
        float z = 0.0f;
        float round = 0.5f;   ///< Length of the curve (m).
        float square = 0.8f;  ///< 0.55 an ellipse .. 1 a box.
    };

    End front;
    End rear;

    /// x is a share of the half width; y is along the car (m).
    Vec2 At(float station) const;
};

/// Stations with this many steps along each end and along the side.
std::vector<float> Stations(int endSteps, int sideSteps);
/// Evenly spaced, with both ends.
std::vector<float> Steps(float from, float to, int count);

/// 1 where the wall faces straight ahead, 0 along the side and behind it.
float Frontness(float station);
float Rearness(float station);

/// The height of a lid over (x, z).
using HeightField = std::function<float(float x, float z)>;

/// Carries a path that climbs the wall round `corner`, where the wall would meet the lid, and across the lid to
/// `spineZ` on the centre line. `run` is how far the rolled edge reaches into the lid.
void CloseOver(Path& wall, Vec3 corner, const HeightField& lid, float run, float spineZ, int lidSteps);

/// The smooth surface through paths made by `CloseOver`.
Panel Skin(const Net& paths, const HeightField& lid, Vec3 inside);

}  // namespace kv::coachwork
