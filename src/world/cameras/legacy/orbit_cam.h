#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

class Camera;

/// A camera under a pivot, which a drag on a control turns. Its object is the camera's.
class OrbitCam final : public Component {
public:
    Ref<Camera> cam;
    Ref<Object> target;
    Ref<Object> pivotTransform;
    Vec2 minMaxZ;    ///< Only kept: the zoom always stays between 5 and 20 m.
    Vec2 dif;        ///< The wanted yaw (x) and pitch (y), in degrees.
    float x = 0.0f;  ///< The present yaw
    float y = 0.0f;  ///< and pitch.
    bool activated = false;

    /// Both also switch the first canvas among its children.
    void StartOrbit(Object& around, float minZ, float maxZ);
    void ExitOutOrbit() { Activate(false); }

    // For a control's pointer events, in pixels
    void StartDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void PointerExit() { isPointerInZone = false; }

private:
    void OnFrame() override;

    void Activate(bool on);
    void Zoom();

    Vec2 mPos;  ///< Where the pointer was last.
    bool isPointerInZone = false;
    float deltaMagnitudeDiff = 0.0f;  ///< This frame's move towards the pivot (m).
    Vec2 turnVelocity;
};

}  // namespace kv
