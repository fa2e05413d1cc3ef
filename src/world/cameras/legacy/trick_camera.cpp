/*
 * Times the player's car in a trigger zone: entry starts the clock, OnFrame adds scaled time and
 * exit stops it, keeping the total until the next entry. A separate key opens an empty preview.
 */
#include "world/cameras/legacy/trick_camera.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "race/legacy/car_game_manager.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {
namespace {

constexpr float kPictureTime = 0.025f;  // s

}  // namespace

Object* TrickCamera::PlayerCarOf(const Collider& collider) const {
    // The search goes up through the parents, so a collider on a part of the car counts as the
    // car.
    const auto* car = collider.Owner().FindInParents<CarGameManager>();
    return car && (car->Owner().tag == BetPlayerString || car->Owner().tag == PlayerTag) ? &car->Owner() : nullptr;
}

void TrickCamera::OnTriggerEnter(Collider& other) {
    const Object* car = PlayerCarOf(other);
    // The speed matters at entry alone; slowing down later does not stop the clock. The inZone
    // test keeps the car's other colliders from resetting the time.
    if (inZone || isTrickReady || !car || car->Get<Kivo_CarControllerV3>().speed <= kTrickSpeed) return;
    inZone = true;
    timeInZone = 0.0f;
}

void TrickCamera::OnTriggerExit(Collider& other) {
    if (!isTrickReady && PlayerCarOf(other)) inZone = false;
}

void TrickCamera::OnFrame() {
    if (inZone) timeInZone += Time::Delta();
    if (!playGIF && Input::KeyPressed("O")) OpenPreview();
    if (playGIF && Time::RealNow() - startTime >= kPictureTime) startTime = Time::RealNow();
}

void TrickCamera::OpenPreview() {
    Object& canvas = Object::Create("Temp_GIF_Preview_Canvas");
    canvas.Add<Canvas>();
    destination = RectTransform::Create(canvas, "Temp_GIF_Preview").Sized(Vec2(0.0f)).Owner().Add<Image>();
    destination->scaling = Image::Scaling::Contain;
    playGIF = true;
    startTime = Time::RealNow();
}

}  // namespace kv
