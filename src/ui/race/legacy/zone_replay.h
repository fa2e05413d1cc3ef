#pragma once

#include <span>

#include "engine/base/ref.h"

namespace kv {

class Camera;
class GifZone;
class LevelManager;

/// Steps through the cameras of a track's replay zones, for both older finish screens.
class ZoneReplay {
public:
    /// Switches the race's cameras off, and shows the first zone. There must be one.
    void Start(std::span<const Ref<GifZone>> zones, LevelManager& race);
    /// Past a zone's last camera comes the neighbouring zone, all the way round. Does nothing before `Start`.
    void Step(std::span<const Ref<GifZone>> zones, LevelManager& race, bool forward);

    /// Null before `Start`, and in a zone without cameras.
    Camera* CurrentCamera(std::span<const Ref<GifZone>> zones) const;
    int CurrentZoneId() const { return currentZoneId; }

private:
    void Announce(std::span<const Ref<GifZone>> zones, LevelManager& race) const;

    int currentZoneId = -1;
};

}  // namespace kv
