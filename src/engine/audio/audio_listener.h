#pragma once

#include "engine/scene/component.h"

namespace kv {

/// The player's ears: add one to each camera's object. The one enabled last hears; without any, every sound is
/// heard as if it had no place.
class AudioListener final : public Component {
public:
    /// Null when none is enabled.
    static AudioListener* Current();

    /// Holds every source that does not ignore it. It lasts across scenes.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// 0..1, for every source that does not ignore it.
    static float Volume();
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
