/*
 * Advances real, game and physics time and lets the rest of the program read them. For each frame
 * BeginFrame moves the first two on, then NextPhysicsStep is called until it returns false; in
 * between, Delta and Now speak of the physics step instead of the frame.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/app_local.h"

namespace kv::Time {
namespace {

// A double, as 0.02f is slightly off and the error would grow with the number of steps.
constexpr double kExactStep = 0.02;
constexpr double kRoundingSlack = 1e-7;  ///< Keeps a step that falls on a frame's end in that frame.

struct Clocks {
    double real = 0.0;
    double game = 0.0;
    std::int64_t physicsSteps = 0;
    float realDelta = 0.0f;
    float gameDelta = 0.0f;
    float scale = 1.0f;
    int frames = 0;
    bool inPhysicsStep = false;

    // Multiplying a whole count avoids the drift of adding up steps.
    double Physics() const { return static_cast<double>(physicsSteps) * kExactStep; }
};

AppLocal<Clocks> clocks;

}  // namespace

float Delta() {
    return clocks->inPhysicsStep ? kPhysicsStep : clocks->gameDelta;
}

float RealDelta() {
    return clocks->realDelta;
}

float Now() {
    return static_cast<float>(PreciseNow());
}

float RealNow() {
    return static_cast<float>(clocks->real);
}

double PreciseNow() {
    return clocks->inPhysicsStep ? clocks->Physics() : clocks->game;
}

double PreciseRealNow() {
    return clocks->real;
}

float Scale() {
    return clocks->scale;
}

void SetScale(float scale) {
    // With 0 as the first argument, a NaN also comes out as 0.
    clocks->scale = std::max(0.0f, scale);
}

int FrameCount() {
    return clocks->frames;
}

bool InPhysicsStep() {
    return clocks->inPhysicsStep;
}

float PhysicsBlend() {
    // With game time at 0.05 and two steps done, this is 0.5. The slack can put physics a trace
    // ahead of game time, hence the lower bound.
    return static_cast<float>(std::clamp((clocks->game - clocks->Physics()) / kExactStep, 0.0, 1.0));
}

void BeginFrame(double realSeconds) {
    // After a stall of 2 seconds the clocks move on by a third of one, which also bounds the
    // physics steps to catch up on.
    const double realDelta = std::clamp(realSeconds, 0.0, double{kMaxFrameTime});
    const double gameDelta = realDelta * clocks->scale;
    clocks->real += realDelta;
    clocks->game += gameDelta;
    clocks->realDelta = static_cast<float>(realDelta);
    clocks->gameDelta = static_cast<float>(gameDelta);
    ++clocks->frames;
}

bool NextPhysicsStep() {
    // At game time 0.05 the steps to 0.02 and 0.04 are due, but 0.06 is not, and the flag is
    // cleared. A caller that stops before the false leaves the clocks in physics time.
    clocks->inPhysicsStep = clocks->Physics() + kExactStep <= clocks->game + kRoundingSlack;
    if (clocks->inPhysicsStep) ++clocks->physicsSteps;
    return clocks->inPhysicsStep;
}

}  // namespace kv::Time
