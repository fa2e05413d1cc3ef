/*
 * Runs a particle effect in two phases. Enabling it records the object's screen position, resets
 * the particles and picks a goal for each. `Burst` moves them outwards while `explodeTime` counts
 * down, then `Fly` carries them to the target and deactivates the object. `time` links the phases:
 * `kNotFlying` lies above 1 and holds the flight back until the burst sets it to 0.
 */
#include "ui/widgets/plus_resourse_effect.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace kv {

namespace {

constexpr float kBurstTime = 0.5f;       ///< s
constexpr float kBurstSmoothing = 0.1f;  ///< s
constexpr float kAngleStep = 30.0f;      ///< Degrees from one particle to the next.
constexpr float kAngleScatter = 10.0f;   ///< Degrees either way on each step.
constexpr float kArrivalScale = 0.5f;

}  // namespace

void PlusResourseEffect::Restart() {
    for (const Ref<RectTransform>& particle : particles) {
        particle->anchoredPosition = {};
        particle->Owner().SetLocalScale(Vec3(1.0f));
    }
    expProgr = explodeTime = 0.0f;
    time = kNotFlying;
}

void PlusResourseEffect::Explode() {
    // Converts canvas units to pixels: at a scale of 1.5, a radius of 100 becomes 150.
    const float radius = mainCanvas->ToScreen().x.x * explRadius;
    const auto angle = [this](std::size_t index) {
        // The scatter grows with the index: index 3 gives an angle from 60 to 120 degrees, index 0
        // gives exactly 0.
        return static_cast<float>(index) * (kAngleStep + scatter.Range(-kAngleScatter, kAngleScatter)) * kDegToRad;
    };
    expPositions.clear();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        expPositions.push_back(startPos + radius * Vec2{std::cos(angle(i)), std::sin(angle(i))});
    }
    explodeTime = kBurstTime;
}

void PlusResourseEffect::OnEnable() {
    startPos = RectTransform::Of(Owner()).ScreenPosition();
    Restart();
    Explode();
}

void PlusResourseEffect::OnFrame() {
    if (explodeTime > 0.0f) Burst();
    if (time < 1.0f) Fly();
}

void PlusResourseEffect::Burst() {
    expProgr = SmoothDamp(expProgr, 1.0f, temp, kBurstSmoothing, Time::Delta());
    startPoses.resize(particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        // Smoothing approaches the goal without a fixed arrival time, so the flight starts from
        // these stored positions and not from `expPositions`.
        startPoses[i] = Lerp(startPos, expPositions[i], expProgr);
        particles[i]->SetScreenPosition(startPoses[i]);
    }
    explodeTime -= Time::Delta();
    // `OnFrame` tests `time` right after this, so the flight takes its first step in the same
    // frame.
    if (explodeTime <= 0.0f) time = 0.0f;
}

void PlusResourseEffect::Fly() {
    const float flown = animationCurveX.Evaluate(time);
    // Read on every frame, so the particles still meet a counter that moves.
    const Vec2 counter = target->ScreenPosition();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i]->SetScreenPosition(Lerp(startPoses[i], counter, flown));
        particles[i]->Owner().SetLocalScale(Vec3(Lerp(1.0f, kArrivalScale, flown)));
    }
    time += Time::Delta() * timeScale;
    if (time >= 1.0f) Owner().SetActive(false);
}

}  // namespace kv
