/*
 * Plays sound effects by name or by clip on a fixed pool of audio sources. Creation publishes the
 * component as the shared instance, makes channels when none were assigned and indexes the clips.
 * The static calls then go through that instance, resolve the name in its tables and start the
 * first idle channel.
 */
#include "services/audio/sound_palette.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/base/containers.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"

namespace kv {

void SoundPalette::OnCreate() {
    // A persistent palette that finds another in place destroys its own object and leaves
    // `instance` alone. One that is not persistent skips this test and takes over as the instance.
    if (persistent) {
        if (instance) return Owner().Destroy();
        Owner().KeepAcrossScenes();
    }
    instance = this;
    if (channels.empty()) CreateChannels();
    // Channels assigned beforehand decide the count, whatever `maxChannels` said.
    maxChannels = Count(channels);
    FillTables();
}

void SoundPalette::CreateChannels() {
    for (int i = 0; i < maxChannels; ++i) {
        auto& channel = Owner().AddChild(fmt::format("_SoundPalette_Channel_{}", i)).Add<AudioSource>();
        channel.spatialBlend = spatialBlend;
        channel.minDistance = minDistance;
        channel.maxDistance = maxDistance;
        channel.rolloff = AudioRolloff::Linear;
        channels.emplace_back(channel);
    }
}

void SoundPalette::FillTables() {
    for (const AudioClipPtr& clip : sounds) soundTable.emplace(clip->Name(), clip);

    for (const SoundCategory& category : categories) {
        categoryTable.emplace(category.name, category);
        for (const AudioClipPtr& clip : category.sounds) {
            const std::string plain = fmt::format("{}/{}", category.name, clip->Name());
            std::string key = plain;
            // A taken key gets a number: two clips "Hit" in the category "Cars" become "Cars/Hit"
            // and "Cars/Hit1".
            for (int suffix = 1; soundTable.contains(key); ++suffix) key = plain + std::to_string(suffix);
            soundTable.emplace(key, clip);
        }
    }
}

AudioClipPtr SoundPalette::FindClip(std::string_view name) {
    const std::vector<std::string_view> words = Split(name, '/');
    if (words.size() > 1 && words[1] == "Random") {
        // An unknown category falls through to the plain lookup below, so a clip stored under that
        // very key is still found.
        if (const auto category = categoryTable.find(words[0]); category != categoryTable.end()) {
            const std::vector<AudioClipPtr>& clips = category->second.sounds;
            return clips.empty() ? nullptr : clips[picker.Range(0, Count(clips))];
        }
    }
    const auto sound = soundTable.find(name);
    return sound == soundTable.end() ? nullptr : sound->second;
}

AudioSource* SoundPalette::PlaySound(std::string_view name, bool loop, bool ignoreListenerPause) {
    return instance && !name.empty() ? PlaySound(instance->FindClip(name), loop, ignoreListenerPause) : nullptr;
}

AudioSource* SoundPalette::PlaySound(const AudioClipPtr& clip, bool loop, bool ignoreListenerPause) {
    if (!instance || !clip) return nullptr;
    // Empty references in the pool are passed over. A busy channel is never interrupted for a new
    // sound.
    const Ref<AudioSource>* idle =
        FindIf(instance->channels, [](const Ref<AudioSource>& channel) { return channel && !channel->IsPlaying(); });
    if (!idle) return nullptr;

    AudioSource& channel = **idle;
    channel.Owner().SetPosition({});
    // Channels are reused, so each setting is written anew; otherwise a one-off effect could
    // inherit the loop of the sound before it.
    channel.clip = clip;
    channel.loop = loop;
    channel.ignoreListenerPause = ignoreListenerPause;
    channel.Play();
    return &channel;
}

}  // namespace kv
