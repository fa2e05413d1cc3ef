#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "vehicles/input/controller_positions.h"

namespace kv {

class AxisUpdate;
class MyTiltInput;
class SimpleJoystick;
class Toggle;
class WheelControl;

/// The values of the options' `ControlType`.
enum class ControlScheme { Basic, Hard, Comfort, Pro, Hardware, Custom };

/// The panel of touch controls. On the race canvas it lays out the widgets that drive the car; on the settings screen
/// it is the editor of the player's own layout.
class CustomController final : public Component {
public:
    using ControllerPositions = kv::ControllerPositions;
    using GasType = ControllerPositions::GasType;
    using TurnType = ControllerPositions::TurnType;
    using BrakeType = ControllerPositions::BrakeType;
    using HandbrakeType = ControllerPositions::HandbrakeType;
    using Layout = std::shared_ptr<ControllerPositions>;

    /// The numbers that `ChoosePreset` takes.
    enum Preset { kHard, kSliders, kPro, kComfort, kBasic };

    static constexpr std::string_view kLayoutKey = "CustomControll";

    /// The edited layout has changed.
    static inline Event<Layout> onControlsChanged;
    /// A race's layout has been applied; with the `AutoGas` option.
    static inline Event<bool> onControlChanged;

    /// Applies the layout that the options choose.
    void SetControlTypeInSettings();
    void SetupPresets();
    /// Applies the player's own layout, which is read only once, and stores it again.
    void LoadData();
    /// Stores the widgets as they lie as the player's own layout.
    void SaveData();
    void ChangePositionsInGame();
    void LoadSettingsFromGame(Layout layout);
    /// From `cp` to the widgets, and to the options that follow from a layout. A race's panel stays hidden, and its
    /// automatic gas and handbrake off, until the machine shows that it has a touch screen; the layout is still placed,
    /// so that storing it keeps what the player chose.
    void SetPositions();
    /// The race's panel is on the screen, or would be with a layout.
    bool IsForTouchScreen() const;
    /// From the widgets to `cp`.
    void GetPositions();
    /// Gives the widgets the options' sensitivity, whatever the argument.
    void UpdateSens(float unused = 0.0f);
    void ResetPositions() {}
    void SetSpriteForBrake() {}

    // The editor (custom_controller_editor.cpp). A choice changes only `cp`: the widgets follow at `SetPositions`.

    void ChoosePreset(int i);
    /// Gas and brake share one slider, so choosing or leaving it for one does the same for the other.
    void ChooseGasType(GasType type);
    void ChooseBrakeType(BrakeType type);
    void ChooseTurnType(TurnType type) { cp->turnType = type; }
    void ChooseHandBrakeType(HandbrakeType type) { cp->handbrakeType = type; }
    void ChooseAutoGas(bool use);
    void ChooseButtonGas(bool use);
    void ChooseSliderGas(bool use);
    void ChooseButtonBrake(bool use);
    void ChooseSliderBrake(bool use);
    void ChooseAutoHandbrake(bool use);
    /// Moves the widget with the pointer until that is lifted.
    void StartDrag(RectTransform& widget);
    void InvokeEvent() { onControlsChanged.Raise(cp); }

    bool inGame = false;
    Ref<RectTransform> Gas, Rear, Left, Right, Wheel, VerticalSlider, HorizontalSlider, Handbrake;

    // Only in a race
    Ref<WheelControl> wheelControl;
    std::vector<Ref<AxisUpdate>> Inputs;
    std::vector<Ref<SimpleJoystick>> SlidersInput;
    Ref<MyTiltInput> TiltInput;

    // Only in the editor; each row is one group.
    Ref<Toggle> turnTilt, turnWheel, turnButton, turnSlider;
    Ref<Toggle> gasButton, gasAuto, gasSlider;
    Ref<Toggle> brakeButton, brakeSlider;
    Ref<Toggle> handbrakeButton, handbrakeAsBrake, handBrakeOff, handBrakeAuto;

    Layout Basic, Comfort, Pro, Sliders, Hard;
    Layout cp;                   ///< Empty while the touch controls are off.
    Ref<RectTransform> current;  ///< The widget last dragged.
    bool Inited = false;         ///< The player's own layout has been read.

private:
    void OnEnable() override;

    void SetupControls();
    void ShowWidgets();
    void ShowChoices();
    /// Keeps the picture on a pedal near the side of the screen that it lies on.
    static void ConfigureAnchore(RectTransform& pedal);
    Routine Dragging();

    RoutineHandle dragging;
};

}  // namespace kv
