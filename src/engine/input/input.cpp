/*
 * Turns device reports into a picture of the input that changes mostly at the start of a frame.
 * Touch and key reports wait in queues until BeginFrame has cleared the last frame's marks; it
 * then applies them in order, up to the first that must wait. Wheel notches add up until then,
 * while hover, acceleration and the touch screen flag take effect at once. The queries read the
 * same shared Devices value that the Feed functions fill.
 */
#include "engine/input/input.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/app_local.h"
#include "engine/base/containers.h"

namespace kv::Input {
namespace {

constexpr float kPinchPixelsPerNotch = 40.0f;

struct TouchReport {
    int id;
    Touch::Phase phase;
    Vec2 position;
};

struct KeyReport {
    std::string key;
    bool down;
};

// Just pressed, both flags are set; while held on, only `down`; just released, only `changed`,
// until BeginFrame removes the entry.
struct KeyState {
    std::string key;
    bool down = true;
    bool changed = true;
};

struct Devices {
    // Touches and keys queue apart, so a waiting touch does not hold up the keys.
    std::deque<TouchReport> touchReports;
    std::deque<KeyReport> keyReports;
    float reportedWheel = 0.0f;

    std::vector<Touch> touches;
    std::vector<KeyState> keys;  ///< Those held, and those released in this frame.
    std::optional<Vec2> hover;
    float wheel = 0.0f;
    Vec3 acceleration;
    bool backTaken = false;
    bool touchScreen = false;
};

AppLocal<Devices> devices;

KeyState* FindKey(std::string_view key) {
    return FindIf(devices->keys, [key](const KeyState& state) { return state.key == key; });
}

// A touch or a key goes down or up at most once a frame, so that the quickest tap is still seen. These two return
// false for a report that has to wait for the next frame.

bool Apply(const TouchReport& report) {
    Touch* touch = FindIf(devices->touches, [&report](const Touch& other) { return other.id == report.id; });
    if (touch == nullptr) {
        // Moves and ends of an unknown finger are dropped, but count as handled so that the queue
        // goes on.
        if (report.phase == Touch::Phase::Began) devices->touches.push_back({report.id, report.phase, report.position});
        return true;
    }
    // A finger that goes down and up within one frame shows as Began now and as Ended in the next
    // frame.
    if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended) return false;

    // Several moves in one frame add up: from 10 to 14 and then to 20 gives a delta of 10.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    touch->phase = report.phase == Touch::Phase::Ended ? Touch::Phase::Ended : Touch::Phase::Moved;
    return true;
}

bool Apply(const KeyReport& report) {
    KeyState* state = FindKey(report.key);
    if (state == nullptr) {
        // A new entry starts as down and changed. The release of an unknown key is dropped.
        if (report.down) devices->keys.push_back({report.key});
    } else if (state->down != report.down) {
        // A second change waits for the next frame. Repeated reports of the same state do not get
        // here and change nothing.
        if (state->changed) return false;
        state->down = report.down;
        state->changed = true;
    }
    return true;
}

template <class Report>
void ApplyInOrder(std::deque<Report>& reports) {
    while (!reports.empty() && Apply(reports.front())) reports.pop_front();
}

}  // namespace

std::span<const Touch> Touches() {
    // This views the live list, so it must not be kept beyond the next BeginFrame.
    return devices->touches;
}

bool PointerPressed() {
    return FindIf(devices->touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Began; }) != nullptr;
}

std::optional<Vec2> Hover() {
    return devices->hover;
}

float Wheel() {
    return devices->wheel;
}

float Pinch() {
    // The wheel stands in unless there are exactly two touches. Fingers that go from 100 to 130
    // pixels apart give 30.
    if (devices->touches.size() != 2) return devices->wheel * kPinchPixelsPerNotch;
    const Touch &first = devices->touches[0], &second = devices->touches[1];
    return glm::distance(first.position, second.position) -
           glm::distance(first.position - first.delta, second.position - second.delta);
}

bool AnyKeyHeld() {
    return FindIf(devices->keys, [](const KeyState& state) { return state.down; }) != nullptr;
}

bool KeyHeld(std::string_view key) {
    const KeyState* state = FindKey(key);
    return state && state->down;
}

bool KeyPressed(std::string_view key) {
    const KeyState* state = FindKey(key);
    return state && state->down && state->changed;
}

bool KeyReleased(std::string_view key) {
    const KeyState* state = FindKey(key);
    // Released keys stay listed for one frame only, so an entry that is not down went up in this
    // frame.
    return state && !state->down;
}

bool BackPressed() {
    return !devices->backTaken && (KeyPressed(Keys::kEscape) || KeyPressed("AC Back") || KeyPressed(Keys::kPadStart));
}

bool TakeBackPress() {
    const bool pressed = BackPressed();
    // Hides the press from later callers until BeginFrame, so that one press is acted on once.
    if (pressed) devices->backTaken = true;
    return pressed;
}

Vec3 Acceleration() {
    return devices->acceleration;
}

bool HasTouchScreen() {
    return devices->touchScreen;
}

void FeedTouchDown(int id, Vec2 position) {
    devices->touchReports.push_back({id, Touch::Phase::Began, position});
}

void FeedTouchMove(int id, Vec2 position) {
    devices->touchReports.push_back({id, Touch::Phase::Moved, position});
}

void FeedTouchUp(int id, Vec2 position) {
    devices->touchReports.push_back({id, Touch::Phase::Ended, position});
}

void FeedHover(std::optional<Vec2> position) {
    devices->hover = position;
}

void FeedWheel(float notches) {
    devices->reportedWheel += notches;
}

void FeedKey(std::string_view key, bool down) {
    devices->keyReports.push_back({std::string(key), down});
}

void FeedAcceleration(Vec3 acceleration) {
    devices->acceleration = acceleration;
}

void FeedTouchScreen() {
    devices->touchScreen = true;
}

void BeginFrame() {
    devices->backTaken = false;
    // Finished touches must go before the queue is applied, or a waiting Began with the same id
    // would meet the old entry.
    std::erase_if(devices->touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : devices->touches) {
        // Also lets Apply take reports for this finger again; without one it stays Stationary.
        touch.phase = Touch::Phase::Stationary;
        touch.delta = {};
    }
    std::erase_if(devices->keys, [](const KeyState& state) { return !state.down; });
    // Lets a change that waited in the last frame through now.
    for (KeyState& state : devices->keys) state.changed = false;

    ApplyInOrder(devices->touchReports);
    ApplyInOrder(devices->keyReports);
    // Reading and clearing the sum together makes each notch count in one frame.
    devices->wheel = std::exchange(devices->reportedWheel, 0.0f);
}

}  // namespace kv::Input
