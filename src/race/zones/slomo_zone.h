#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "world/layers.h"

namespace kv {

class CamFollow;
class VehicleManager;

/// A stretch of track meant for slow motion. It follows the option and knows how to end a slow motion, but its
/// trigger starts none.
class SlomoZone final : public Component {
public:
    static constexpr std::string_view BetPlayerString = Tag::kBetPlayer;
    static constexpr std::string_view PlayerTag = Tag::kPlayer;

    float targetTimeScale = 0.25f;
    float GoToSloMoSpeed = 0.5f;  ///< Smoothing time (s).
    float MaxTimeInZome = 2.0f;   ///< Real seconds.
    bool useSlomo = false;
    bool inSlomo = false;
    Ref<CamFollow> cam;

    void ChangeSlomo(bool isOn) { useSlomo = isOn; }
    /// Ends the slow motion when its time is up or the car has slowed, and uses the zone up.
    Routine CheckSlomoTime(Ref<VehicleManager> car);

private:
    void OnEnable() override;
    void OnStart() override;
};

/// Marks where a slow-motion effect would go.
class SlomoFX final : public Component {};

}  // namespace kv
