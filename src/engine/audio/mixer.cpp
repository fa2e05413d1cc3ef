/*
 * Opens an OpenAL context on a device or in memory, and makes each frame's changes take effect
 * together. `BeginFrame` suspends the context while voices set up their sources and hand in those
 * to be started; `EndFrame` resumes it, starts them in one call and, for loopback, renders the
 * frame's sound. Each clip's buffer is kept until the mixer dies.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <utility>

#include "engine/base/log.h"

namespace kv {
namespace {

/// Leaves room for two cars and the music, so that the limiter only acts on a pile-up.
constexpr float kMasterGain = 0.9f;

// clang-format off
constexpr ALCint kDeviceAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// The format must match what `Record` makes room for: two floats a frame, at the rate by which it
// counts frames.
constexpr ALCint kLoopbackAttributes[] = {
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    ALC_FREQUENCY, kSampleRate,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    0};
// clang-format on

}  // namespace

struct Mixer::Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;

    // The context is released before it is destroyed, and the device is closed last. Either may be
    // null when opening failed halfway.
    ~Output() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<Mixer> Mixer::Open(AudioOutput kind) {
    if (kind == AudioOutput::Silent) return nullptr;

    auto opened = std::make_unique<Output>();
    opened->loopback = kind == AudioOutput::Loopback;
    opened->device = opened->loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (opened->device) {
        opened->context = alcCreateContext(opened->device, opened->loopback ? kLoopbackAttributes : kDeviceAttributes);
    }
    if (!opened->context || !alcMakeContextCurrent(opened->context)) {
        Log::Warning("No sound device: the game runs silent");
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(std::move(opened)));
}

Mixer::Mixer(std::unique_ptr<Output> opened) : output(std::move(opened)) {
    // Voices come with their fading worked out, and with a direction in place of a position.
    alDistanceModel(AL_NONE);
    SetMuted(false);
}

// The body runs before `output` is destroyed, so the context that owns the buffers still exists.
Mixer::~Mixer() {
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void Mixer::BeginFrame() {
    alcSuspendContext(output->context);
}

void Mixer::EndFrame(float seconds) {
    alcProcessContext(output->context);
    if (!starting.empty()) alSourcePlayv(static_cast<ALsizei>(starting.size()), starting.data());
    starting.clear();
    if (output->loopback) Record(seconds);
}

void Mixer::SetMuted(bool muted) {
    alListenerf(AL_GAIN, muted ? 0.0f : kMasterGain);
}

// Clips are told apart by pointer, so two with equal samples get a buffer each. The key shares
// ownership, which keeps a clip's address from being reused by another.
unsigned Mixer::BufferOf(const AudioClipPtr& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip, 0);
    if (isNew) {
        const std::vector<float> samples = clip->Synthesise();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), kSampleRate);
    }
    return entry->second;
}

std::vector<float> Mixer::TakeRecording() {
    return std::exchange(recording, {});
}

void Mixer::Record(float seconds) {
    // At 1/144 s a frame is due about 306.25 samples: it renders 306 and carries 0.25 over, so the
    // recording does not drift from the time played.
    framesDue += static_cast<double>(seconds) * kSampleRate;
    const auto frames = static_cast<ALCsizei>(framesDue);
    framesDue -= frames;
    // With nothing appended, the index `begin` below would lie past the end of the recording.
    if (frames == 0) return;

    const std::size_t begin = recording.size();
    recording.resize(begin + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(output->device, &recording[begin], frames);
}

}  // namespace kv
