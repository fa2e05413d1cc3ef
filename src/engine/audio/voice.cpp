#include "engine/audio/voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <cmath>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/base/containers.h"

namespace kv {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 8.0f;

constexpr float kLowShelf = 250.0f;    ///< (Hz)
constexpr float kHighShelf = 5000.0f;  ///< (Hz)

constexpr int kBlockFrames = 2048;
/// About four seconds, which carry the music across the loading of a scene.
constexpr int kBlocksAhead = 88;

/// The gain of a second-order filter at `ratio` times the way from its cut-off into what it removes.
float FilterGain(float ratio) {
    return 1.0f / std::sqrt(1.0f + Square(Square(ratio)));
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(Mixer& output, AudioClipPtr played) : mixer(output), clip(std::move(played)) {
    alGenSources(1, &source);
    if (source == 0) return;

    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (!clip->IsStreamed()) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(mixer.BufferOf(clip)));
        return;
    }
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    stream = clip->OpenStream();
    framesLeft = clip->Frames();
    blocks.resize(kBlocksAhead);
    alGenBuffers(Count(blocks), blocks.data());
    spareBlocks = blocks;
}

Voice::~Voice() {
    if (source != 0) alDeleteSources(1, &source);
    if (!blocks.empty()) alDeleteBuffers(Count(blocks), blocks.data());
}

void Voice::Update(const VoiceSettings& settings, float seconds) {
    if (source == 0) return;

    const float pitch = settings.pitch > kLowestPitch ? std::min(settings.pitch, kHighestPitch) : kLowestPitch;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, pitch);
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    alSourcei(source, AL_LOOPING, settings.loop && !stream);
    SetFilter(settings.lowPassCutoff, settings.highPassCutoff);

    if (settings.held) {
        if (Query(source, AL_SOURCE_STATE) == AL_PLAYING) alSourcePause(source);
        return;
    }
    // A stream that has run dry has stopped, and goes on with what it is fed now.
    const bool fed = stream && Feed(settings.loop, seconds * pitch);
    const ALint state = Query(source, AL_SOURCE_STATE);
    if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && fed)) mixer.Start(source);
}

void Voice::SetFilter(float lowPassCutoff, float highPassCutoff) {
    const Vec2 cutoffs(lowPassCutoff, highPassCutoff);
    if (std::exchange(filterCutoffs, cutoffs) == cutoffs) return;

    // The mixer has two shelves at fixed frequencies. Each gets the gain that the real filter would have there.
    ALuint filter = 0;
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
    if (lowPassCutoff > 0.0f) alFilterf(filter, AL_BANDPASS_GAINHF, FilterGain(kHighShelf / lowPassCutoff));
    if (highPassCutoff > 0.0f) alFilterf(filter, AL_BANDPASS_GAINLF, FilterGain(highPassCutoff / kLowShelf));
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
    alDeleteFilters(1, &filter);
}

bool Voice::Feed(bool loop, float seconds) {
    for (ALint played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &spareBlocks.emplace_back());
    }

    // One block more than the frame has used: the lead builds up without any frame paying for all of it.
    const int allowed = CeilToInt(seconds * kSampleRate / kBlockFrames) + 1;
    int queued = 0;
    for (; queued < allowed && !spareBlocks.empty(); ++queued) {
        if (framesLeft == 0) {
            if (!loop) break;
            stream = clip->OpenStream();
            framesLeft = clip->Frames();
        }
        QueueBlock();
    }
    return queued > 0;
}

void Voice::QueueBlock() {
    const int frames = std::min(framesLeft, kBlockFrames);
    framesLeft -= frames;
    samples.resize(2 * static_cast<std::size_t>(frames));
    stream->Render(samples);

    alBufferData(spareBlocks.back(), AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), kSampleRate);
    alSourceQueueBuffers(source, 1, &spareBlocks.back());
    spareBlocks.pop_back();
}

}  // namespace kv
