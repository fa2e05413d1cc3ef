#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"

namespace kv {

class Mixer;

/// How a sound reaches the listener in one frame.
struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    float lowPassCutoff = 0.0f;   ///< Hz; 0 for no filter.
    float highPassCutoff = 0.0f;  ///< Hz; 0 for no filter.
    bool loop = false;
    bool held = false;
    Vec3 direction = kForward;  ///< In the listener's space.
};

/// One playing of one clip in the mixer. It begins with its first update that is not held.
class Voice {
public:
    Voice(Mixer& output, AudioClipPtr played);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// `seconds` is the length of the frame.
    void Update(const VoiceSettings& settings, float seconds);

private:
    void SetFilter(float lowPassCutoff, float highPassCutoff);
    /// True when it has queued anything.
    bool Feed(bool loop, float seconds);
    void QueueBlock();

    Mixer& mixer;
    AudioClipPtr clip;
    unsigned source = 0;  ///< 0 when the mixer had none to spare.
    Vec2 filterCutoffs;   ///< Low-pass and high-pass, as last set.

    // Of a streamed clip.
    std::unique_ptr<AudioStream> stream;
    int framesLeft = 0;  ///< Not yet rendered.
    std::vector<unsigned> blocks;
    std::vector<unsigned> spareBlocks;
    std::vector<float> samples;
};

}  // namespace kv
