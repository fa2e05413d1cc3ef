#pragma once

#include <string>

#include "engine/scene/component.h"
#include "world/layers.h"

namespace kv {

class Camera;
class Image;

/// A trigger zone that times a fast car's way through it.
class TrickCamera final : public Component {
public:
    static constexpr float kTrickSpeed = 35.0f;  ///< A car must be faster than this (km/h).

    std::string BetPlayerString{Tag::kBetPlayer};
    std::string PlayerTag{Tag::kPlayer};
    bool isTrickReady = false;  ///< Freezes `inZone`.
    bool inZone = false;
    float timeInZone = 0.0f;  ///< s.

    // An empty preview for developers, which the O key opens
    bool playGIF = false;
    float startTime = 0.0f;  ///< Of the present picture (real s).
    Ref<Image> destination;

    // Nothing reads these.
    Ref<Camera> cam;
    float minTimeInZone = 0.0f;
    float maxTimeInZone = 0.0f;
    int index = 0;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The object of the player's car that the collider is part of; else null.
    Object* PlayerCarOf(const Collider& collider) const;
    void OpenPreview();
};

}  // namespace kv
