#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

/// The named scenes, one of which is loaded at a time.
namespace kv::Scenes {

/// `build` creates the scene's objects; their components wake when it has returned.
void Register(std::string name, Action build);
bool Exists(std::string_view name);

/// Replaces the scene at the start of the next frame. An unknown name is logged and changes nothing.
void Load(std::string_view name);

/// Like `Load`, but the old scene stays until `ActivateHeld`.
void LoadHeld(std::string_view name);
/// Of the held load: 0.9 while it waits for activation, which is all that it waits for; 1 when there is none.
float HeldProgress();
void ActivateHeld();

/// Empty before the first load.
const std::string& Current();
/// A load has been asked for and has not happened yet.
bool IsLoading();

const std::vector<Object*>& Roots();

/// The first active object with that name or tag, or null. These walk the whole scene: keep the result.
Object* FindByName(std::string_view name);
Object* FindByTag(std::string_view tag);
std::vector<Object*> FindAllByTag(std::string_view tag);

/// Every component of that type on an active object.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (Object* root : Roots()) {
        for (T* component : root->FindAllInChildren<T>()) {
            if (component->Owner().IsActive()) all.push_back(component);
        }
    }
    return all;
}

template <class T>
T* Find() {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

/// Runs once the old scene is gone and before the new one is built, at each load: for letting go of what only the old
/// scene used, so that it is not held beside what the new one makes.
void SetBetweenScenes(Action action);

/// Carries out a load that is due. Called by the application between frames.
void ApplyPendingLoad();
/// Carries out a held load that has been activated since, and tells whether there was one. Called by the application
/// as a frame ends, so that the scene comes in as the frame that let it go ends, and not a frame later.
bool ApplyLetGoLoad();

}  // namespace kv::Scenes
