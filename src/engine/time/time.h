#pragma once

/// The three clocks of a frame. All values are in seconds.
///
/// Real time runs always. Game time is real time times the scale, and keeps running across scenes. Physics
/// follows game time in fixed steps.
namespace kv::Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kMaxFrameTime = 1.0f / 3.0f;

/// Game time since the last frame; inside a physics step, `kPhysicsStep`.
float Delta();
float RealDelta();

/// Game time since start-up; inside a physics step, that step's time.
float Now();
float RealNow();

/// Unrounded, for timers that must stay exact in a long run.
double PreciseNow();
double PreciseRealNow();

float Scale();
/// Takes effect with the next frame. Negative values count as 0.
void SetScale(float scale);

int FrameCount();
bool InPhysicsStep();
/// How far game time has run past the last physics step, as 0..1 of a step.
float PhysicsBlend();

// Driven by the application.

void BeginFrame(double realSeconds);
/// Enters the next physics step if one is due, else leaves the last one.
bool NextPhysicsStep();

}  // namespace kv::Time
