#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace kv {

class AudioSource;

/// Plays effects by name on a pool of channels: `SoundPalette::PlaySound(Sounds::kCash)`.
class SoundPalette final : public Component {
public:
    struct SoundCategory {
        std::string name;
        std::vector<AudioClipPtr> sounds;
    };

    /// The palette in use.
    static inline Ref<SoundPalette> instance;

    std::vector<AudioClipPtr> sounds;
    std::vector<SoundCategory> categories;
    std::vector<Ref<AudioSource>> channels;  ///< When left empty, `maxChannels` of them are made.
    int maxChannels = 5;
    bool persistent = false;  ///< Keeps its object across scenes, and gives way to an earlier palette.

    // Of the channels that it makes.
    float minDistance = 100.0f;  ///< (m)
    float maxDistance = 200.0f;  ///< (m)
    float spatialBlend = 1.0f;

    /// `name` is a clip's name, "category/clip" or "category/Random". Gives the channel that plays it: null for an
    /// unknown name, when every channel is busy, or when there is no palette.
    static AudioSource* PlaySound(std::string_view name, bool loop = false, bool ignoreListenerPause = false);
    static AudioSource* PlaySound(const AudioClipPtr& clip, bool loop, bool ignoreListenerPause);

    void OnCreate() override;

    // Nothing reads these.
    std::string audioMixerGroup;
    float volumeMultiplier = 1.0f;

private:
    void CreateChannels();
    void FillTables();
    AudioClipPtr FindClip(std::string_view name);

    std::map<std::string, AudioClipPtr, std::less<>> soundTable;
    std::map<std::string, SoundCategory, std::less<>> categoryTable;
    RandomGenerator picker;
};

}  // namespace kv
