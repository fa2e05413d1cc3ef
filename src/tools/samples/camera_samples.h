#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {
class Kivo_Camera;
class Texture;
class VehicleManager;
}  // namespace kv

namespace kv::samples {

/// Drives one car on a track without a race. The C key changes the view.
class TrackTesting final : public Component {
public:
    Ref<VehicleManager> car;
    Ref<Kivo_Camera> cam;
    int camType = 0;  ///< 0 behind the car, 1 first person, 2 from above.

private:
    void OnStart() override;
    void OnFrame() override;
    void ApplyCamType();
};

/// Orbits a target with the mouse, and zooms with its wheel.
class CameraOrbit final : public Component {
public:
    Ref<Object> target;
    float distance = 5.0f;  ///< m
    float xSpeed = 120.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;  ///< Degrees of pitch.
    float yMaxLimit = 80.0f;
    float distanceMin = 0.5f;
    float distanceMax = 15.0f;

private:
    void OnStart() override;
    void OnLateFrame() override;

    float x = 0.0f;  ///< Yaw.
    float y = 0.0f;  ///< Pitch.
    std::optional<Vec2> lastHover;
};

/// Keeps the last four seconds of the screen, at thirty frames a second.
class temp_GIF_Recorder final : public Component {
public:
    bool Record = false;

    /// Oldest first.
    const std::deque<std::shared_ptr<Texture>>& GetGIF() const { return m_Frames; }

private:
    void OnLateFrame() override;

    float m_Time = 0.0f;  ///< Real seconds not yet covered by a frame.
    std::deque<std::shared_ptr<Texture>> m_Frames;
};

/// Shows a cube when it is large on the screen, a capsule when it is smaller, and else nothing.
class testlod final : public Component {
public:
    bool groupEnabled = true;        ///< Off, both levels show.
    std::optional<int> forcedLevel;  ///< One past the last shows nothing.

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void AddButtons();
    int LevelByScreenHeight() const;

    std::vector<Ref<Object>> levels;
};

}  // namespace kv::samples
