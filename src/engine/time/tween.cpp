#include "engine/time/tween.h"

#include <utility>
#include <vector>

#include "engine/base/app_local.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {
namespace {

constexpr float kOvershoot = 1.70158f;  ///< Swings a tenth past the end.

struct RunningTween {
    Tween* tween;
    Watch run;
};

AppLocal<std::vector<RunningTween>> runningTweens;
AppLocal<bool> movedAny;

}  // namespace

float ApplyEase(Ease ease, float progress) {
    const float t = Clamp01(progress);
    const float left = 1.0f - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Smooth: return SmoothRamp(0.0f, 1.0f, t);
        case Ease::In: return t * t * t;
        case Ease::Out: return 1.0f - left * left * left;
        case Ease::Overshoot: return 1.0f + left * left * (kOvershoot * t - left);
    }
    return t;
}

Tween& Tween::Start(float from, float to, float seconds, std::function<void(float)> apply) {
    Stop();
    apply(from);
    motion = {from, to, seconds, std::move(apply)};
    running = true;
    runningTweens->push_back({this, run.Watched()});
    return *this;
}

Tween& Tween::ScaleTo(Object& object, Vec2 scale, float seconds) {
    return Start(0.0f, 1.0f, seconds, [held = Ref<Object>(object), from = Vec2(object.LocalScale()), scale](float t) {
        if (held) held->SetLocalScale({from * (1.0f - t) + scale * t, held->LocalScale().z});
    });
}

Tween& Tween::Eased(Ease ease) {
    motion.ease = ease;
    return *this;
}

Tween& Tween::InGameTime() {
    motion.gameTime = true;
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    motion.elapsed = -seconds;
    return *this;
}

Tween& Tween::Then(Action done) {
    motion.done = std::move(done);
    return *this;
}

void Tween::Stop() {
    running = false;
    run.End();
}

void Tween::AdvanceAll() {
    std::vector<RunningTween>& all = *runningTweens;
    *movedAny = !all.empty();
    // By index, since handlers start more tweens. Those wait for the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i].run.Alive()) all[i].tween->Advance();
    }
    std::erase_if(all, [](const RunningTween& entry) { return !entry.run.Alive(); });
}

bool Tween::MovedAny() {
    return *movedAny;
}

void Tween::Advance() {
    motion.elapsed += motion.gameTime ? Time::Delta() : Time::RealDelta();
    if (motion.elapsed < 0.0f) return;

    // The handlers may restart or destroy this tween, so they run from a local.
    Motion current = std::move(motion);
    const Watch thisRun = run.Watched();
    const bool finished = current.elapsed >= current.seconds;
    const float amount = finished ? 1.0f : ApplyEase(current.ease, current.elapsed / current.seconds);
    current.apply(finished ? current.to : LerpUnclamped(current.from, current.to, amount));
    if (!thisRun.Alive()) return;

    if (finished) {
        Stop();
        if (current.done) current.done();
    } else {
        motion = std::move(current);
    }
}

}  // namespace kv
