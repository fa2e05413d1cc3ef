#pragma once

#include "engine/scene/component.h"

namespace kv {

class CustomController;
class GameCanvas;
class RPM;

/// Applies the touch layout, the sensitivity and the assists when a race starts, and again whenever they are changed.
/// Drag and bet races have controls of their own, and are left alone.
class PlayerControls final : public Component {
public:
    Ref<GameCanvas> gameCanvas;
    Ref<CustomController> customController;

    void ApplyControls();
    void ControlsWasChanged();
    void CustomControlsWasChanged();

    Ref<RPM> rpmUI;  ///< The gauge of a Drag race.

private:
    void OnEnable() override;
    /// Brings the panel up when a touch screen shows itself in the middle of a race.
    void OnFrame() override;

    void ApplyToCar() const;

    bool forTouchScreen = false;  ///< What the panel was last applied for.
};

}  // namespace kv
