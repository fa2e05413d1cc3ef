#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/ref.h"

namespace kv {

/// What a routine waits for. Made by `NextFrame`, `Seconds` and their kin below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, GameSeconds, RealSeconds };

    Kind kind = Kind::Frame;
    float seconds = 0.0f;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}

/// After this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// After the next physics step and its contacts.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

/// Game time. Like `RealSeconds`, it lasts at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// A coroutine that plays out over frames. It does nothing until it is handed to `Component::StartRoutine` or
/// awaited by another routine. Take its arguments by value, and never make one from a capturing lambda: references
/// and captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class RoutineRun;

    explicit Routine(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

class RoutineRun;

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& started);

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RoutineRun> run;
};

/// The scheduler behind `Component::StartRoutine`.
namespace Routines {

/// Runs `routine` to its first wait. It is dropped once `owner` has ended.
RoutineHandle Start(Routine routine, Watch owner);

void ResumeAfterPhysicsStep();
void ResumeForFrame();
void ResumeAtEndOfFrame();
void StopAll();

}  // namespace Routines
}  // namespace kv
