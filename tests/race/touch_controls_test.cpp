/*
 * Feeds made-up touches, tilt and keys to the on-screen controls and checks the virtual axes, the
 * car and the stored layout. A race test saves a scheme in the settings, loads the scene and looks
 * at the result after some simulated time, because fed input is acted on only while frames run.
 * Touches are aimed at live widgets, so the race or the editor must be open before a finger goes
 * down. A custom layout travels between editor, preferences and race as JSON text under one key.
 */
#include "content/screens/controls/layout_editor.h"
#include "core/settings_events.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/toggle.h"
#include "support/race_test.h"
#include "vehicles/input/custom_controller.h"
#include "vehicles/input/player_controls.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {
namespace {

class TouchControls : public RaceTest {
protected:
    // The search result is used unchecked, so this needs a loaded scene with PlayerControls. The
    // drag race test has no panel and searches for it directly.
    static CustomController& Panel() { return *Scenes::Find<PlayerControls>()->customController; }
    static float Steering() { return VirtualInput::Axis(VirtualInput::kHorizontal); }
    static float Throttle() { return VirtualInput::Axis(VirtualInput::kVertical); }

    /// The pixel that lies so many canvas units from the widget's middle.
    static Vec2 On(const Ref<RectTransform>& widget, Vec2 offset = {}) { return widget->ToScreen()(offset); }

    /// On a phone, unless told otherwise.
    void StartWith(ControlScheme scheme, bool touchScreen = true) {
        if (touchScreen) Input::FeedTouchScreen();
        // Written before the scene loads, so the race begins with this scheme and no change event
        // is needed.
        Hub().GameSettings.ControlType = static_cast<int>(scheme);
        Load("Vuzoz_Map.valley", GameModes::Time);
        Start();
    }

    // The setting is stored before the event is raised, so a listener finds the same scheme in the
    // settings and in the argument.
    static void SwitchTo(ControlScheme scheme) {
        Hub().GameSettings.ControlType = static_cast<int>(scheme);
        SettingsEvents::ControlsChanged.Raise(static_cast<float>(scheme));
    }

    CustomController& OpenEditor() {
        PanelTween& screen = BuildLayoutEditor(Object::Create("Settings"));
        screen.Open();
        // Gives the opening animation time to run, since strokes are aimed at the pixels where the
        // widgets are at that moment.
        Run(0.5);
        return *screen.Owner().FindInChildren<CustomController>();
    }

    // Press, move and release each get a frame of their own, so the widgets see a drag and not
    // just its end. With equal ends it is a tap.
    void Stroke(Vec2 from, Vec2 to) {
        Input::FeedTouchDown(1, from);
        Frames(1);
        Input::FeedTouchMove(1, to);
        Frames(1);
        Input::FeedTouchUp(1, to);
        Frames(2);
    }

    void Tap(const Ref<Toggle>& toggle) {
        const Vec2 middle = toggle->Transform().ScreenRect().Center();
        Stroke(middle, middle);
    }
};

TEST_F(TouchControls, ButtonsDriveFromTheStartAndAThumbSlidesBetweenThem) {
    StartWith(ControlScheme::Basic);
    Input::FeedTouchDown(1, On(Panel().Gas));
    Input::FeedTouchDown(2, On(Panel().Left));
    Run(0.2);
    // The axis ramps instead of jumping: after 0.2 s it has moved 0.2 times the sensitivity to the
    // left.
    EXPECT_NEAR(Steering(), -0.2f * Hub().GameSettings.ControlSens, 0.05f);
    Input::FeedTouchMove(2, On(Panel().Right));
    Run(0.5);
    EXPECT_EQ(Steering(), 1.0f);
    EXPECT_GT(Car().vehicle->speed, 5.0f);

    // Finger 2 still holds Right, so Left and Right together must cancel out to exactly zero.
    Input::FeedTouchDown(3, On(Panel().Left));
    Input::FeedTouchMove(1, On(Panel().Handbrake));
    Run(0.5);
    EXPECT_EQ(Steering(), 0.0f);
    EXPECT_EQ(Car().vehicle->handbrakeInput, 1.0f);

    // No finger has been lifted here. The release has to come from the buttons being hidden, or
    // the handbrake would stay on.
    SwitchTo(ControlScheme::Hardware);
    Frames(2);
    EXPECT_FALSE(VirtualInput::ButtonHeld(VirtualInput::kJump)) << "a hidden button lets go";
}

TEST_F(TouchControls, SchemesSetTheirOptionsAndReachTheCar) {
    StartWith(ControlScheme::Comfort);
    const SettingsToSave& options = Hub().GameSettings;
    EXPECT_TRUE(Car().autoGas && options.HandbrakeAsBrake);
    EXPECT_FLOAT_EQ(Panel().Rear->Length(0), 0.975f * 1920.0f);

    SwitchTo(ControlScheme::Hardware);
    EXPECT_FALSE(Car().autoGas || Panel().Owner().IsActive());
    // Comfort turned this option on and it is still on under Hardware; switching to Hard below
    // clears it.
    EXPECT_TRUE(options.HandbrakeAsBrake);

    SwitchTo(ControlScheme::Hard);
    Input::FeedAcceleration({0.5f, -0.8f, 0.0f});
    Frames(1);
    // Tilt is scaled by the sensitivity: 0.5 to the side gives half of ControlSens.
    EXPECT_FLOAT_EQ(VirtualInput::TakeAxis(VirtualInput::kHorizontal).value, 0.5f * options.ControlSens);
    EXPECT_FALSE(options.HandbrakeAsBrake);
}

TEST_F(TouchControls, WheelWorksAfterTiltAndSpringsBack) {
    StartWith(ControlScheme::Hard);
    Input::FeedAcceleration({0.3f, -0.9f, 0.0f});
    Frames(1);
    SwitchTo(ControlScheme::Pro);
    // The last tilt must not linger as steering once the wheel takes over.
    EXPECT_EQ(Steering(), 0.0f);

    Input::FeedTouchDown(1, On(Panel().Wheel, {0.0f, 150.0f}));
    // From the top of the wheel to its left side is a quarter turn to the left, so 90 of 165
    // degrees gives about -0.545.
    Input::FeedTouchMove(1, On(Panel().Wheel, {-150.0f, 0.0f}));
    Frames(3);
    EXPECT_NEAR(Steering(), -90.0f / 165.0f, 0.01f);
    // So near the middle a tiny move would swing the angle widely, so the wheel keeps its last
    // value there.
    Input::FeedTouchMove(1, On(Panel().Wheel, {-1.0f, -10.0f}));
    Frames(1);
    EXPECT_NEAR(Steering(), -90.0f / 165.0f, 0.01f) << "the middle is dead";
    Input::FeedTouchUp(1, On(Panel().Wheel, {-1.0f, -10.0f}));
    Frames(9);
    EXPECT_EQ(Steering(), 0.0f);
}

TEST_F(TouchControls, SlidersFollowAlongTheirTrackAndRecentre) {
    // Stored before the race starts, because the custom scheme takes its layout from the
    // preferences.
    Prefs::SetString(CustomController::kLayoutKey, ToJson(ControllerPositions::Sliders()));
    StartWith(ControlScheme::Custom);
    // The 87.5 units along the track give half steering; the 100 units across it have no effect.
    Input::FeedTouchDown(1, On(Panel().HorizontalSlider, {87.5f, 100.0f}));
    Input::FeedTouchDown(2, On(Panel().VerticalSlider, {0.0f, -290.0f}));
    Frames(2);
    EXPECT_NEAR(Steering(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Throttle(), -1.0f);
    // Only the first finger lifts. Steering recentres while the second finger goes on holding the
    // other slider at -1.
    Input::FeedTouchUp(1, {});
    Frames(2);
    EXPECT_EQ(Steering(), 0.0f);
    EXPECT_FLOAT_EQ(Throttle(), -1.0f);
}

TEST_F(TouchControls, OnADesktopTheyWaitForATouchScreenAndTheChoicesStay) {
    const std::string layout = ToJson(ControllerPositions::Sliders());
    Prefs::SetString(CustomController::kLayoutKey, layout);
    StartWith(ControlScheme::Custom, false);
    EXPECT_FALSE(Panel().Owner().IsActive());
    // Starting without a touch screen hides the panel but must not overwrite the player's saved
    // layout.
    EXPECT_EQ(Prefs::GetString(CustomController::kLayoutKey), layout);

    SwitchTo(ControlScheme::Comfort);
    Frames(2);
    EXPECT_FALSE(Panel().Owner().IsActive());
    EXPECT_FALSE(Car().autoGas) << "keys alone drive the car";
    Input::FeedKey(Keys::kUp, true);
    Run(0.5);
    EXPECT_EQ(Throttle(), 1.0f);
    EXPECT_EQ(Hub().GameSettings.ControlType, static_cast<int>(ControlScheme::Comfort));

    // No change event is raised here. The touch screen alone brings up the scheme chosen earlier,
    // together with its automatic gas.
    Input::FeedTouchScreen();
    Frames(1);
    EXPECT_TRUE(Panel().Owner().IsActive());
    EXPECT_TRUE(Panel().Left->Owner().IsActive());
    EXPECT_TRUE(Car().autoGas);
}

TEST_F(TouchControls, DamagedLayoutGivesTheBasicOne) {
    // The JSON breaks off after the colon and can't be parsed. The basic layout then replaces it
    // in the preferences too, not just on the screen.
    Prefs::SetString(CustomController::kLayoutKey, "{\"gasType\":");
    StartWith(ControlScheme::Custom);
    EXPECT_EQ(Prefs::GetString(CustomController::kLayoutKey), ToJson(ControllerPositions::Basic()));
    EXPECT_TRUE(Panel().Gas->Owner().IsActive());
}

TEST_F(TouchControls, DragRaceShowsNoLayoutWhateverIsChanged) {
    Load("Airfield.quarter", GameModes::Drag);
    Start();
    SwitchTo(ControlScheme::Pro);
    EXPECT_EQ(Scenes::Find<CustomController>(), nullptr);
    EXPECT_TRUE(Car().autoGas);
}

TEST_F(TouchControls, EditorTiesGasToBrakeAndItsPresetsStayUnedited) {
    using Gas = CustomController::GasType;
    using Brake = CustomController::BrakeType;
    CustomController& editor = OpenEditor();
    // The rows build on each other. After the first, both pedals are sliders, so tapping the brake
    // button must pull the gas back to a button as well; automatic gas likewise takes the brake
    // off its slider.
    for (const auto& [tapped, gas, brake] : {std::tuple{editor.gasSlider, Gas::Slider, Brake::Slider},
                                             {editor.brakeButton, Gas::Button, Brake::Button},
                                             {editor.brakeSlider, Gas::Slider, Brake::Slider},
                                             {editor.gasAuto, Gas::Auto, Brake::Button}}) {
        Tap(tapped);
        EXPECT_EQ(editor.cp->gasType, gas);
        EXPECT_EQ(editor.cp->brakeType, brake);
        EXPECT_EQ(editor.brakeSlider->IsOn(), brake == Brake::Slider);
        EXPECT_EQ(editor.VerticalSlider->Owner().IsActive(), brake == Brake::Slider);
    }
    // The taps above ended on automatic gas. If they had changed the preset itself, choosing it
    // again would not bring back the gas button.
    editor.ChoosePreset(CustomController::kBasic);
    EXPECT_TRUE(editor.gasButton->IsOn());
}

TEST_F(TouchControls, ADraggedPedalIsKeptThroughLaterChoicesAndARestart) {
    CustomController& editor = OpenEditor();
    const Vec2 goal(300.0f, 380.0f);
    Stroke(On(editor.Gas), goal);
    // A later choice in the editor must not put the dragged pedal back in its old place.
    Tap(editor.turnWheel);

    // After the restart the position can come only from what was saved.
    Restart();
    StartWith(ControlScheme::Custom);
    EXPECT_LT(glm::distance(On(Panel().Gas), goal), 0.5f);
    EXPECT_TRUE(Panel().Wheel->Owner().IsActive());
    // Pressing the new spot checks that the touch area moved along with the picture.
    Input::FeedTouchDown(1, goal);
    Run(0.5);
    EXPECT_EQ(Throttle(), 1.0f);
}

}  // namespace
}  // namespace kv
