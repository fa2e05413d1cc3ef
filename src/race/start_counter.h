#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

class Image;
class PanelTween;
class Text;

/// The countdown before a race: 3, 2, 1, and away on 0, at one and a half times game speed.
class StartCounter final : public Component {
public:
    /// Once for each countdown, as it shows 0.
    static inline Event<> GameCanStart;

    Ref<PanelTween> animation;
    Ref<kv::AudioSource> AudioSource;
    AudioClipPtr CountClip;
    AudioClipPtr FinalCountClip;
    Ref<Text> counterText;
    std::vector<Ref<Image>> lines;  ///< The last three change colour, one with each number.
    Color from;
    Color to;
    bool isActive = false;

    void Count();
    void ChangeColor(Image& image, float fraction) const;

private:
    void OnFrame() override;
    void Tick(float elapsed);
    void Play(const AudioClipPtr& clip);

    bool final = false;  ///< The closing delay is running.
    float time = 0.0f;
    float extratime = 0.0f;  ///< Before the first tick.
    float finaltime = 0.0f;
    int lastSecond = 0;
};

}  // namespace kv
