/*
 * Runs the engine side of the car: starting and stopping, engine speed, rev limiter, turbo, nitro,
 * fuel and heat. Engine derives speed and engineRPM, which the other steps read, so those work
 * with older values if they run before it. Starting sets fuelInput to 1 and killing sets it to 0;
 * Engine scales its target by it, so a killed engine runs down instead of stopping dead. Turbo and
 * nitro also work their sound sources, and make them first if needed.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {
namespace {

constexpr float kStep = Time::kPhysicsStep;

constexpr float kStarterTime = 1.0f;      ///< s.
constexpr float kFreeRevMargin = 500.0f;  ///< How far past the limit the unloaded engine strives (rpm).
constexpr float kLimiterRelease = 0.95f;  ///< Of the limit.
constexpr float kLeastLaunchGas = 0.1f;

constexpr float kReverseSpeed = 5.0f;  ///< Below it a released brake allows reverse (km/h).
constexpr float kReleasedBrake = 0.5f;

constexpr float kTurboSteepness = 10.0f;
constexpr float kTurboRate = 10.0f;  ///< 1/s.
constexpr float kBlowOffBoost = 25.0f;

constexpr float kNitroPedal = 0.8f;
constexpr float kFullNitro = 100.0f;
constexpr float kNitroRest = 3.0f;  ///< Before it refills (s).
constexpr float kNitroRefillSlowdown = 1.5f;

constexpr float kReferenceRpm = 10000.0f;  ///< Fuel and heat rates are given for this speed.
constexpr float kColdEngine = 15.0f;
constexpr float kHottestEngine = 120.0f;
constexpr float kAirCoolingDivisor = 10.0f;

}  // namespace

void Kivo_CarControllerV3::StartEngine(bool instantStart) {
    if (instantStart) {
        fuelInput = 1.0f;
        engineRunning = true;
    } else if (!engineRunning) {
        StartRoutine(StartEngineDelayed());
    }
}

Routine Kivo_CarControllerV3::StartEngineDelayed() {
    PlayStarter();
    co_await Seconds(kStarterTime);
    StartEngine(/*instantStart=*/true);
}

void Kivo_CarControllerV3::KillEngine() {
    fuelInput = 0.0f;
    engineRunning = false;
}

void Kivo_CarControllerV3::KillOrStartEngine() {
    SetEngine(!engineRunning);
}

void Kivo_CarControllerV3::SetEngine(bool running) {
    if (running) {
        StartEngine();
    } else {
        KillEngine();
    }
}

/// A quarter of the sum, however many wheels there are.
float Kivo_CarControllerV3::MeanWheelRpm() const {
    float sum = 0.0f;
    for (const auto& wheel : allWheelColliders) sum += wheel->wheelCollider().Rpm();
    return sum * 0.25f;
}

void Kivo_CarControllerV3::Engine() {
    speed = rigid->Speed() * kKmhPerMps;
    SteeringLock();

    const float revving = Lerp(minEngineRPM, maxEngineRPM + kFreeRevMargin, clutchInput * _gasInput());
    // An open clutch lets the throttle decide, a closed one the wheels. With the clutch closed,
    // wheels at 500 rpm, a finalRatio of 4 and a gear at 2 give 4000, on top of minEngineRPM.
    const float driven = std::abs(MeanWheelRpm()) * finalRatio * gears.at(currentGear).maxRatio * (1.0f - clutchInput);
    engineRPM = SmoothDamp(engineRPM, fuelInput * (revving + driven), _tvelocity, engineInertia, kStep);
    AllowReverse(autoReverse());
}

void Kivo_CarControllerV3::AllowReverse(bool always) {
    if (always || (brakeInput < kReleasedBrake && speed < kReverseSpeed)) {
        canGoReverseNow = true;
    } else if (brakeInput > 0.0f && ForwardSpeed() > 1.0f) {
        canGoReverseNow = false;
    }
}

void Kivo_CarControllerV3::RevLimiter() {
    // Between the two bounds cutGas keeps its value, or it would flicker at the limit: at a
    // maxEngineRPM of 7000 the gas is cut from 7000 and returns below 6650.
    if (useRevLimiter && engineRPM >= maxEngineRPM) {
        cutGas = true;
    } else if (engineRPM < maxEngineRPM * kLimiterRelease) {
        cutGas = false;
    }
}

void Kivo_CarControllerV3::Launch() {
    const float gas = _gasInput();
    launched = Clamp01(launched + (gas >= kLeastLaunchGas ? gas : -1.0f) * Time::Delta());
}

void Kivo_CarControllerV3::Turbo() {
    CreateTurboSounds();
    // The tenth power keeps the boost low until the pedal or the revs are near full: a pedal at
    // 0.8 adds about 11 % of kFullBoost.
    const float pressure = std::pow(_gasInput(), kTurboSteepness) * kFullBoost +
                           std::pow(engineRPM / maxEngineRPM, kTurboSteepness) * kFullBoost;
    turboBoost = Lerp(turboBoost, Clamp(pressure, 0.0f, kFullBoost), kStep * kTurboRate);
    // Compares with the volume left by the previous step, so TurboSound has to come after.
    const bool falling = turboBoost >= kBlowOffBoost && turboBoost < kFullBoost * turboSound->volume;
    if (falling && !blowSound->IsPlaying()) PlayBlowout();
    TurboSound();
}

void Kivo_CarControllerV3::NOS() {
    BurnNitro(boostInput >= kNitroPedal);
}

void Kivo_CarControllerV3::BurnNitro(bool wanted) {
    CreateNitroSounds();
    if (wanted && _gasInput() >= kNitroPedal && HasNitro()) {
        NoS -= NoSConsumption * kStep;
        NoSRegenerateTime = 0.0f;
        if (!NOSSound->IsPlaying()) NOSSound->Play();
        return;
    }
    // Burning resets the timer, so refilling starts only after an unbroken rest, at two thirds of
    // the rate of burning.
    if (NoS < kFullNitro && NoSRegenerateTime > kNitroRest) NoS += NoSConsumption / kNitroRefillSlowdown * kStep;
    NoSRegenerateTime += kStep;
    // Still playing here means that the burn has just ended, so the burst sounds once.
    if (NOSSound->IsPlaying()) {
        NOSSound->Stop();
        PlayBlowout();
    }
}

void Kivo_CarControllerV3::Fuel() {
    fuelTank = Clamp(fuelTank - engineRPM / kReferenceRpm * fuelConsumptionRate * kStep, 0.0f, fuelTankCapacity);
}

void Kivo_CarControllerV3::EngineHeat() {
    engineHeat += engineRPM / kReferenceRpm * engineHeatRate * kStep;
    // The water adds the full engineCoolRate above its threshold; the air takes a tenth of it at
    // all times.
    if (engineHeat > engineCoolingWaterThreshold) engineHeat -= engineCoolRate * kStep;
    engineHeat = Clamp(engineHeat - engineCoolRate / kAirCoolingDivisor * kStep, kColdEngine, kHottestEngine);
}

}  // namespace kv
