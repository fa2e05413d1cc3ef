/*
 * Runs coroutines in slices, each from one wait to the next. Start resumes a routine at once; when
 * it awaits a Wait, await_suspend notes in the current run which coroutine stopped and for what,
 * and control falls back to Resume. The Resume functions for physics step, frame and end of frame
 * then go through the shared list and continue the runs whose wait is over. Finished and stopped
 * runs stay listed until the end-of-frame sweep.
 */
#include "engine/time/routine.h"

#include <memory>
#include <vector>

#include "engine/base/app_local.h"
#include "engine/time/time.h"

namespace kv {

/// A started routine, with whatever it has called and what the innermost of those waits for.
class RoutineRun : public Tracked {
public:
    RoutineRun(Routine started, Watch ownerWatch)
        : routine(std::move(started)), innermost(routine.frame), owner(std::move(ownerWatch)) {}

    static RoutineRun& Current() { return *current; }

    bool IsRunning() const { return owner.Alive() && !routine.frame.done(); }
    // The coroutine frame is left in place, because a routine may stop itself while that very
    // frame is executing.
    void Stop() { owner = Watch(); }

    void Resume() {
        // A routine can start another one, which resumes inside this call. Putting the outer run
        // back lets its next wait be noted in the right place.
        RoutineRun* const outer = std::exchange(current, this);
        innermost.resume();
        current = outer;
        // Rethrows what the routine itself failed with; after a mere wait there is no failure. It
        // comes last, so that `current` is restored even then.
        routine.await_resume();
    }

    void Suspend(std::coroutine_handle<> waiting, Wait wait) {
        // May be a routine called by the started one. Resuming it directly continues the
        // innermost, which hands over to its caller when it ends.
        innermost = waiting;
        kind = wait.kind;
        suspendedInFrame = Time::FrameCount();
        // Clock reads `kind`, so that must be set before. A wait of 0.4f seconds is cut to about
        // 0.3999996.
        deadline = Clock() + wait.seconds * kFloatSlack;
    }

    bool WaitsFor(Wait::Kind moment) const {
        if (moment != Wait::Kind::Frame) return kind == moment;
        if (kind == Wait::Kind::EndOfFrame || kind == Wait::Kind::PhysicsStep) return false;
        // The frame number keeps a wait from ending in the frame in which it began, even one of 0
        // seconds. Timed waits are served here too, once their deadline has come.
        return suspendedInFrame != Time::FrameCount() && (kind == Wait::Kind::Frame || Clock() >= deadline);
    }

private:
    /// 0.4f is a hair above 0.4, which must not cost an extra frame.
    static constexpr double kFloatSlack = 1.0 - 1e-6;

    double Clock() const { return kind == Wait::Kind::RealSeconds ? Time::PreciseRealNow() : Time::PreciseNow(); }

    static inline RoutineRun* current = nullptr;

    Routine routine;
    std::coroutine_handle<> innermost;
    Watch owner;
    Wait::Kind kind = Wait::Kind::Frame;
    int suspendedInFrame = 0;
    double deadline = 0.0;
};

namespace {

AppLocal<std::vector<std::unique_ptr<RoutineRun>>> runs;

void ResumeWaitingFor(Wait::Kind moment) {
    // Routines started on the way are appended, and have had their turn.
    for (std::size_t i = 0, count = runs->size(); i < count; ++i) {
        RoutineRun& run = *(*runs)[i];
        if (run.IsRunning() && run.WaitsFor(moment)) run.Resume();
    }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    RoutineRun::Current().Suspend(waiting, *this);
}

RoutineHandle::RoutineHandle(RoutineRun& started) : run(started) {}

bool RoutineHandle::IsRunning() const {
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    if (run) run->Stop();
}

RoutineHandle Routines::Start(Routine routine, Watch owner) {
    // Listed before its first slice, so the list owns it even if it starts others in turn.
    RoutineRun& run = *runs->emplace_back(std::make_unique<RoutineRun>(std::move(routine), std::move(owner)));
    run.Resume();
    return RoutineHandle(run);
}

void Routines::ResumeAfterPhysicsStep() {
    ResumeWaitingFor(Wait::Kind::PhysicsStep);
}

void Routines::ResumeForFrame() {
    ResumeWaitingFor(Wait::Kind::Frame);
}

void Routines::ResumeAtEndOfFrame() {
    ResumeWaitingFor(Wait::Kind::EndOfFrame);
    // Erasing waits until the loop is through, so that no index shifts under it.
    std::erase_if(*runs, [](const auto& run) { return !run->IsRunning(); });
}

void Routines::StopAll() {
    // Destroying a run destroys its coroutine frame, and with it the routines it was awaiting.
    runs->clear();
}

}  // namespace kv
