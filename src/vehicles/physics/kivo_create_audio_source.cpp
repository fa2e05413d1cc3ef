/*
 * Builds audio sources at run time and hangs them below one container child of the owner, which is
 * made on first use and found again by its name. Each source gets an object of its own, is filled
 * in, and can then be started and given an end. The filter functions change a source that already
 * exists.
 */
#include "vehicles/physics/kivo_create_audio_source.h"

#include "engine/base/containers.h"
#include "engine/scene/object.h"

namespace kv::Kivo_CreateAudioSource {
namespace {

constexpr float kDopplerLevel = 0.5f;

Object& ContainerOf(Object& owner) {
    // The list holds pointers and FindIf yields a pointer to one of them, hence the double
    // dereference below; null means that no child has the name yet.
    const auto* found = FindIf(owner.Children(), [](const Object* child) { return child->name == kContainerName; });
    return found ? **found : owner.AddChild(std::string(kContainerName));
}

}  // namespace

AudioSource& NewAudioSource(Object& owner, std::string name, float minDistance, float maxDistance, float volume,
                            AudioClipPtr clip, bool loop, bool playNow, bool destroyAfterFinished) {
    Object& object = ContainerOf(owner).AddChild(std::move(name));
    auto& source = object.Add<AudioSource>();
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.volume = volume;
    source.clip = std::move(clip);
    source.loop = loop;
    source.dopplerLevel = kDopplerLevel;
    // Both distances must be exactly 0 for a blend of 0; a minimum of 0 with a maximum of 50 gives
    // 1.
    source.spatialBlend = minDistance == 0.0f && maxDistance == 0.0f ? 0.0f : 1.0f;
    source.playOnAwake = playNow;
    if (playNow) source.Play();

    if (!destroyAfterFinished) return source;
    if (source.clip && object.IsActive()) {
        // The length comes from source.clip because the parameter has been moved from.
        source.After(Seconds(source.clip->Length()), [&object] { object.Destroy(); });
    } else {
        object.Destroy();
    }
    return source;
}

void NewHighPassFilter(AudioSource* source, float frequency, int resonance) {
    if (source == nullptr) return;
    source->highPassCutoff = frequency;
    source->highPassResonance = static_cast<float>(resonance);
}

void NewLowPassFilter(AudioSource* source, float frequency) {
    if (source) source->lowPassCutoff = frequency;
}

}  // namespace kv::Kivo_CreateAudioSource
