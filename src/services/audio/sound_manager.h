#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace kv {

class AudioSource;

/// Plays the sounds of animated buttons on its object's audio source. Only a press has one.
class SoundManager final : public Component {
public:
    static constexpr std::string_view PointerDown = "PointerDown";
    static constexpr std::string_view PointerUp = "PointerUp";

    Ref<kv::AudioSource> AudioSource;
    AudioClipPtr PointerDownClip;

    /// A key without a clip plays nothing.
    void Play(std::string_view key);

    void OnCreate() override;

private:
    std::map<std::string, AudioClipPtr, std::less<>> _sounds;
};

}  // namespace kv
