#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/storage/record.h"
#include "vehicles/car_color.h"

namespace kv {
class Kivo_CarControllerV3;
class TunableCar;
}  // namespace kv

namespace kv::VehicleUtility {

/// Every list of tuning steps is in this order.
enum class TuningGroup {
    Mass,
    Brakes,
    Engine,
    SuspensionLength,
    SuspensionStrength,
    Transmission,
    WheelsBase,
    WheelsAngle,
    Supercharger,
};

inline constexpr int kTuningCount = 9;

/// One car in the older garage's terms: its tuning steps, styling, paint and race statistics. The lists of a stored
/// record may be of any length; what they lack counts as 0 or as not owned.
struct CarSetup {
    struct detailsHave {
        std::vector<bool> AwalibleDetail;  ///< Whether each variant of one styling part is owned.
        KV_FIELDS(AwalibleDetail)
    };

    static constexpr int kItemCount = 7;

    bool doHaveVehicle = false;
    /// The chosen variants: [1] body, [2] hood, [3] roof, [4] wheels, [5] spoiler.
    std::vector<int> currentItems = std::vector<int>(kItemCount);
    std::vector<int> TunningProgress = std::vector<int>(kTuningCount);  ///< Installed steps.
    std::vector<int> TunningMaxSteps;                                   ///< Highest steps bought.
    CarColor carColor;
    CarColor wheelsColor;
    OldVehicleName vehicleName = OldVehicleName::Pipit;
    int xpEarned = 0;
    int moneyEarned = 0;
    int driftEarned = 0;
    int travelDistance = 0;
    int raceCount = 0;
    int winCount = 0;
    std::vector<detailsHave> AllCarDetails;  ///< Body, hood, roof, spoiler, wheels.

    CarSetup() = default;
    /// A snapshot of a live car, without statistics.
    explicit CarSetup(const TunableCar& car);
    /// The snapshot of a model as it leaves the factory, not owned. Needs no live car.
    static CarSetup Stock(OldVehicleName model);

    /// Where a group's installed step lies in a range from step 0 (x) to the last step (y). A falling range does not
    /// interpolate: see `MyMath::ClampedRemap`.
    float TunedValue(TuningGroup group, Vec2 range) const;

    int ChosenVariant(Enums::StylingPart part) const;
    void ChooseVariant(Enums::StylingPart part, int variant);
    /// In ascending order.
    std::vector<int> OwnedVariants(Enums::StylingPart part) const;
    void SetOwnedFlags(Enums::StylingPart part, std::vector<bool> flags);

    /// Takes a new snapshot and keeps the statistics.
    void SetDataFromVehicle(const TunableCar& car);
    /// Keeps the greater of each chosen variant and each step.
    void Combine(const CarSetup& other);

    /// Sets up a car in the older garage.
    void Configurate(TunableCar& car) const;
    /// Gives a car this record's looks, and its controller the values of the installed steps.
    void ConfigurateForRace(TunableCar& car, Kivo_CarControllerV3& controller) const;

    KV_CHECKED_FIELDS(doHaveVehicle, currentItems, TunningProgress, TunningMaxSteps, carColor, wheelsColor, vehicleName,
                      xpEarned, moneyEarned, driftEarned, travelDistance, raceCount, winCount, AllCarDetails)
    void Check(RecordIo& io) {
        io.NotNegativeEach("currentItems", currentItems);
        io.NotNegativeEach("TunningProgress", TunningProgress);
        io.NotNegativeEach("TunningMaxSteps", TunningMaxSteps);
        io.NotNegative("xpEarned, moneyEarned, driftEarned, travelDistance, raceCount, winCount", xpEarned, moneyEarned,
                       driftEarned, travelDistance, raceCount, winCount);
    }
};

}  // namespace kv::VehicleUtility
