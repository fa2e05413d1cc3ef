/*
 * Takes components through their lives and calls them at each step. Wake runs OnCreate and then
 * Enable, which queues a new component until the next Run starts it; JoinSteps then gives it turns
 * in the steps it has hooks for. A turn counts only while its `enabled` token lives, and Disable
 * ends that token, so the lists are pruned later instead of searched at once. Destruction asked
 * for during a step waits until its handlers have run.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/app_local.h"

namespace kv {
namespace {

// Run indexes this by Step, and `kHooks` in JoinSteps follows the same order, so the two have to
// change together.
constexpr std::array kStepHandlers = {&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};

std::vector<Component*> ComponentsUnder(const std::vector<Object*>& trees) {
    std::vector<Component*> all;
    for (Object* tree : trees) {
        const std::vector<Component*> found = tree->FindAllInChildren<Component>();
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

}  // namespace

World& World::Get() {
    static AppLocal<World> world;
    return *world;
}

void World::Build(const Action& build) {
    ++buildDepth;
    try {
        build();
    } catch (...) {
        // A failed outermost build drops its queue; a failed inner one leaves the queue to the
        // build around it.
        if (--buildDepth == 0) unwoken.clear();
        throw;
    }
    // The depth falls to 0 first, or Wake would queue everything again. Instantiate inside a scene
    // builder takes it through 1, 2, 1, 0, and only the 0 wakes. Taking the list out leaves an
    // empty one for builds that handlers begin.
    if (--buildDepth == 0) Wake(std::exchange(unwoken, {}));
}

void World::Run(Step step) {
    StartPending();

    StepList& list = steps[static_cast<std::size_t>(step)];
    for (Turn& turn : list.joining) {
        // A newcomer goes behind its equals: order 5 joining 1, 5, 9 lands between 5 and 9.
        const auto later = std::upper_bound(list.turns.begin(), list.turns.end(), turn.order,
                                            [](int order, const Turn& other) { return order < other.order; });
        list.turns.insert(later, std::move(turn));
    }
    list.joining.clear();
    // A turn ends only when its component is disabled, so while none has been, every turn listed is still due.
    if (list.prunedAt != disables) {
        std::erase_if(list.turns, [](const Turn& turn) { return !turn.enabled.Alive(); });
        list.prunedAt = disables;
    }

    const auto handler = kStepHandlers[static_cast<std::size_t>(step)];
    const std::uint64_t disablesBefore = disables;
    // Components that a handler enables go to `joining` or `unstarted`, so this list does not grow
    // under the loop.
    for (const Turn& turn : list.turns) {
        if (disables == disablesBefore || turn.enabled.Alive()) (turn.component->*handler)();
    }
    DestroyPending();
}

void World::StartPending() {
    // Handlers enable more components, which join the end of the list.
    while (nextToStart < unstarted.size()) {
        // A copy, since OnStart may enable others and make `unstarted` reallocate.
        const Turn turn = unstarted[nextToStart++];
        if (!turn.enabled.Alive()) continue;
        turn.component->started = true;
        // Joins before OnStart: should that disable and re-enable the component, this turn is dead
        // and Enable adds another. Joining afterwards would list it twice.
        JoinSteps(*turn.component);
        turn.component->OnStart();
    }
    unstarted.clear();
    nextToStart = 0;
}

void World::DestroyPending() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        // Handlers run by Retire may doom more, so each batch is taken out whole and the outer
        // loop repeats until both lists stay empty.
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            if (!doomed) continue;
            Component* component = doomed.Get();
            Retire({component});
            std::erase_if(component->owner->components,
                          [component](const auto& own) { return own.get() == component; });
        }
        for (const Ref<Object>& doomed : std::exchange(doomedObjects, {})) {
            if (doomed) DestroyTrees({doomed.Get()});
        }
    }
}

void World::NotifyAppPause(bool paused) {
    for (Component* component : ComponentsUnder(roots)) {
        if (component->running) component->OnAppPause(paused);
    }
}

void World::UnloadScene() {
    std::vector<Object*> scene = roots;
    std::erase_if(scene, [](const Object* root) { return root->persistent; });
    DestroyTrees(scene);
    DestroyPending();
}

void World::DestroyEverything() {
    // The scene goes first, since it leans on what is kept across scenes.
    UnloadScene();
    while (!roots.empty()) DestroyTrees(std::vector(roots));
}

void World::Wake(std::span<Component* const> components) {
    if (buildDepth > 0) {
        unwoken.insert(unwoken.end(), components.begin(), components.end());
        return;
    }
    // Each handler may change what is active, so every test is made afresh.
    for (Component* component : components) {
        if (component->created || component->destroyed || !component->owner->active) continue;
        // Set before the handler, so that a nested Wake does not create the component twice.
        component->created = true;
        component->OnCreate();
    }
    // A second pass, so that the OnCreate handlers of the batch have run before its first OnEnable
    // from here.
    for (Component* component : components) Enable(*component);
}

void World::Enable(Component& component) {
    const bool due = component.created && !component.destroyed && component.enabled && component.owner->active;
    if (component.running || !due) return;

    component.running = true;
    if (component.started) {
        JoinSteps(component);
    } else {
        unstarted.push_back({&component, component.subscriptions.Watched(), component.stepOrder});
    }
    component.OnEnable();
}

void World::Disable(Component& component) {
    if (!component.running) return;
    component.running = false;
    ++disables;
    component.subscriptions.End();
    component.OnDisable();
}

void World::JoinSteps(Component& component) {
    constexpr std::array kHooks = {Component::kPhysicsStepHook, Component::kFrameHook, Component::kLateFrameHook};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (component.hooks & kHooks[step]) {
            steps[step].joining.push_back({&component, component.subscriptions.Watched(), component.stepOrder});
        }
    }
}

// Marking all of them first keeps any handler from enabling one again. OnDisable goes to those
// still running, and OnDestroy only to those that had OnCreate, so a component that was never
// active gets neither.
void World::Retire(const std::vector<Component*>& components) {
    for (Component* component : components) component->destroyed = true;
    for (Component* component : components) Disable(*component);
    for (Component* component : components) {
        if (std::exchange(component->created, false)) component->OnDestroy();
    }
}

void World::DestroyTrees(const std::vector<Object*>& trees) {
    const std::vector<Ref<Object>> doomed(trees.begin(), trees.end());
    Retire(ComponentsUnder(trees));
    for (const Ref<Object>& tree : doomed) {
        // If a handler has put one of these trees under another, it is deleted with that one and
        // its Ref is empty here.
        if (!tree) continue;
        std::erase(tree->Siblings(), tree.Get());
        delete tree.Get();
    }
}

}  // namespace kv
