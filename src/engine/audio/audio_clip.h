#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kv {

/// Samples a second, of every clip and of the mix.
inline constexpr int kSampleRate = 44100;

/// Makes a long sound piece by piece, from its beginning.
class AudioStream {
public:
    virtual ~AudioStream() = default;

    /// Writes the next samples over `stereo`: left, right, left, right...
    virtual void Render(std::span<float> stereo) = 0;
};

/// The recipe for a sound. Its length is known at once, but its samples (-1..1) are only made when they are to be
/// heard, so a silent run pays nothing for them.
class AudioClip {
public:
    /// Fills in all of a mono sound, which starts as silence.
    using Synthesiser = std::function<void(std::span<float>)>;
    using StreamOpener = std::function<std::unique_ptr<AudioStream>()>;

    /// A short sound that is made in one go.
    static std::shared_ptr<const AudioClip> Create(std::string name, float seconds, Synthesiser synthesise);
    /// A long stereo sound that is made while it plays. It has no place in the world.
    static std::shared_ptr<const AudioClip> CreateStreamed(std::string name, float seconds, StreamOpener open);

    const std::string& Name() const { return name; }
    /// Seconds, at pitch 1.
    float Length() const { return static_cast<float>(frames) / kSampleRate; }
    /// Samples in each channel.
    int Frames() const { return frames; }
    bool IsStreamed() const { return static_cast<bool>(open); }

    /// Of a clip that is not streamed. Made anew by every call.
    std::vector<float> Synthesise() const;
    /// Of a streamed clip.
    std::unique_ptr<AudioStream> OpenStream() const { return open(); }

private:
    AudioClip(std::string clipName, float seconds);

    std::string name;
    int frames = 0;
    Synthesiser synthesise;
    StreamOpener open;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace kv
