/*
 * Turns the drawn control panel into working controls for the race. Each zone gets the input
 * component for its kind, and that component gets the picture it has to light or move. The
 * components are also listed on the CustomController, and the PlayerControls on the root is
 * pointed at that controller. The gear button is built apart from the panel, from the same face
 * and pressed look.
 */
#include "content/screens/controls/touch_controls.h"

#include "content/kit/kit.h"
#include "content/screens/controls/control_panel.h"
#include "vehicles/input/custom_controller.h"
#include "vehicles/input/player_controls.h"
#include "vehicles/input/simple_joystick.h"
#include "vehicles/input/tilt_input.h"
#include "vehicles/input/touch_buttons.h"
#include "vehicles/input/wheel_control.h"

namespace kv {
using namespace kit;
namespace {

constexpr float kPedalSensitivity = 6.0f;

// Needs a zone with a button face in it, since the glow is fetched from there. `value` is what the
// button stands for on its axis: -1 and 1 are the two opposite ends.
void AddAxisButton(RectTransform& zone, std::string_view axis, float value) {
    auto& button = zone.Owner().Add<AxisTouchButton>();
    button.axisName = axis;
    button.axisValue = value;
    button.pressedLook = PressedLookOf(zone);
}

void AddButtons(const ControlPanel& panel) {
    CustomController& controller = panel.controller;
    AddAxisButton(*controller.Left, VirtualInput::kHorizontal, -1.0f);
    AddAxisButton(*controller.Right, VirtualInput::kHorizontal, 1.0f);
    AddAxisButton(*controller.Gas, VirtualInput::kVertical, 1.0f);
    AddAxisButton(*controller.Rear, VirtualInput::kVertical, -1.0f);
    controller.Handbrake->Owner().Add<VirtualTouchButton>().pressedLook = PressedLookOf(*controller.Handbrake);

    // The steering and pedal objects each get one updater for the axis their two buttons share.
    // The pedals have a sensitivity of their own, while steering keeps the component's default.
    auto& steering = panel.steering.Add<AxisUpdate>();
    steering.isHorizontalAxis = true;
    auto& pedals = panel.pedals.Add<AxisUpdate>();
    pedals.sensitivity = kPedalSensitivity;
    controller.Inputs = {steering, pedals};
}

// Touches are taken over the whole zone, while the track and knob from `look` are just the parts
// to show and move.
SimpleJoystick& AddSlider(RectTransform& zone, const ControlPanel::Slider& look,
                          SimpleJoystick::ControlMovementDirection direction) {
    auto& slider = zone.Owner().Add<SimpleJoystick>();
    slider.JoystickMoveAxis = direction;
    slider.JoystickBase = look.track;
    slider.Stick = look.knob;
    slider.TouchZone = zone;
    return slider;
}

void Build(Object& root) {
    using enum SimpleJoystick::ControlMovementDirection;
    RectTransform::Of(root);
    const ControlPanel panel = BuildControlPanel(root);
    CustomController& controller = panel.controller;
    // Set while the panel is still inactive, so the controller already knows it is in a race when
    // it first wakes.
    controller.inGame = true;

    AddButtons(panel);
    controller.SlidersInput = {AddSlider(*controller.HorizontalSlider, panel.horizontal, Horizontal),
                               AddSlider(*controller.VerticalSlider, panel.vertical, Vertical)};
    // The component sits on the zone, where the touches land, but is given the picture inside it
    // to turn.
    controller.wheelControl = controller.Wheel->Owner().Add<WheelControl>();
    controller.wheelControl->wheelTR = panel.wheel;
    controller.TiltInput = Box(controller.Owner(), "Tilt").Hidden().Add<MyTiltInput>();
    root.Add<PlayerControls>().customController = controller;
}

}  // namespace

PlayerControls& BuildTouchControls(Object& parent) {
    return Object::Instantiate("Touch controls", &parent, Build).Get<PlayerControls>();
}

Node<RectTransform> BuildGearButton(Object& parent) {
    const auto zone = Box(parent, "Gear button");
    // The face has to be there first, because the pressed look below is searched for inside it.
    BuildGearFace(zone.Frame());
    auto& button = zone.Add<VirtualTouchButton>();
    button.buttonName = VirtualInput::kGearUp;
    button.pressedLook = PressedLookOf(zone.Frame());
    zone.Add<Control>().action = "VirtualInput.SetButton(GearUp)";
    return zone;
}

}  // namespace kv
