#pragma once

#include "engine/scene/component.h"

namespace kv {

class Image;

/// Shifts the player's car, for buttons that do not go through the virtual "GearUp".
class GearUpButtton final : public Component {
public:
    void GearUp();
    void GearDown();
};

// These have no behaviour.

class GasSystem final : public Component {
public:
    Ref<Image> forward;
    Ref<Image> back;
};

class CommonOnScreenControl final : public Component {};

class AccelerometerInput final : public Component {
public:
    float sensitivity = 3.0f;
    bool smooth = true;
};

}  // namespace kv
