/*
 * Applies a stored setup to a garage car, rates its tuning, shows its stance, and copies it into a
 * `CarSettings` for a race. `SetupMaxMin` has to run before `Config`, which uses the lights and
 * camera it finds. Ratings are sums over the tuning groups, so previews and snapshots move the
 * groups to other steps, read the result and move them back. What is seen of the wheels and the
 * body is updated separately from those steps.
 */
#include "vehicles/legacy/vehicle.h"

#include "core/game_manager.h"
#include "core/stored_record.h"
#include "engine/base/containers.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/vehicle_utility.h"

namespace kv {
namespace {

using VehicleUtility::TunedValue;

constexpr int kGarageView = 4;  ///< Of `LightSystem::SetupFlares`.
constexpr int kTopLevel = 3;
constexpr int kWheelCount = 4;

// The states of `ResetTuningTo`.
constexpr int kStock = 0;
constexpr int kInstalled = 1;
constexpr int kFullyTuned = 2;

float ValueOf(const VehicleUtility::Tuning& group, TunedValue name) {
    // A value that the group lacks counts as 0, so a snapshot still has an entry in every place.
    const auto* item = group.GetItem(name);
    return item ? item->GetValue() : 0.0f;
}

// The slices overlap: C pays 500, 750 and 1000, M starts at 1000 and S at 3500. A class without a
// case gets the single price 500. The array is static, so the span outlives the call.
std::span<const int> StepPricesOf(Enums::oldCarClass carType) {
    static constexpr int kPrices[] = {500, 750, 1000, 1250, 1500, 2000, 3000, 3500, 4000, 5000, 6000};
    const auto threeFrom = [](std::size_t first) { return std::span(kPrices).subspan(first, 3); };
    switch (carType) {
        using enum Enums::oldCarClass;
        case C: return threeFrom(0);
        case M: return threeFrom(2);
        case J: return threeFrom(4);
        case L: return threeFrom(5);
        case S: return threeFrom(7);
        default: return std::span(kPrices).first(1);
    }
}

}  // namespace

void MainBody::ChangeSuspensionLevel(int step, int steps) {
    // Without steps the height below would divide by zero.
    if (steps == 0) return;
    Vec3 position = Owner().LocalPosition();
    // From 0.3 down to 0.1 in 4 steps, step 1 gives 0.25.
    position.y =
        MaxSuspensions - (MaxSuspensions - MinSuspensions) / static_cast<float>(steps) * static_cast<float>(step);
    Owner().SetLocalPosition(position);
}

void VehicleUtility::SetupPrices(Vehicle& car) {
    SetupRepaintPrices(car);
    SetupStepPrices(car, StepPricesOf(car.CarType));

    const auto price = static_cast<float>(car.Price);
    // For a price of 60000 the bounds are 20000 and 30000 here, 6000 and 15000 for wheels, and
    // 6000 and 12000 for the rest.
    car.Bodies.priceRange = GetPrice(price / 3.0f, price / 2.0f);
    car.Wheels.priceRange = GetPrice(price / 10.0f, price / 4.0f);
    car.Hoods.priceRange = car.Spoilers.priceRange = car.Roofs.priceRange = GetPrice(price / 10.0f, price / 5.0f);
}

// Setting up

void Vehicle::SetupMaxMin() {
    VehicleUtility::SetupMaxMin(*this);
    ls = Owner().FindInChildren<LightSystem>();
    if (const Camera* camera = Camera::Main()) camTransform = camera->Owner();
}

void Vehicle::Config(const VehicleUtility::CarSetup& setup) {
    setup.Configurate(*this);
    UpdateCarRating();
    if (ls) ls->SetupFlares(kGarageView, camTransform);
    if (doHave) ResetToDefaultStyling();
    ResetToCurrentWheels();  // Only now is it certain which wheels are shown.
}

void Vehicle::OldConfig() {
    const std::string_view key = EnumName(CarName);
    const auto stored = LoadStoredRecord<VehicleUtility::CarSetup>(key);
    if (!stored) return InitialSetup();
    Config(*stored);
    // Deleted only once it has been applied. The next call then finds no record and takes the
    // `InitialSetup` path.
    Prefs::Delete(key);
}

// Ratings

Vehicle::Ratings Vehicle::CurrentRatings() const {
    // Each group counts towards one rating only: four towards acceleration, two towards control
    // and three towards stability.
    return {Mass.rating + Engine.rating + Transmission.rating + Supercharger.rating, WheelsAngle.rating + Brakes.rating,
            WheelsBase.rating + SuspensionLength.rating + SuspensionStrength.rating};
}

void Vehicle::UpdateCarRating() {
    const Ratings ratings = CurrentRatings();
    AccelerationRating = ratings[0];
    ControlRating = ratings[1];
    StabilityRating = ratings[2];
}

Vehicle::Ratings Vehicle::EndPreview(const std::vector<int>& steps) {
    // Read before the groups go back, or these would be the ratings of the restored steps.
    const Ratings previewed = CurrentRatings();
    const auto groups = GetTunings();
    // `steps` must have an entry for each group, in the order of `GetTunings`.
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->LevelUp(steps[i], false, false);
    UpdateCarRating();
    return previewed;
}

float Vehicle::GetMaxAccelerationRating() {
    // Saved first, since the next call moves the groups.
    const std::vector<int> steps = GetTunningData();
    ResetTuningTo(kFullyTuned);
    return EndPreview(steps)[0];
}

Vehicle::Ratings Vehicle::GetPreviewForTuning(int level) {
    const std::vector<int> steps = GetTunningData();
    // Level 1 divides by 3, level 2 by 2, and level 3 by 1. The cap keeps higher levels from
    // dividing by 0. Of 10 steps, level 1 previews step 3 and level 2 step 5.
    const auto parts = static_cast<float>(kTopLevel + 1 - std::min(level, kTopLevel));
    for (Tuning* group : GetTunings()) {
        group->LevelUp(RoundToInt(static_cast<float>(group->Iterations) / parts), false, false);
    }
    // The groups are still at the previewed steps here, so this shows the previewed stance, which
    // stays when the steps go back.
    ResetToCurrentWheels();
    return EndPreview(steps);
}

Vehicle::Ratings Vehicle::GetPreviewForTuning(Tuning& group, int step) {
    const std::vector<int> steps = GetTunningData();
    group.LevelUp(step, false, false);
    // Compares addresses, so a copy of a group would change the ratings of neither this car nor
    // its stance.
    if (&group == &SuspensionLength) ShowRideHeight();
    if (&group == &WheelsBase) UpdateWheelsBase(Wheels.currentId, step);
    return EndPreview(steps);
}

// Looks

VehicleUtility::Details& Vehicle::Styling(Enums::StylingPart part) {
    // Roofs come before hoods here, unlike in `CarSettings::Item`, so the two orders can't be
    // swapped. A part beyond the list makes `at` throw.
    return *std::array{&Bodies, &Roofs, &Hoods, &Spoilers, &Wheels}.at(static_cast<std::size_t>(part));
}

void Vehicle::UpdateWheelsBase(int wheelsId, int step) {
    const Tuning::Item* offset = WheelsBase.GetItem(TunedValue::XOffset);
    // Without an offset to tune, or with an id that has no variant, the wheels stay where they
    // are.
    if (offset == nullptr || !HasIndex(Wheels.AwalibleDetails, wheelsId)) return;
    const int steps = WheelsBase.Iterations;
    // Undoes the sideways stretch of the wheels' space: an offset of 0.88 becomes 0.8 locally. A
    // step beyond the last counts as the last.
    const float x = offset->GetPreiewValue(std::min(step, steps), steps) / kWheelsScale;

    const std::vector<Object*>& wheels = Wheels.AwalibleDetails[wheelsId].DetailsMesh->Children();
    // Further children of the variant aren't wheels and keep their place.
    for (int i = 0; i < std::min(kWheelCount, Count(wheels)); ++i) {
        const Vec3 position = wheels[i]->LocalPosition();
        // The sign of x tells a wheel's side and is kept, so only the distance from the middle
        // changes. An x of 0 goes to the negative side.
        wheels[i]->SetLocalPosition({position.x > 0.0f ? x : -x, position.y, position.z});
    }
}

void Vehicle::ShowRideHeight() const {
    // Reads the group's current step, so a preview has to level the group up first.
    if (mb) mb->ChangeSuspensionLevel(SuspensionLength.currentStep, SuspensionLength.Iterations);
}

void Vehicle::ResetToCurrentWheels() {
    UpdateWheelsBase(Wheels.currentId, WheelsBase.currentStep);
    ShowRideHeight();
}

void Vehicle::ResetToDefaultStyling() {
    for (VehicleUtility::Details* part : {&Bodies, &Hoods, &Roofs, &Spoilers, &Wheels}) part->SetCurrentDetail();
}

void Vehicle::Visability(bool visible) const {
    GO->SetActive(visible);
}

// Snapshots

CarSettings Vehicle::Snapshot(std::vector<int> items) const {
    // The values are read by index, so they must stay in the order of `CarSettings::Value`. All
    // are floats, and a swapped pair would still compile.
    CarSettings snapshot(std::move(items), {
                                               ValueOf(Mass, TunedValue::Mass),
                                               ValueOf(Engine, TunedValue::EnginePower),
                                               ValueOf(Supercharger, TunedValue::MaxSpeed),
                                               ValueOf(Brakes, TunedValue::BrakesPower),
                                               ValueOf(Transmission, TunedValue::TransmissionSpeed),
                                               ValueOf(WheelsAngle, TunedValue::MaxWheelsAngle),
                                               ValueOf(WheelsAngle, TunedValue::MinWheelsAngle),
                                               ValueOf(WheelsAngle, TunedValue::MinWheelsAngleSpeed),
                                               ValueOf(WheelsBase, TunedValue::XOffset),
                                               ValueOf(SuspensionStrength, TunedValue::SuspensionSpring),
                                               ValueOf(SuspensionStrength, TunedValue::SuspensionDamp),
                                               ValueOf(SuspensionLength, TunedValue::SuspensionDistance),
                                           });
    snapshot.CarName = CarName;
    snapshot.accelerationRating = AccelerationRating;
    snapshot.controlRating = ControlRating;
    snapshot.stabilityRating = StabilityRating;
    return snapshot;
}

CarSettings Vehicle::GetCarConfiguration(int state) {
    ResetTuningTo(state);
    // `Snapshot` copies the rating fields, so they have to match the new state first.
    UpdateCarRating();
    CarSettings snapshot =
        Snapshot({Bodies.currentId, Hoods.currentId, Roofs.currentId, Spoilers.currentId, Wheels.currentId});
    snapshot.carType = CarType;
    // The stock and full states are only borrowed for the snapshot. The ratings are then summed
    // again for the installed steps.
    if (state == kStock || state == kFullyTuned) ResetTuningTo(kInstalled);
    UpdateCarRating();
    return snapshot;
}

CarSettings Vehicle::GetRandomBot(int /*colorId*/) const {
    const auto anyOf = [](const VehicleUtility::Details& part) {
        return Random::Range(0, Count(part.AwalibleDetails));
    };
    CarSettings bot = Snapshot({anyOf(Bodies), anyOf(Hoods), anyOf(Roofs), anyOf(Spoilers), anyOf(Wheels)});
    bot.fullName = fullName;
    return bot;
}

void Vehicle::ChooseCar() {
    // The race gets an object of its own, so later tuning in the garage doesn't change it.
    GameManager::Access->settings.carSettings = std::make_shared<CarSettings>(GetCarConfiguration(kInstalled));
}

}  // namespace kv
