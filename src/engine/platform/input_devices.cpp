/*
 * Translates each SDL event into calls on the engine's input. Fingers and the left mouse button
 * both become touches, keys and pad buttons become named keys, and the stick and triggers become
 * two analogue axes. Positions are turned from SDL's, which count down from the top, into pixels
 * that count up from the bottom. The trigger values are the only input state kept between events.
 */
#include "engine/platform/input_devices.h"

#include <SDL.h>
#include <string>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace kv {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;
// No finger can have this id, since theirs are masked to be non-negative.
constexpr int kMouseTouchId = -1;
constexpr float kDeadZone = 0.12f;  ///< Of a stick's or a trigger's travel.
constexpr float kHalfway = 0.5f;

/// The dead zone is taken out of the first half of the travel alone, so that a stick pushed halfway steers half.
float PastDeadZone(Sint16 raw) {
    // The raw range reaches -32768 but is divided by 32767, so the far end comes out just above 1
    // and is cut.
    const float travel = std::min(std::abs(static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX), 1.0f);
    // A travel of 0.12 gives 0, 0.31 gives 0.25 and 0.5 gives 0.5, where the untouched half takes
    // over without a jump.
    const float value = travel < kHalfway ? kHalfway * InverseLerp(kDeadZone, kHalfway, travel) : travel;
    return Sign(static_cast<float>(raw)) * value;
}

void HandleFinger(const SDL_TouchFingerEvent& finger) {
    // A laptop's touch pad reports fingers too, which are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input::FeedTouchScreen();
    // SDL's finger ids have 64 bits; the low 31 are kept, so that the id fits an int and is never
    // negative.
    const int id = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
    // SDL gives finger positions as shares of the window, 0 to 1 from the top left.
    const Vec2 pixel = Vec2(finger.x, 1.0f - finger.y) * Vec2(Screen::Size());
    if (finger.type == SDL_FINGERDOWN) Input::FeedTouchDown(id, pixel);
    if (finger.type == SDL_FINGERMOTION) Input::FeedTouchMove(id, pixel);
    if (finger.type == SDL_FINGERUP) Input::FeedTouchUp(id, pixel);
}

/// The sensor reports the push against gravity, along the axes of a phone held upright.
void HandleAccelerometer(const SDL_SensorEvent& sensor) {
    // A phone at rest and upright reads about +9.8 along y, which becomes a pull of -1: downwards,
    // in units of gravity.
    const Vec3 pull = Vec3(sensor.data[0], sensor.data[1], sensor.data[2]) / -SDL_STANDARD_GRAVITY;
    // The sensor's axes stay with the phone when the picture turns, so the pull is turned to
    // match. In landscape with the right side up, a pull of (-1, 0, 0) becomes (0, -1, 0), again
    // down the screen.
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_LANDSCAPE: return Input::FeedAcceleration({-pull.y, pull.x, pull.z});
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Input::FeedAcceleration({pull.y, -pull.x, pull.z});
        default: return Input::FeedAcceleration(pull);
    }
}

}  // namespace

InputDevices::InputDevices(const Window& eventSource) : window(eventSource) {
    // SDL would otherwise make mouse events out of touches and the reverse, and one press would be
    // fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
    // Tells the input of a touch screen before the first finger lands; a screen that SDL lists
    // only later is reported by its first finger event.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) Input::FeedTouchScreen();
    }
    // The game can be played without either, so a failure is no error.
    if (SDL_InitSubSystem(kSubsystems) != 0) return;
    // SDL sends updates only for sensors that are open. The first accelerometer that opens is
    // enough, as a second would mix its readings in.
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i) != nullptr) break;
    }
}

InputDevices::~InputDevices() {
    SDL_QuitSubSystem(kSubsystems);
}

void InputDevices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // By position, so that W, A, S and D lie together on every keyboard layout.
            return Input::FeedKey(SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_SENSORUPDATE: return HandleAccelerometer(event.sensor);
        // Both may see the event, as they react to different types.
        default: HandleMouse(event); HandleGamepad(event);
    }
}

void InputDevices::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 pixel = MousePixel(event.motion.x, event.motion.y);
        Input::FeedHover(pixel);
        // A move without the left button held is only hovering, not a drag.
        if (event.motion.state & SDL_BUTTON_LMASK) Input::FeedTouchMove(kMouseTouchId, pixel);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        Input::FeedTouchDown(kMouseTouchId, MousePixel(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        Input::FeedTouchUp(kMouseTouchId, MousePixel(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::FeedWheel(event.wheel.preciseY);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
        // Without this the last position would go on hovering after the pointer has left the
        // window.
        Input::FeedHover(std::nullopt);
    }
}

void InputDevices::HandleGamepad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // SDL also sends this event for pads that were connected before the start. Here `which` is
        // a device index, but on removal it is an instance id.
        SDL_GameControllerOpen(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // SDL has already reported its sticks centred and its buttons released.
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button));
        if (name) Input::FeedKey(std::string("Pad ") + name, event.type == SDL_CONTROLLERBUTTONDOWN);
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        const float value = PastDeadZone(event.caxis.value);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) VirtualInput::FeedAnalogue(VirtualInput::kHorizontal, value);
        // An event carries a single axis, so both triggers are remembered and share the vertical
        // one: gas at 1 with brake at 0.25 gives 0.75.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) gasTrigger = value;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) brakeTrigger = value;
        VirtualInput::FeedAnalogue(VirtualInput::kVertical, gasTrigger - brakeTrigger);
    }
}

Vec2 InputDevices::MousePixel(int x, int y) const {
    // Events come in window units: with a scale of 2 and a screen 1080 pixels high, y = 100
    // becomes 1080 - 200 = 880.
    const Vec2 fromTop = Vec2(x, y) * window.PixelScale();
    return {fromTop.x, static_cast<float>(Screen::Height()) - fromTop.y};
}

}  // namespace kv
