#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace kv {

/// Owns every object and takes the components through their lives. The application drives it; the game reaches it
/// through `Object`, `Component` and `Scenes`.
class World {
public:
    enum class Step { Physics, Frame, LateFrame };

    static World& Get();

    const std::vector<Object*>& Roots() const { return roots; }

    /// Runs `build`, and only then wakes the components that it added or activated.
    void Build(const Action& build);

    /// Starts the components that are waiting to, runs the step, and destroys what was given up in it.
    void Run(Step step);
    void StartPending();
    void DestroyPending();
    void NotifyAppPause(bool paused);

    /// Destroys every root that is not kept across scenes.
    void UnloadScene();
    void DestroyEverything();

private:
    friend class Component;
    friend class Object;

    /// A component's turn in a step, for as long as it stays enabled.
    struct Turn {
        Component* component;
        Watch enabled;
        int order;
    };

    struct StepList {
        std::vector<Turn> turns;     ///< Sorted by order.
        std::vector<Turn> joining;   ///< Merged in before the next run, since handlers enable components.
        std::uint64_t prunedAt = 0;  ///< `disables` when the ended turns were last taken out.
    };

    void Wake(std::span<Component* const> components);
    void Wake(Component& component) {
        Component* const one[] = {&component};
        Wake(one);
    }
    void Enable(Component& component);
    void Disable(Component& component);
    void JoinSteps(Component& component);
    void DestroyLater(Object& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void Retire(const std::vector<Component*>& components);
    void DestroyTrees(const std::vector<Object*>& trees);

    std::vector<Object*> roots;  ///< Owned.
    std::array<StepList, 3> steps;
    std::vector<Component*> unwoken;  ///< Held back by `Build`.
    std::vector<Turn> unstarted;      ///< Kept, with its capacity, from frame to frame.
    std::size_t nextToStart = 0;      ///< Of `unstarted`.
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    int buildDepth = 0;
    std::uint64_t disables = 0;  ///< Components disabled so far, each of which ends its turns.
};

}  // namespace kv
