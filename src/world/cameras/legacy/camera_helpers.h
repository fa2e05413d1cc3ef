#pragma once

#include "engine/scene/component.h"

namespace kv {

class CameraAnimator;
class Slider;

/// Lets a slider scrub through a flight round the car.
class CameraFlyAround final : public Component {
public:
    Ref<CameraAnimator> animator;

    /// 0..1.
    void SeAnimationTime(float t);
};

/// Moves the camera height's slider by a pinch.
class PinchToChangeHeight final : public Component {
public:
    Ref<Slider> height;
    float pinchRatio = 1.0f;

private:
    void OnLateFrame() override;
};

/// Turns its object to whichever camera is the main one.
class LookAtCam final : public Component {
private:
    void OnFrame() override;
};

/// Turns its object to the camera that was the main one at its start.
class PlayerNameToCamera final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Object> viewer;
};

}  // namespace kv
