#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace kv {

/// Flies its object round the parent's origin, which it keeps in view. The clip loops.
class CameraAnimator final : public Component {
public:
    // The clip, over 0..1
    Curve yaw;             ///< Of the view; 0 looks from behind (degrees).
    Curve distance;        ///< m.
    Curve height;          ///< m.
    float length = 12.0f;  ///< At speed 1 (s).

    float speed = 1.0f;
    float time = 0.0f;  ///< 0..1.

    /// Takes the pose of that moment of the clip.
    void Seek(float newTime);

private:
    void OnFrame() override;
};

}  // namespace kv
