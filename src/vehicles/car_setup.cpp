/*
 * Reads and edits a car's record by list position, translating each styling part into its place in
 * two lists of different order. Reads accept lists that are too short, while the setters lengthen
 * them first. `Combine` touches just the chosen variants and the steps, so paint, ownership and
 * statistics stay as they were.
 */
#include "vehicles/car_setup.h"

#include <array>

#include "core/my_math.h"
#include "data/car_catalogue.h"
#include "engine/base/containers.h"
#include "vehicles/tuning.h"

namespace kv::VehicleUtility {
namespace {

using Enums::StylingPart;

/// The two stored lists order the styling parts differently.
struct PartPlaces {
    StylingPart part;
    int chosen;  ///< In `currentItems`.
    int owned;   ///< In `AllCarDetails`.
};

// Wheels are entry 4 in both lists, but the spoiler is 5 among the chosen and 3 among the owned.
// The greatest chosen index must stay below `kItemCount`, which is the length that `ChooseVariant`
// guarantees.
constexpr std::array<PartPlaces, 5> kPlaces{{{StylingPart::Body, 1, 0},
                                             {StylingPart::Hood, 2, 1},
                                             {StylingPart::Roof, 3, 2},
                                             {StylingPart::Spoiler, 5, 3},
                                             {StylingPart::Wheels, 4, 4}}};

const PartPlaces& PlacesOf(StylingPart part) {
    // The result is dereferenced unchecked, so each part needs a row in `kPlaces`.
    return *FindIf(kPlaces, [part](const PartPlaces& places) { return places.part == part; });
}

void KeepGreater(std::vector<int>& values, const std::vector<int>& others) {
    // Stops at the end of the shorter list and never lengthens: {2, 0} with {1, 3, 5} becomes {2,
    // 3}.
    for (std::size_t i = 0; i < values.size() && i < others.size(); ++i) values[i] = std::max(values[i], others[i]);
}

}  // namespace

CarSetup CarSetup::Stock(OldVehicleName model) {
    const CarModel& stock = CarCatalogue::Find(model);
    CarSetup setup;
    setup.vehicleName = model;
    setup.TunningMaxSteps.resize(kTuningCount);
    setup.carColor = stock.stockCarColor;
    setup.wheelsColor = stock.stockWheelsColor;
    // Each part gets a single flag, so variant 0 is owned, which is also the variant that the
    // default `currentItems` choose.
    setup.AllCarDetails.assign(kPlaces.size(), {{true}});
    return setup;
}

float CarSetup::TunedValue(TuningGroup group, Vec2 range) const {
    const auto index = static_cast<int>(group);
    const int step = HasIndex(TunningProgress, index) ? TunningProgress[index] : 0;
    return MyMath::ClampedRemap(step, 0, kTuningSteps, range.x, range.y);
}

int CarSetup::ChosenVariant(StylingPart part) const {
    const int index = PlacesOf(part).chosen;
    return HasIndex(currentItems, index) ? currentItems[index] : 0;
}

void CarSetup::ChooseVariant(StylingPart part, int variant) {
    if (Count(currentItems) < kItemCount) currentItems.resize(kItemCount);
    currentItems[PlacesOf(part).chosen] = variant;
}

std::vector<int> CarSetup::OwnedVariants(StylingPart part) const {
    const int index = PlacesOf(part).owned;
    if (!HasIndex(AllCarDetails, index)) return {};

    const std::vector<bool>& flags = AllCarDetails[index].AwalibleDetail;
    std::vector<int> owned;
    for (int variant = 0; variant < Count(flags); ++variant) {
        // The position of a flag is the variant's number: {true, false, true} gives {0, 2}.
        if (flags[variant]) owned.push_back(variant);
    }
    return owned;
}

void CarSetup::SetOwnedFlags(StylingPart part, std::vector<bool> flags) {
    // Only ever grows the list, so extra stored entries survive. Parts added here have no flags,
    // which reads as nothing owned.
    if (AllCarDetails.size() < kPlaces.size()) AllCarDetails.resize(kPlaces.size());
    AllCarDetails[PlacesOf(part).owned].AwalibleDetail = std::move(flags);
}

void CarSetup::Combine(const CarSetup& other) {
    KeepGreater(currentItems, other.currentItems);
    KeepGreater(TunningProgress, other.TunningProgress);
    KeepGreater(TunningMaxSteps, other.TunningMaxSteps);
}

}  // namespace kv::VehicleUtility
