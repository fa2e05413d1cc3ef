#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/time/routine.h"

namespace kv {

class Collider;
class Object;
struct Collision;

/// A piece of behaviour on an `Object`. Made by `Object::Add`.
///
/// The first time its object is active it gets `OnCreate`, then `OnEnable`, and before its first step `OnStart`.
/// Whatever is built or activated together is all created before any of it is enabled or started.
class Component : public Tracked {
public:
    /// Lower numbers take each step earlier; equal ones go in the order they were enabled.
    /// A component type states its place by declaring its own.
    static constexpr int kStepOrder = 0;

    virtual ~Component() = default;

    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Takes this component off its object once the running handler has returned.
    void Destroy();

    /// Runs the routine to its first wait. It dies when the object is deactivated, but outlives a mere
    /// `SetEnabled(false)`. On an inactive object nothing is run.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs `action` after the wait, as a routine: `After(RealSeconds(0.4f), ...)`.
    RoutineHandle After(Wait wait, Action action);
    void StopRoutines() { routines.End(); }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything destroyed along with this component can still be reached.
    virtual void OnDestroy() {}

    /// The app goes to the background or is about to close (true), or comes back (false).
    virtual void OnAppPause(bool /*paused*/) {}
    /// The object or one above it was moved, turned, scaled or given another parent. Only take note here.
    virtual void OnMoved() {}

    // Contacts, after the physics step: on the collider's object and on its rigid body's.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    Component() = default;

    /// Subscribes a callable until this component is disabled. Call it in `OnEnable`.
    template <class... Args, class Callable>
    void Listen(Event<Args...>& event, Callable handler) {
        event.SubscribeWhile(subscriptions.Watched(), this, std::move(handler));
    }

    /// The same for one of this component's member functions.
    template <class... Args, class Self, class Method>
    void Listen(Event<Args...>& event, Method Self::*method) {
        event.SubscribeWhile(subscriptions.Watched(), static_cast<Self*>(this), method);
    }

private:
    friend class Object;
    friend class World;

    enum Hook : std::uint8_t { kPhysicsStepHook = 1, kFrameHook = 2, kLateFrameHook = 4, kMovedHook = 8 };

    /// The hooks that `T` overrides. A private override cannot be named here, and so counts as one too.
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        using Inherited = void (Component::*)();
        // clang-format off
        return (requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; } ? 0 : kPhysicsStepHook) |
               (requires { { &T::OnFrame } -> std::same_as<Inherited>; } ? 0 : kFrameHook) |
               (requires { { &T::OnLateFrame } -> std::same_as<Inherited>; } ? 0 : kLateFrameHook) |
               (requires { { &T::OnMoved } -> std::same_as<Inherited>; } ? 0 : kMovedHook);
        // clang-format on
    }

    Object* owner = nullptr;
    Lifetime routines;
    Lifetime subscriptions;  ///< One stretch from `OnEnable` to `OnDisable`.
    int stepOrder = 0;
    std::uint8_t hooks = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool destroyed = false;
};

}  // namespace kv
