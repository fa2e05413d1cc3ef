/*
 * Carries a layout from the current record to the widgets and the game's options, and back from
 * the widgets to the record and the stored preferences. The inGame flag splits the class in two: a
 * race panel waits to be told which layout to apply and listens for edited ones, while the editor
 * loads the player's own as soon as it is enabled. Either way the layout goes through
 * SetPositions, which places the widgets, then shows the chosen ones, then sets the options.
 */
#include "vehicles/input/custom_controller.h"

#include <array>

#include "core/game_manager.h"
#include "core/stored_record.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "vehicles/input/simple_joystick.h"
#include "vehicles/input/tilt_input.h"
#include "vehicles/input/touch_buttons.h"
#include "vehicles/input/wheel_control.h"

namespace kv {
namespace {

constexpr float kPictureInset = 150.0f;  // From a pedal's outer edge.

// Ties a widget to its entry in the record.
struct Slot {
    Ref<RectTransform> CustomController::*widget;
    ControllerPositions::ButtonInfo ControllerPositions::*entry;
};

// Read in both directions, by SetPositions and GetPositions, so one line here makes a widget both
// placed and stored. The names differ for the brake: Rear goes with Brake.
constexpr std::array kSlots = {
    Slot{&CustomController::Handbrake, &ControllerPositions::Handbrake},
    Slot{&CustomController::Gas, &ControllerPositions::Gas},
    Slot{&CustomController::Rear, &ControllerPositions::Brake},
    Slot{&CustomController::Wheel, &ControllerPositions::Wheel},
    Slot{&CustomController::Left, &ControllerPositions::Left},
    Slot{&CustomController::Right, &ControllerPositions::Right},
    Slot{&CustomController::VerticalSlider, &ControllerPositions::Vertical},
    Slot{&CustomController::HorizontalSlider, &ControllerPositions::Horizontal},
};

SettingsToSave& Options() {
    return GameManager::Access->GameSettings;
}

bool IsOnRightHalf(const RectTransform& widget) {
    return widget.ScreenPosition().x > static_cast<float>(Screen::Width() / 2);
}

// The picture must be the pedal's first child.
Object& PictureOf(const RectTransform& pedal) {
    return *pedal.Owner().Children().front();
}

}  // namespace

void CustomController::OnEnable() {
    // No layout is applied here in a race; that waits for SetControlTypeInSettings or the editor's
    // event.
    if (inGame) {
        Listen(onControlsChanged, &CustomController::LoadSettingsFromGame);
    } else {
        LoadData();
    }
}

void CustomController::SetupPresets() {
    const auto share = [](const ControllerPositions& layout) { return std::make_shared<ControllerPositions>(layout); };
    // Measured at each call, so the presets that span the panel follow its present width.
    const float width = RectTransform::Of(Owner()).Length(0);
    Basic = share(ControllerPositions::Basic());
    Comfort = share(ControllerPositions::Comfort(width));
    Pro = share(ControllerPositions::Pro());
    Sliders = share(ControllerPositions::Sliders());
    Hard = share(ControllerPositions::Hard(width));
}

void CustomController::SetControlTypeInSettings() {
    SetupPresets();
    // A number outside the enumeration matches no case and leaves cp as it was. The Sliders preset
    // has no scheme of its own and is reached through ChoosePreset.
    switch (static_cast<ControlScheme>(Options().ControlType)) {
        case ControlScheme::Basic: cp = Basic; break;
        case ControlScheme::Hard: cp = Hard; break;
        case ControlScheme::Comfort: cp = Comfort; break;
        case ControlScheme::Pro: cp = Pro; break;
        case ControlScheme::Hardware: cp = nullptr; break;
        // Returns at once because LoadData already places the widgets.
        case ControlScheme::Custom: ChangePositionsInGame(); return;
    }
    SetPositions();
}

void CustomController::ChangePositionsInGame() {
    // Makes LoadData read the store again, as the layout may have been saved since the last time.
    Inited = false;
    LoadData();
}

void CustomController::LoadData() {
    if (!Inited) {
        // Needed before the read, since Basic is the fallback when nothing is stored.
        SetupPresets();
        Inited = true;
        const auto stored = LoadStoredRecord<ControllerPositions>(kLayoutKey);
        cp = stored ? std::make_shared<ControllerPositions>(*stored) : Basic;
    }
    // Must come before SaveData, which reads the places back from the widgets: the other way
    // round, their old places would overwrite the layout just loaded.
    SetPositions();
    SaveData();
}

void CustomController::SaveData() {
    // With the touch controls off, the stored layout stays as it is.
    if (!cp) return;
    GetPositions();
    Prefs::SetString(kLayoutKey, ToJson(*cp));
}

void CustomController::LoadSettingsFromGame(Layout layout) {
    // Shares the sender's record instead of copying it, so later edits to that record show here at
    // the next SetPositions.
    cp = std::move(layout);
    SetPositions();
}

void CustomController::GetPositions() {
    for (const Slot& slot : kSlots) (*cp).*slot.entry = ControllerPositions::ButtonInfo::Of(*(this->*slot.widget));
}

bool CustomController::IsForTouchScreen() const {
    return !inGame || Input::HasTouchScreen();
}

void CustomController::SetPositions() {
    Owner().SetActive(cp != nullptr && IsForTouchScreen());
    if (!cp) {
        Options().AutoGas = Options().AutoHandBrake = false;
        return;
    }
    // Placed first, since a slider takes its range from its size.
    for (const Slot& slot : kSlots) ((*cp).*slot.entry).SetupPositions(*(this->*slot.widget));
    // Follows the placing, because the side is judged from where the pedal now lies on the screen.
    for (RectTransform* pedal : {Gas.Get(), Rear.Get(), Handbrake.Get()}) ConfigureAnchore(*pedal);
    // On the left half the gas picture is mirrored.
    PictureOf(*Gas).SetLocalScale({IsOnRightHalf(*Gas) ? 1.0f : -1.0f, 1.0f, 1.0f});
    SetupControls();
}

void CustomController::ConfigureAnchore(RectTransform& pedal) {
    const bool right = IsOnRightHalf(pedal);
    RectTransform& picture = RectTransform::Of(PictureOf(pedal));
    // Equal anchors pin the picture to the middle of one edge. On the right half it then lies 150
    // units to the left of the pedal's right edge, on the left half 150 to the right of its left
    // edge.
    picture.anchorMin = picture.anchorMax = {right ? 1.0f : 0.0f, 0.5f};
    picture.anchoredPosition = {right ? -kPictureInset : kPictureInset, 0.0f};
}

void CustomController::SetupControls() {
    // Comes before UpdateSens, as AxisUpdate::Setup gathers only the buttons that are active by
    // then.
    ShowWidgets();
    SettingsToSave& options = Options();
    options.AutoGas = cp->gasType == GasType::Auto && IsForTouchScreen();
    options.HandbrakeAsBrake = cp->handbrakeType == HandbrakeType::AsBrake;
    options.AutoHandBrake = cp->handbrakeType == HandbrakeType::Auto && IsForTouchScreen();
    if (inGame) {
        UpdateSens();
        // Raised after the options are written, since PlayerControls answers by applying the
        // controls to the car.
        onControlChanged.Raise(options.AutoGas);
    } else {
        ShowChoices();
    }
}

void CustomController::ShowWidgets() {
    Gas->Owner().SetActive(cp->gasType == GasType::Button);
    Rear->Owner().SetActive(cp->brakeType == BrakeType::Button);
    // Looks at the brake alone, which is enough while gas and brake are switched to the slider
    // together.
    VerticalSlider->Owner().SetActive(cp->brakeType == BrakeType::Slider);
    Handbrake->Owner().SetActive(cp->handbrakeType == HandbrakeType::Button);
    Left->Owner().SetActive(cp->turnType == TurnType::Button);
    Right->Owner().SetActive(cp->turnType == TurnType::Button);
    Wheel->Owner().SetActive(cp->turnType == TurnType::Wheel);
    HorizontalSlider->Owner().SetActive(cp->turnType == TurnType::Slider);
    if (inGame) TiltInput->Owner().SetActive(cp->turnType == TurnType::Tilt);
}

void CustomController::UpdateSens(float /*unused*/) {
    const float sensitivity = Options().ControlSens;
    wheelControl->SetupAngle(sensitivity);
    TiltInput->SetupAngle(sensitivity);
    for (const Ref<SimpleJoystick>& slider : SlidersInput) {
        // Can run many times in a race, so the joystick must bear being set up again, even under a
        // finger.
        slider->AwakeMe();
        slider->SetupRange();
    }
    for (const Ref<AxisUpdate>& buttons : Inputs) {
        // Only steering follows the option; vertical buttons keep their own rate.
        if (buttons->isHorizontalAxis) buttons->sensitivity = sensitivity;
        buttons->Setup();
    }
}

}  // namespace kv
