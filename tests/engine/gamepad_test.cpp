#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/input_devices.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace kv {
namespace {

/// A gamepad that SDL itself reports, as a real one would be, through its virtual joystick.
class GamepadTest : public EngineTest {
protected:
    GamepadTest() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick = SDL_JoystickOpen(index);
        for (const auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
            Push(trigger, 0.0f);
        Pump();
    }

    ~GamepadTest() override {
        if (joystick) SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index);
        Pump();
    }

    /// Hands SDL's events to the game, and lets a frame read them.
    void Pump() {
        SDL_JoystickUpdate();
        for (SDL_Event event; SDL_PollEvent(&event);) devices.Handle(event);
        Frames(1);
    }

    /// A stick from -1 to 1; a trigger from 0 to 1, which SDL reads from the whole range of a joystick's axis.
    void Push(SDL_GameControllerAxis axis, float travel) {
        const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        const float raw =
            trigger ? Lerp(SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX, travel) : travel * SDL_JOYSTICK_AXIS_MAX;
        SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(std::round(raw)));
        Pump();
    }

    Window window{{.size = {16, 16}, .offscreen = true}};
    InputDevices devices{window};
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(GamepadTest, TheStickSteersAsFarAsItIsPushedPastASmallDeadZone) {
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index));
    for (const auto& [travel, steering] : {std::pair(0.08f, 0.0f), std::pair(0.5f, 0.5f), std::pair(-0.5f, -0.5f),
                                           std::pair(0.75f, 0.75f), std::pair(-1.0f, -1.0f), std::pair(0.3f, 0.0f)}) {
        Push(SDL_CONTROLLER_AXIS_LEFTX, travel);
        if (travel == 0.3f) {
            // Past the dead zone, the first half of the travel is spread over the first half of the steering.
            EXPECT_GT(VirtualInput::Axis(VirtualInput::kHorizontal), 0.15f);
            EXPECT_LT(VirtualInput::Axis(VirtualInput::kHorizontal), 0.3f);
            continue;
        }
        EXPECT_NEAR(VirtualInput::Axis(VirtualInput::kHorizontal), steering, 0.001f) << travel;
    }
    Push(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
    EXPECT_EQ(VirtualInput::Axis(VirtualInput::kHorizontal), 0.0f);
}

TEST_F(GamepadTest, TriggersAreGasAndBrakeAndTheAButtonIsTheHandbrake) {
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    Push(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.5f);
    EXPECT_NEAR(VirtualInput::Axis(VirtualInput::kVertical), 0.5f, 0.001f);
    Push(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f);
    EXPECT_NEAR(VirtualInput::Axis(VirtualInput::kVertical), -0.5f, 0.001f);
    Push(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
    EXPECT_NEAR(VirtualInput::Axis(VirtualInput::kVertical), -1.0f, 0.001f);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Pump();
    Frames(1);
    EXPECT_TRUE(VirtualInput::ButtonHeld(VirtualInput::kJump));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    Pump();
    Frames(1);
    EXPECT_FALSE(VirtualInput::ButtonHeld(VirtualInput::kJump));
}

}  // namespace
}  // namespace kv
