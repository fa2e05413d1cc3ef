#include "engine/input/virtual_input.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

#include "engine/base/app_local.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace kv::VirtualInput {
namespace {

// A key is all or nothing, so steering by keys eases in: a short tap is a small correction.
constexpr float kKeySteerRate = 4.0f;    ///< Of full lock per second.
constexpr float kKeyCentreRate = 10.0f;  ///< Back to the middle, or across it.

struct AxisState {
    VirtualAxis widget;
    float keys = 0.0f;
    float analogue = 0.0f;
};

struct ButtonState {
    bool widgetDown = false;
    bool widgetTapped = false;  ///< Went down since the last frame, even if it is up again.
    bool held = false;
    bool heldBefore = false;
};

/// A handful of names, looked up several times a frame: a list beats a tree, whose every step compares whole names.
/// The entries stay where they are as others join.
template <class T>
class Named {
public:
    T* Find(std::string_view name) {
        for (auto& [key, value] : entries) {
            if (key == name) return &value;
        }
        return nullptr;
    }
    T& operator[](std::string_view name) {
        if (T* found = Find(name)) return *found;
        return entries.emplace_back(std::string(name), T()).second;
    }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

private:
    std::deque<std::pair<std::string, T>> entries;
};

struct State {
    State() {
        buttons[kJump];
        buttons[kGearUp];
    }

    Named<AxisState> axes;
    Named<ButtonState> buttons;
    Vec3 mousePosition;
    float keySteerRate = kKeySteerRate;
    float keyCentreRate = kKeyCentreRate;
    float keyReach = 1.0f;
};

AppLocal<State> state;

bool AnyHeld(std::initializer_list<std::string_view> keys) {
    return std::any_of(keys.begin(), keys.end(), Input::KeyHeld);
}

float KeyDirection(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

bool KeysHold(std::string_view button) {
    if (button == kJump) return AnyHeld({Keys::kSpace, Keys::kPadA});
    return button == kGearUp && AnyHeld({"Left Shift", "Right Shift", Keys::kPadRightShoulder});
}

void ReadDrivingKeys(bool anyKey) {
    float& steering = state->axes[kHorizontal].keys;
    const float wanted =
        anyKey ? KeyDirection(AnyHeld({Keys::kLeft, "A"}), AnyHeld({Keys::kRight, "D"})) * state->keyReach : 0.0f;
    float step = Time::RealDelta();
    if (wanted == 0.0f || wanted * steering < 0.0f || std::abs(steering) > std::abs(wanted)) {
        // Back to the middle at the centring rate, and on from there towards the other key at the steering rate.
        const float towards = wanted * steering > 0.0f ? wanted : 0.0f;
        const float centring = std::min(std::abs(steering - towards), state->keyCentreRate * step);
        steering = MoveTowards(steering, towards, centring);
        step = state->keyCentreRate > 0.0f ? step - centring / state->keyCentreRate : 0.0f;
    }
    steering = MoveTowards(steering, wanted, state->keySteerRate * step);

    state->axes[kVertical].keys = anyKey ? KeyDirection(AnyHeld({Keys::kDown, "S"}), AnyHeld({Keys::kUp, "W"})) : 0.0f;
}

}  // namespace

bool AxisExists(std::string_view name) {
    return state->axes.Find(name) != nullptr;
}

VirtualAxis& TakeAxis(std::string_view name) {
    return state->axes[name].widget;
}

float Axis(std::string_view name) {
    const AxisState* found = state->axes.Find(name);
    if (found == nullptr) return 0.0f;
    const AxisState& axis = *found;
    return std::max({axis.widget.value, axis.keys, axis.analogue},
                    [](float left, float right) { return std::abs(left) < std::abs(right); });
}

void SetButton(std::string_view name, bool down) {
    ButtonState& button = state->buttons[name];
    button.widgetDown = down;
    button.widgetTapped |= down;
}

bool ButtonHeld(std::string_view name) {
    return state->buttons[name].held;
}

bool ButtonPressed(std::string_view name) {
    const ButtonState& button = state->buttons[name];
    return button.held && !button.heldBefore;
}

bool ButtonReleased(std::string_view name) {
    const ButtonState& button = state->buttons[name];
    return !button.held && button.heldBefore;
}

void SetKeySteering(float rate, float centringRate, float reach) {
    state->keySteerRate = rate;
    state->keyCentreRate = centringRate;
    state->keyReach = Clamp01(reach);
}

void FeedAnalogue(std::string_view name, float value) {
    state->axes[name].analogue = value;
}

Vec3& MousePosition() {
    return state->mousePosition;
}

void BeginFrame() {
    // Most frames have no key held at all: a player on a touch screen, or a driver working the axes directly.
    const bool anyKey = Input::AnyKeyHeld();
    ReadDrivingKeys(anyKey);
    for (auto& [name, button] : state->buttons) {
        button.heldBefore = button.held;
        button.held = std::exchange(button.widgetTapped, false) || button.widgetDown || (anyKey && KeysHold(name));
    }
}

}  // namespace kv::VirtualInput
