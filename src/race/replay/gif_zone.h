#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

class CamFollow;
class Camera;
class DynamicObstacle;
class Kivo_Recorder;
class LevelManager;
class LightObstacleRecorder;

/// A stretch of track with cameras of its own, which the older finish screen replays in a loop.
class GifZone final : public Component {
public:
    struct ReplayCamera {
        Ref<Camera> cam;
        bool followTarget = false;
        bool smoothFollow = false;
        float smoothFollowSpeed = 0.0f;  ///< Up to 10.
    };

    // Both give false, with every camera off, once the cameras are used up.
    bool NextCam(bool fromFirst);
    bool PrevCam(bool fromLast);
    void disableExcept(int id);
    void disableAll();

    /// Like `Kivo_Recorder::Play` a toggle: called again without `Stop`, it ends the recorders' replays.
    void LoopReplay();
    void Stop();
    /// How long each camera is shown (s).
    float GetDuration() const;

    /// Ends and saves the recordings under way.
    void StopRecord();
    /// Takes the obstacle in, unless it is there already. False for none.
    bool CheckObstacle(DynamicObstacle* newObstacle);
    void AllObstaclesOnStart();

    // Set by the scene
    std::vector<ReplayCamera> cams;  ///< In switching order.
    std::vector<Ref<Kivo_Recorder>> rec;
    Ref<Object> target;   ///< What the following cameras look at.
    bool useLerp = true;  ///< False: a smooth camera damps each of its angles instead.

    int currentCamId = -1;
    bool Replaying = false;
    bool isRecording = false;
    bool isrecorded = false;
    std::vector<Ref<DynamicObstacle>> obstacles;
    std::vector<Ref<LightObstacleRecorder>> obstacleRecorders;  ///< In the same order.

    // Nothing reads these.
    float maxtime = 3.0f;
    float dynamicSpeed = 0.0f;
    bool recorded = false;
    Ref<CamFollow> mainCamera;
    Ref<LevelManager> lm;
    Vec3 camStartPos;
    Quat camStartRot;
    std::string BetPlayerString = "BetPlayer";
    std::string PlayerString = "Player";

private:
    void OnLateFrame() override;

    bool ShowCurrentCamera();
    Quat Damped(Quat from, Quat to, float smoothTime);

    // How fast the camera's pitch, yaw and roll are changing.
    float t1 = 0.0f;
    float t2 = 0.0f;
    float t3 = 0.0f;
};

}  // namespace kv
