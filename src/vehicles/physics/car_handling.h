#pragma once

#include "engine/base/ref.h"

namespace kv {

class Object;

/// The car controller's steering, brakes and assists: first their settings, then what the last physics step found.
struct CarHandling {
    float steerAngle = 40.0f;                   ///< The lock at the present speed (degrees).
    float orgSteerAngle = 0.0f;                 ///< The lock at a standstill.
    float highspeedsteerAngle = 3.0f;           ///< The lock from `highspeedsteerAngleAtspeed` on.
    float highspeedsteerAngleAtspeed = 200.0f;  ///< km/h.
    float steeringSensitivity = 5.0f;           ///< How fast the wheels follow the steering (1/s).
    bool applyCounterSteering = true;
    float counterSteeringFactor = 0.5f;
    bool applyDriftForce = true;  ///< Throttle and steering together yaw the car.
    /// While the tail is out, steering against the slide turns the front wheels only part of the way to the
    /// travel, so that a player's counter-steer catches the slide instead of throwing it the other way.
    bool gentleCounterSteer = false;
    /// Once the tail is out under throttle, the drift torque holds the slide at an angle that the steering sets,
    /// and the spinning rear tyres give up part of their sideways grip.
    bool holdSlide = false;

    float brakeTorque = 2000.0f;  ///< N m on each wheel.

    // N for a difference of one full travel.
    float antiRollFrontHorizontal = 1000.0f;
    float antiRollRearHorizontal = 1000.0f;
    float antiRollVertical = 0.0f;  ///< Between front and rear.
    float downForce = 25.0f;        ///< N, at any speed.

    bool ABS = true;
    bool TCS = true;
    bool ESP = true;
    float ABSThreshold = 0.35f;  ///< Forward slip.
    float TCSStrength = 1.0f;
    float ESPThreshold = 0.25f;  ///< Sideways slip of an axle.
    float ESPStrength = 0.5f;

    bool steeringHelper = true;
    bool tractionHelper = true;
    bool angularDragHelper = false;
    float steerHelperLinearVelStrength = 0.1f;
    float steerHelperAngularVelStrength = 0.1f;
    float tractionHelperStrength = 0.1f;
    float angularDragHelperStrength = 0.1f;

    bool ABSAct = false;
    bool TCSAct = false;
    bool ESPAct = false;
    bool underSteering = false;
    bool overSteering = false;
    float frontSlip = 0.0f;      ///< The summed sideways slips of the axle.
    float rearSlip = 0.0f;       ///< Likewise.
    bool driftingNow = false;    ///< Sliding, and on a drift surface.
    float driftAngle = 0.0f;     ///< Three quarters of the rear slip (radians), positive when sliding right.
    float velocityAngle = 0.0f;  ///< The yaw rate (degrees a second).
    bool slideHeld = false;      ///< The drift torque holds the slide (see `holdSlide`).
    float heldSlide = 0.0f;      ///< Between the nose and the travel while the slide is held (radians).
    Ref<Object> velocityDirection;
    Ref<Object> steeringDirection;

    // Nothing in the game reads these.
    float TCSThreshold = 0.5f;
    bool myDownForce = true;

protected:
    float oldRotation = 0.0f;    ///< The yaw one step ago (degrees).
    float angle = 0.0f;          ///< Between the heading and the travel (radians).
    float angularVelo = 0.0f;    ///< The yaw rate (rad/s).
    float resetTime = 0.0f;      ///< Spent overturned (s).
    float slideArmed = 0.0f;     ///< How much longer a slide takes hold at a smaller angle, after the handbrake (s).
    float lastTravelYaw = 0.0f;  ///< The direction of travel one step ago (radians).
};

}  // namespace kv
