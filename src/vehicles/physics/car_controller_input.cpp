/*
 * Turns the chosen device's axes and keys into the car's stored inputs, and filters them when gas,
 * brake or boost is asked for. Inputs picks the keyboard or gamepad reader, and both end in
 * ReadSwitches for the keys they share. The stored values stay raw; clamping and the pedal swap
 * happen in the underscore methods. Asking for gas also runs _fuelInput, which kills the engine on
 * an empty tank.
 */
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_settings.h"

namespace kv {
namespace {

using Car = Kivo_CarControllerV3;

constexpr float kLeastBrake = 0.1f;
constexpr float kIndicatorTravel = 0.5f;
constexpr float kLeastNitro = 5.0f;
constexpr float kLeastBoostGas = 0.5f;

/// The switches that keyboard and gamepad have alike.
struct Switches {
    std::string_view handbrake, boost, lowBeam, highBeam, engine, trailer, shiftUp, shiftDown;
};

void ReadSwitches(Car& car, const Switches& keys) {
    car.handbrakeInput = Input::KeyHeld(keys.handbrake) ? 1.0f : 0.0f;
    car.boostInput = Input::KeyHeld(keys.boost) ? 1.0f : 0.0f;
    if (Input::KeyPressed(keys.lowBeam)) car.lowBeamHeadLightsOn = !car.lowBeamHeadLightsOn;
    // Works on the press and release edges, so a value set elsewhere stands for as long as the key
    // is left alone.
    if (Input::KeyPressed(keys.highBeam)) car.highBeamHeadLightsOn = true;
    if (Input::KeyReleased(keys.highBeam)) car.highBeamHeadLightsOn = false;
    if (Input::KeyPressed(keys.engine)) car.KillOrStartEngine();
    if (Input::KeyPressed(keys.trailer)) car.attachedTrailer = nullptr;
    if (car.automaticGear) return;
    if (Input::KeyPressed(keys.shiftUp)) car.GearShiftUp();
    if (Input::KeyPressed(keys.shiftDown)) car.GearShiftDown();
}

}  // namespace

float Car::_fuelInput() {
    if (fuelTank <= 0.0f) KillEngine();
    return fuelInput;
}

float Car::_gasInput() {
    // The fuel check comes first because it can kill the engine; behind changingGear, an empty
    // tank would go unnoticed until the shift ended.
    if (_fuelInput() <= 0.0f || changingGear || cutGas) return 0.0f;
    // With the keyboard axis at -0.6, gasInput is -0.6 and brakeInput 0.6. In reverse with swapped
    // pedals this gives 0.6 of throttle, and _brakeInput clamps the -0.6 to 0.
    return Clamp01(SwapsPedalsInReverse() && direction == -1 ? brakeInput : gasInput);
}

float Car::_brakeInput() const {
    if (!SwapsPedalsInReverse()) return Clamp01(brakeInput);
    if (cutGas) return 0.0f;
    return Clamp01(direction == -1 ? gasInput : brakeInput);
}

float Car::_boostInput() {
    return HasNitro() && _gasInput() >= kLeastBoostGas ? boostInput : 0.0f;
}

bool Car::HasNitro() const {
    return useNOS && NoS > kLeastNitro;
}

void Car::Inputs() {
    const Kivo_Settings::ControllerType type = KivoSettings().controllerType;
    if (type == Kivo_Settings::ControllerType::Keyboard) ReadKeyboard();
    if (type == Kivo_Settings::ControllerType::Gamepad) ReadGamepad();
    // Must follow the reading, which would overwrite it. Braking by 0.1 or more leaves the gas as
    // the device gave it.
    if (permanentGas && brakeInput < kLeastBrake) gasInput = 1.0f;
}

void Car::ReadKeyboard() {
    const Kivo_Settings& keys = KivoSettings();
    gasInput = VirtualInput::Axis(keys.verticalInput);
    brakeInput = Clamp01(-gasInput);
    steerInput = VirtualInput::Axis(keys.horizontalInput);
    NGear = Input::KeyHeld(keys.NGear);

    const auto toggle = [this](std::string_view key, IndicatorsOn side) {
        // With the right side on, the left key switches straight to left, and pressing it again
        // switches off.
        if (Input::KeyPressed(key)) indicatorsOn = indicatorsOn == side ? IndicatorsOn::Off : side;
    };
    toggle(keys.rightIndicatorKB, IndicatorsOn::Right);
    toggle(keys.leftIndicatorKB, IndicatorsOn::Left);
    toggle(keys.hazardIndicatorKB, IndicatorsOn::All);
    ReadSwitches(*this, {keys.handbrakeKB, keys.boostKB, keys.lowBeamHeadlightsKB, keys.highBeamHeadlightsKB,
                         keys.startEngineKB, keys.trailerAttachDetach, keys.shiftGearUp, keys.shiftGearDown});
}

void Car::ReadGamepad() {
    const Kivo_Settings& pad = KivoSettings();
    gasInput = VirtualInput::Axis(pad.Gamepad_triggerRightInput);
    brakeInput = VirtualInput::Axis(pad.Gamepad_triggerLeftInput);
    steerInput = VirtualInput::Axis(pad.Gamepad_horizontalInput);

    const float stalk = VirtualInput::Axis(pad.Gamepad_indicatorKB);
    // Set anew at each reading, so the stalk must be held, unlike the keyboard's toggles. The
    // hazard axis is read last and wins over a side.
    indicatorsOn = IndicatorsOn::Off;
    if (std::abs(stalk) >= kIndicatorTravel) indicatorsOn = stalk > 0.0f ? IndicatorsOn::Right : IndicatorsOn::Left;
    if (VirtualInput::Axis(pad.Gamepad_hazardIndicatorKB) >= kIndicatorTravel) indicatorsOn = IndicatorsOn::All;
    ReadSwitches(*this, {pad.Gamepad_handbrakeKB, pad.Gamepad_boostKB, pad.Gamepad_lowBeamHeadlightsKB,
                         pad.Gamepad_highBeamHeadlightsKB, pad.Gamepad_startEngineKB, pad.Gamepad_trailerAttachDetach,
                         pad.Gamepad_shiftGearUp, pad.Gamepad_shiftGearDown});
}

}  // namespace kv
