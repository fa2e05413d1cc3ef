#pragma once

#include "engine/scene/component.h"
#include "vehicles/physics/kivo_recorder.h"

namespace kv {

class Kivo_Camera;

/// Knows which car and which camera of the scene are the player's.
class Kivo_SceneManager final : public Component {
public:
    /// The settings' selected behaviour has changed.
    static inline Event<> OnBehaviorChanged;

    /// The scene's manager, made now if there is none.
    static Kivo_SceneManager& Instance();

    void RegisterPlayer(Kivo_CarControllerV3& car);

    Ref<Kivo_CarControllerV3> activePlayerVehicle;
    Ref<Kivo_Camera> activePlayerCamera;
    bool loadCustomizationAtFirst = true;  ///< A car that registers takes the values stored under its name.
    Ref<Kivo_Recorder> recorder;           ///< It records nothing until it is given a car.
    Kivo_Recorder::Mode recordMode = Kivo_Recorder::Mode::Neutral;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace kv
