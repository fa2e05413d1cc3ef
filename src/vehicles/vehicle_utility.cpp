/*
 * Sets up what tuning and styling a car offers and at what price, and makes up bots to race the
 * player. SetupMaxMin copies the model's ranges into the tuning groups, and SetupPrices then adds
 * costs by car class and by the car's own price. For a bot, a model that can be tuned close to the
 * player's mass and engine is drawn from the catalogue, then given random variants and colours.
 */
#include "vehicles/vehicle_utility.h"

#include <array>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "data/car_catalogue.h"
#include "vehicles/all_vehicles.h"
#include "vehicles/styling/painter.h"
#include "vehicles/tunable_car.h"

namespace kv::VehicleUtility {
namespace {

using Enums::StylingPart;

struct ClassPrices {
    int repaint = 0;         ///< Of the body.
    std::vector<int> steps;  ///< What a tuning step may cost.
};

const ClassPrices& PricesOf(const TunableCar& car) {
    using enum Enums::oldCarClass;
    // Built once, so the returned reference stays valid. A class without an entry makes at()
    // throw, so a new class needs a row here.
    static const std::map<Enums::oldCarClass, ClassPrices> byClass{
        {A, {500, {1000}}},        {C, {500, {1000, 1500, 2000}}}, {M, {750, {2500, 3000}}},
        {J, {1000, {3500, 4000}}}, {L, {1500, {4000, 4500}}},      {S, {2500, {4500, 5000}}},
    };
    return byClass.at(car.Settings().CarType);
}

Tuning GroupOf(std::vector<Tuning::Item> items) {
    Tuning group;
    group.Items = std::move(items);
    return group;
}

/// Whether a model can be tuned to about that mass (kg) and engine torque (N m).
bool IsMatch(const VehicleSettings& model, float mass, float engine) {
    constexpr float kSlack = 5.0f;
    constexpr float kHeavierBy = 35.0f;
    constexpr float kStrongerBy = 75.0f;
    // Mass falls with tuning, so x is the heaviest and y the lightest, while the engine's range
    // rises. For 1200 kg and 300 N m, a model with mass 1300 to 1220 and engine 250 to 400 fits:
    // 1300 >= 1195, 1220 <= 1235, 250 <= 375 and 400 >= 295.
    return model.Mass.x >= mass - kSlack && model.Mass.y <= mass + kHeavierBy &&
           model.Engine.x <= engine + kStrongerBy && model.Engine.y >= engine - kSlack;
}

const VehicleTemplate* DrawOpponent(const CarSetup& player, const AllVehicles& catalogue) {
    const VehicleTemplate* own = catalogue.Find(player.vehicleName);
    // A car missing from the catalogue counts as 0 for both values, and the result is null if
    // nothing matches that.
    const float mass = own ? player.TunedValue(TuningGroup::Mass, own->vehicleSettings.Mass) : 0.0f;
    const float engine = own ? player.TunedValue(TuningGroup::Engine, own->vehicleSettings.Engine) : 0.0f;

    std::vector<const VehicleTemplate*> matches;
    // The player's own model is not left out, so a bot may drive the same car.
    for (const VehicleTemplate& car : catalogue.allVehicles) {
        if (IsMatch(car.vehicleSettings, mass, engine)) matches.push_back(&car);
    }
    return matches.empty() ? own : MyMath::GetRandom(matches);
}

}  // namespace

// Each group is assigned whole, which also puts its installed step back to the default; installed
// steps have to be filled in afterwards.
void SetupMaxMin(TunableCar& car) {
    using enum TunedValue;
    const VehicleSettings& ranges = car.Settings();
    car.Mass = GroupOf({{Mass, ranges.Mass}});
    car.Brakes = GroupOf({{BrakesPower, ranges.Brakes}});
    car.Engine = GroupOf({{EnginePower, ranges.Engine}});
    car.SuspensionLength = GroupOf({{SuspensionDistance, ranges.SuspensionLength}});
    // Spring and damper share a group, so one step moves both and they are bought together.
    car.SuspensionStrength =
        GroupOf({{SuspensionSpring, ranges.SuspensionStrength}, {SuspensionDamp, ranges.SuspensionDamp}});
    car.Transmission = GroupOf({{TransmissionSpeed, ranges.Transmission}});
    car.WheelsBase = GroupOf({{XOffset, ranges.WheelsBase}});
    car.WheelsAngle = GroupOf({{MaxWheelsAngle, ranges.WheelsAngle},
                               {MinWheelsAngle, ranges.WheelsAngleMin},
                               {MinWheelsAngleSpeed, ranges.WheelsAngleMinSpeed}});
    car.Supercharger = GroupOf({{MaxSpeed, ranges.Supercharger}});
}

void SetupPrices(TunableCar& car) {
    SetupRepaintPrices(car);
    SetupStepPrices(car, PricesOf(car).steps);

    const auto price = static_cast<float>(car.Settings().Price);
    // With a price of 20000 the body's range is 5000 to 6600, the upper end cut down from 6666.67.
    car.Styling(StylingPart::Body).priceRange = GetPrice(price / 4.0f, price / 3.0f);
    car.Styling(StylingPart::Wheels).priceRange = GetPrice(price / 10.0f, price / 5.0f);
    car.Styling(StylingPart::Hood).priceRange = GetPrice(price / 10.0f, price / 7.5f);
    car.Styling(StylingPart::Spoiler).priceRange = GetPrice(price / 10.0f, price / 7.5f);
    car.Styling(StylingPart::Roof).priceRange = GetPrice(price / 12.5f, price / 6.5f);
}

void SetupRepaintPrices(TunableCar& car) {
    car.BodyColor.repaintPrice = PricesOf(car).repaint;
    // Integer halving: a body repaint of 750 makes the wheels 375.
    car.WheelsColor.repaintPrice = car.BodyColor.repaintPrice / 2;
}

void SetupStepPrices(TunableCar& car, std::span<const int> prices) {
    for (Tuning* group : {&car.Engine, &car.Transmission, &car.Supercharger, &car.Mass, &car.Brakes,
                          &car.SuspensionLength, &car.SuspensionStrength, &car.WheelsAngle, &car.WheelsBase}) {
        // Every group draws its own price, so two cars of one class can differ, and another call
        // draws afresh. The list must not be empty.
        group->PowerUpPrice = MyMath::GetRandom(prices);
        group->Iterations = kTuningSteps;
    }
}

Vec2 GetPrice(float low, float high) {
    // Cuts down to whole hundreds and never rounds up; anything below 100 becomes 0.
    const auto toHundreds = [](float price) { return price - std::fmod(price, 100.0f); };
    return {toHundreds(low), toHundreds(high)};
}

int GetGlobalCarId(OldVehicleName model) {
    return CarCatalogue::IndexOf(model);
}

CarSetup GenerateBotLikePlayer(const CarSetup& player, const AllVehicles& catalogue,
                               std::span<const CarColor> palette) {
    CarSetup bot;
    // Stays the player's model if no car can be drawn, and the variants are then left at their
    // defaults.
    bot.vehicleName = player.vehicleName;
    if (const VehicleTemplate* car = DrawOpponent(player, catalogue)) {
        using enum StylingPart;
        bot.vehicleName = car->CarName();
        for (const StylingPart part : {Body, Hood, Roof, Wheels, Spoiler}) {
            // The counts are looked up by the enum's number, so the order of the list above does
            // not matter.
            bot.ChooseVariant(part, Random::Range(0, car->variantCounts[static_cast<int>(part)]));
        }
    }
    // Body and rims are drawn separately and may come out alike. An empty palette leaves the
    // default colours.
    if (!palette.empty()) {
        bot.carColor = MyMath::GetRandom(palette);
        bot.wheelsColor = MyMath::GetRandom(palette);
    }
    return bot;
}

// Needs the game manager with its catalogue and painter in place, as none of them is checked.
CarSetup GenerateBotLikePlayer(const CarSetup& player) {
    const GameManager& hub = *GameManager::Access;
    return GenerateBotLikePlayer(player, *hub.allVehicles, hub.painter->CarColors);
}

}  // namespace kv::VehicleUtility
