/*
 * Holds the settings that the cars share: physics switches, sound levels, clips, and the names of
 * input axes and keys. Instance() hands out an object that callers can change in place, and
 * selectedBehaviorType() picks a preset from it by index. Members named in KV_FIELDS are the
 * stored ones; the rest keep the defaults given here until code sets them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/storage/record.h"
#include "world/layers.h"

namespace kv {

// The declaration is enough here, because clips are held only through shared_ptr.
class AudioClip;

/// What all cars share.
struct Kivo_Settings {
    /// Under `Mobile` and `Custom` the controller reads no device itself: other components write its inputs.
    enum class ControllerType { Keyboard, Mobile, Gamepad, Custom };

    /// A handling preset. The game reads only its friction curves.
    struct BehaviorType {
        std::string behaviorName;
        bool steeringHelper = true;
        bool tractionHelper = true;
        bool ABS = false;
        bool ESP = false;
        bool TCS = false;
        bool applyExternalWheelFrictions = false;
        bool applyRelativeTorque = false;
        float highSpeedSteerAngleMinimum = 0.0f;
        float highSpeedSteerAngleMaximum = 0.0f;
        float highSpeedSteerAngleAtspeedMinimum = 0.0f;
        float highSpeedSteerAngleAtspeedMaximum = 0.0f;
        float steerHelperAngularVelStrengthMinimum = 0.0f;
        float steerHelperAngularVelStrengthMaximum = 0.0f;
        float steerHelperLinearVelStrengthMinimum = 0.0f;
        float steerHelperLinearVelStrengthMaximum = 0.0f;
        float tractionHelperStrengthMinimum = 0.0f;
        float tractionHelperStrengthMaximum = 0.0f;
        float antiRollFrontHorizontalMinimum = 0.0f;
        float antiRollRearHorizontalMinimum = 0.0f;
        float gearShiftingDelayMaximum = 0.0f;
        float angularDrag = 0.0f;
        // The extremum is the peak of the curve and the asymptote the level it settles at, so the
        // asymptote needs the larger slip. By default the value falls from 1.0 at slip 0.2 to 0.75
        // at slip 0.8.
        float forwardExtremumSlip = 0.2f;
        float forwardExtremumValue = 1.0f;
        float forwardAsymptoteSlip = 0.8f;
        float forwardAsymptoteValue = 0.75f;
        // The sideways defaults fall by the same 0.25, but over 0.2 of slip instead of 0.6, so the
        // drop is steeper.
        float sidewaysExtremumSlip = 0.3f;
        float sidewaysExtremumValue = 1.0f;
        float sidewaysAsymptoteSlip = 0.5f;
        float sidewaysAsymptoteValue = 0.75f;

        // Names each member of the preset; a new one has to be added here as well to be stored.
        KV_FIELDS(behaviorName, steeringHelper, tractionHelper, ABS, ESP, TCS, applyExternalWheelFrictions,
                  applyRelativeTorque, highSpeedSteerAngleMinimum, highSpeedSteerAngleMaximum,
                  highSpeedSteerAngleAtspeedMinimum, highSpeedSteerAngleAtspeedMaximum,
                  steerHelperAngularVelStrengthMinimum, steerHelperAngularVelStrengthMaximum,
                  steerHelperLinearVelStrengthMinimum, steerHelperLinearVelStrengthMaximum,
                  tractionHelperStrengthMinimum, tractionHelperStrengthMaximum, antiRollFrontHorizontalMinimum,
                  antiRollRearHorizontalMinimum, gearShiftingDelayMaximum, angularDrag, forwardExtremumSlip,
                  forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue, sidewaysExtremumSlip,
                  sidewaysExtremumValue, sidewaysAsymptoteSlip, sidewaysAsymptoteValue)
    };

    static Kivo_Settings& Instance();

    /// Null unless `overrideBehavior` is set.
    const BehaviorType* selectedBehaviorType() const;

    // 6 rad/s is about 344 degrees, or 0.95 of a turn, per second.
    float maxAngularVelocity = 6.0f;  ///< rad/s.
    // While this is false, behaviorSelectedIndex has no effect on selectedBehaviorType().
    bool overrideBehavior = false;
    std::vector<BehaviorType> behaviorTypes;
    // Counts from 0 and is checked at lookup, not when it is set: with three presets, 3 selects
    // none.
    int behaviorSelectedIndex = 0;
    // With this default the controller reads neither the keyboard nor the gamepad names below.
    ControllerType controllerType = ControllerType::Mobile;
    bool runEngineAtAwake = true;
    bool autoReverse = true;
    bool autoReset = true;
    bool useFixedWheelColliders = true;  ///< A wheel weighs a twentieth of its car.
    bool dontUseSkidmarks = false;
    bool useSharedAudioSources = true;  ///< One skid sound for all of a car's wheels.
    // Not among the stored fields, so the layer constant is its starting value.
    int KivoLayer = Layer::kCar;

    float maxGearShiftingSoundVolume = 0.25f;
    float maxCrashSoundVolume = 1.0f;
    float maxWindSoundVolume = 0.1f;
    float maxBrakeSoundVolume = 0.1f;

    // Set by the content.
    Builder skidmarksManager;
    Builder contactParticles;
    // These start empty, and blowoutClip is a list as well despite its name, so code that picks a
    // clip must allow for an empty one.
    std::vector<std::shared_ptr<const AudioClip>> gearShiftingClips, crashClips, blowoutClip;
    // Null until the content sets them.
    std::shared_ptr<const AudioClip> reversingClip, windClip, brakeClip, NOSClip, turboClip;

    // The axes and keys of the `Keyboard` type.
    std::string verticalInput = "Vertical";
    std::string horizontalInput = "Horizontal";
    std::string mouseXInput = "Mouse X";
    std::string mouseYInput = "Mouse Y";
    std::string handbrakeKB = "Space";
    std::string boostKB = "F";
    std::string startEngineKB = "I";
    std::string lowBeamHeadlightsKB = "L";
    std::string highBeamHeadlightsKB = "K";
    std::string rightIndicatorKB = "E";
    std::string leftIndicatorKB = "Q";
    std::string hazardIndicatorKB = "Z";
    std::string shiftGearUp = "Left Shift";
    std::string shiftGearDown = "Left Ctrl";
    std::string NGear = "N";
    std::string trailerAttachDetach = "T";
    std::string changeCameraKB = "C";
    // Kivo_SceneManager reads this key and playbackKB in its frame update, whatever controllerType
    // is.
    std::string recordKB = "R";
    std::string playbackKB = "P";

    // The axes and buttons of the `Gamepad` type.
    std::string Gamepad_triggerRightInput = "Right trigger";
    std::string Gamepad_triggerLeftInput = "Left trigger";
    // Holds the same axis name as horizontalInput but is a setting of its own: changing one leaves
    // the other.
    std::string Gamepad_horizontalInput = "Horizontal";
    std::string Gamepad_mouseXInput = "Look X";
    std::string Gamepad_mouseYInput = "Look Y";
    std::string Gamepad_indicatorKB = "Indicator";
    std::string Gamepad_hazardIndicatorKB = "Hazard";
    std::string Gamepad_handbrakeKB = "Pad a";
    std::string Gamepad_boostKB = "Pad b";
    std::string Gamepad_startEngineKB = "Pad x";
    std::string Gamepad_lowBeamHeadlightsKB = "Pad dpup";
    std::string Gamepad_highBeamHeadlightsKB = "Pad dpdown";
    std::string Gamepad_shiftGearUp = "Pad rightshoulder";
    std::string Gamepad_shiftGearDown = "Pad leftshoulder";
    std::string Gamepad_trailerAttachDetach = "Pad y";
    // NGear, recordKB and playbackKB have no counterpart among the gamepad names.
    std::string Gamepad_changeCameraKB = "Pad back";

    // The clips, the builders, KivoLayer and the input names are left out, so changes to them are
    // not stored. A new switch or level that is to be stored must be named here.
    KV_FIELDS(maxAngularVelocity, overrideBehavior, behaviorTypes, behaviorSelectedIndex, controllerType,
              runEngineAtAwake, autoReverse, autoReset, useFixedWheelColliders, dontUseSkidmarks, useSharedAudioSources,
              maxGearShiftingSoundVolume, maxCrashSoundVolume, maxWindSoundVolume, maxBrakeSoundVolume)
};

}  // namespace kv
