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

    void ApplyToCar() const;
};

}  // namespace kv
