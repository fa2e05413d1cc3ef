#pragma once

#include "engine/math/math.h"

union SDL_Event;

namespace kv {

class Window;

/// Turns SDL's events from keys, mouse, touch screen, gamepads and accelerometer into the engine's input.
class InputDevices {
public:
    explicit InputDevices(const Window& eventSource);
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;
    ~InputDevices();

    void Handle(const SDL_Event& event);

private:
    void HandleMouse(const SDL_Event& event);
    void HandleGamepad(const SDL_Event& event);
    Vec2 MousePixel(int x, int y) const;

    const Window& window;
    float gasTrigger = 0.0f;
    float brakeTrigger = 0.0f;
};

}  // namespace kv
