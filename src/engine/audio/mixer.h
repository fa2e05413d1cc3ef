#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace kv {

/// The open output, and the samples of the clips that it has played. A limiter keeps the mix from clipping.
class Mixer {
public:
    /// Null for the silent output, and for one that cannot be opened.
    static std::unique_ptr<Mixer> Open(AudioOutput output);

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// What voices are told between these two is heard at the same instant, so loops begun together stay in step.
    void BeginFrame();
    void EndFrame(float seconds);

    /// Plays a voice's source at the frame's end.
    void Start(unsigned source) { starting.push_back(source); }
    void SetMuted(bool muted);
    /// The buffer that holds the clip, which is synthesised on the first call.
    unsigned BufferOf(const AudioClipPtr& clip);
    std::vector<float> TakeRecording();

private:
    struct Output;

    explicit Mixer(std::unique_ptr<Output> opened);
    void Record(float seconds);

    std::unique_ptr<Output> output;
    std::map<AudioClipPtr, unsigned> buffers;
    std::vector<unsigned> starting;
    std::vector<float> recording;
    double framesDue = 0.0;  ///< Of the recording: the fraction of a sample that the last frame left over.
};

}  // namespace kv
