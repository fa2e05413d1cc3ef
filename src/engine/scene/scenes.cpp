#include "engine/scene/scenes.h"

#include <map>
#include <optional>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace kv::Scenes {
namespace {

constexpr float kReadyProgress = 0.9f;

struct PendingLoad {
    std::string name;
    bool held = false;
    bool letGo = false;  ///< Held, and then activated.
    float progress = 0.0f;
};

struct State {
    std::map<std::string, Action, std::less<>> builders;
    std::optional<PendingLoad> pending;
    std::string current;
    Action betweenScenes;
};

AppLocal<State> state;

void Request(std::string_view name, bool held) {
    if (!Exists(name)) return Log::Error("there is no scene \"{}\"", name);
    // A scene is built as it activates, so a held load waits for nothing else from the start.
    state->pending = PendingLoad{.name = std::string(name), .held = held, .progress = held ? kReadyProgress : 0.0f};
}

std::vector<Object*> ActiveObjectsWith(std::string Object::*field, std::string_view value) {
    std::vector<Object*> found;
    for (Object* root : Roots()) {
        root->Walk([&](Object& object) {
            if (object.IsActive() && object.*field == value) found.push_back(&object);
        });
    }
    return found;
}

Object* First(const std::vector<Object*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

/// The scene just unloaded leaves its memory free but resident, scattered among what is kept (the heap is told to keep
/// what it frees, see the renderer). Returned now, it is not added to what the next scene needs.
void HandBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void SetBetweenScenes(Action action) {
    state->betweenScenes = std::move(action);
}

void Register(std::string name, Action build) {
    state->builders.insert_or_assign(std::move(name), std::move(build));
}

bool Exists(std::string_view name) {
    return state->builders.contains(name);
}

void Load(std::string_view name) {
    Request(name, false);
}

void LoadHeld(std::string_view name) {
    Request(name, true);
}

float HeldProgress() {
    return state->pending ? state->pending->progress : 1.0f;
}

void ActivateHeld() {
    if (state->pending && state->pending->held) {
        state->pending->held = false;
        state->pending->letGo = true;
    }
}

const std::string& Current() {
    return state->current;
}

bool IsLoading() {
    return state->pending.has_value();
}

const std::vector<Object*>& Roots() {
    return World::Get().Roots();
}

Object* FindByName(std::string_view name) {
    return First(ActiveObjectsWith(&Object::name, name));
}

Object* FindByTag(std::string_view tag) {
    return First(FindAllByTag(tag));
}

std::vector<Object*> FindAllByTag(std::string_view tag) {
    return ActiveObjectsWith(&Object::tag, tag);
}

bool ApplyLetGoLoad() {
    if (!state->pending || !state->pending->letGo) return false;
    ApplyPendingLoad();
    return true;
}

void ApplyPendingLoad() {
    if (!state->pending) return;
    state->pending->progress = kReadyProgress;
    if (state->pending->held) return;

    const std::string name = std::exchange(state->pending, std::nullopt)->name;
    World::Get().UnloadScene();
    if (state->betweenScenes) state->betweenScenes();
    HandBackFreedMemory();
    state->current = name;
    World::Get().Build(state->builders.at(name));
}

}  // namespace kv::Scenes
