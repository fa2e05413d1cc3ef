#pragma once

#include "engine/storage/record.h"

namespace kv {

/// The player's options, in stored order, with the values of a first launch.
struct SettingsToSave {
    /// Shadows start on where the device's shader level is above this.
    static constexpr int kShaderLevelWithoutShadows = 35;

    bool AutoGas = false;
    bool Sounds = true;
    bool Music = true;
    bool HandbrakeAsBrake = false;
    bool Cinematic = false;
    bool EcoBattery = false;
    bool ESP = false;
    bool ABS = false;
    bool TCS = false;
    bool Instructor = false;
    bool InverseControl = false;
    bool MotionBlur = false;
    bool Slomo = true;
    bool CamRotationX = true;  ///< The camera follows the car's pitch,
    bool CamRotationY = true;  ///< its yaw
    bool CamRotationZ = true;  ///< and its roll.
    bool Skidmarks = true;
    bool Smoke = true;
    bool Shadows = true;
    bool AO = false;
    bool Bloom = false;
    bool Flares = true;
    bool Antialiasing = false;
    bool CinematicCamMode = true;
    bool HQShaders = true;
    bool tractionHelper = false;
    bool Reflections = true;
    bool AutoHandBrake = false;
    bool WorldSpeed = true;  ///< The speed is shown next to the car.
    int ControlType = 0;     ///< Index of the control scheme.
    int SmokeCount = 1;      ///< Amount of tyre smoke.
    float ControlSens = 2.5f;
    float TractionHelperStrength = 0.1f;
    float CamHeight = 0.0f;
    int CamType = 0;  ///< 0 behind the car, 1 first person, 2 from above.
    int DriftSize = 0;

    static SettingsToSave DefaultsFor(int shaderLevel) { return {.Shadows = shaderLevel > kShaderLevelWithoutShadows}; }

    KV_CHECKED_FIELDS(AutoGas, Sounds, Music, HandbrakeAsBrake, Cinematic, EcoBattery, ESP, ABS, TCS, Instructor,
                      InverseControl, MotionBlur, Slomo, CamRotationX, CamRotationY, CamRotationZ, Skidmarks, Smoke,
                      Shadows, AO, Bloom, Flares, Antialiasing, CinematicCamMode, HQShaders, tractionHelper,
                      Reflections, AutoHandBrake, WorldSpeed, ControlType, SmokeCount, ControlSens,
                      TractionHelperStrength, CamHeight, CamType, DriftSize)
    void Check(RecordIo& io) {
        const SettingsToSave firstLaunch;
        io.Bound("CamType", CamType, 0, 2, firstLaunch.CamType);
        io.Bound("ControlType", ControlType, 0, std::numeric_limits<int>::max(), firstLaunch.ControlType);
        io.Bound("SmokeCount", SmokeCount, 0, std::numeric_limits<int>::max(), firstLaunch.SmokeCount);
        io.Bound("ControlSens", ControlSens, 0.0f, std::numeric_limits<float>::max(), firstLaunch.ControlSens);
        io.Bound("TractionHelperStrength", TractionHelperStrength, 0.0f, std::numeric_limits<float>::max(),
                 firstLaunch.TractionHelperStrength);
        io.Bound("DriftSize", DriftSize, 0, std::numeric_limits<int>::max(), firstLaunch.DriftSize);
    }
};

}  // namespace kv
