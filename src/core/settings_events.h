#pragma once

#include "engine/base/event.h"

namespace kv {

/// What the settings screen announces, each after it has written the option. They stand apart from the screen so
/// that cars, cameras and lights can listen without knowing it.
struct SettingsEvents {
    using OnSwitchChanged = Event<bool>;
    using OnSliderChanged = Event<float>;

    static inline OnSwitchChanged MusicWasChanged;
    static inline OnSwitchChanged SoundsWasChanged;
    static inline OnSwitchChanged SpeedometerWasChanged;
    static inline OnSwitchChanged SlomoWasChanged;
    static inline OnSwitchChanged ShadowsWasChanged;
    static inline OnSwitchChanged AntialiasingWasChanged;
    static inline OnSwitchChanged ABSWasChanged;
    static inline OnSwitchChanged TCSWasChanged;
    static inline OnSwitchChanged ESPWasChanged;

    static inline OnSliderChanged SensChanged;
    static inline OnSliderChanged SmokeChanged;
    static inline OnSliderChanged ControlsChanged;  ///< The control scheme's number.
};

}  // namespace kv
