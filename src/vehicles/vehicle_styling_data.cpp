/*
 * Gives a car's saved looks their defaults, picks out the variants of one set, and lists the
 * fields for loading and saving. Parts and paints have separate default calls, and a new record
 * needs both.
 */
#include "vehicles/vehicle_styling_data.h"

#include "engine/base/containers.h"

namespace kv {

VehicleStylingData::MyColor::MyColor(const CarColor& color)
    : mettalic(color.mettalic), glossy(color.glossy), r(color.col.r), g(color.col.g), b(color.col.b) {}

void VehicleStylingData::DefaultVehicleStylingData() {
    for (const auto part : EnumValues<Enums::StylingPart>()) stylingParts[part] = StylingPart::DefaultValues();
    currentStylingSet = 0;
}

void VehicleStylingData::DefaultVehiclePainting(const CarColor& stockCarColor, const CarColor& stockWheelsColor) {
    carColors.fill(MyColor(stockCarColor));
    wheelsColors.fill(MyColor(stockWheelsColor));
}

EnumMap<Enums::StylingPart, int> VehicleStylingData::StylingDetailsForSet(int set) const {
    // Any index outside the sets means the current one, so -1 and 3 give the same result.
    if (!HasIndex(carColors, set)) set = currentStylingSet;
    EnumMap<Enums::StylingPart, int> chosen;
    for (const auto& [part, variants] : stylingParts) chosen[part] = variants.stylingPartItemInSet[set];
    return chosen;
}

void VehicleStylingData::Fields(RecordIo& io) {
    io("stylingParts", stylingParts);
    io("currentStylingSet", currentStylingSet);
    io("carColors", carColors);
    io("wheelsColors", wheelsColors);
    // Comes after the field is read, so a loaded index is held to 0 to 2 before it is used on the
    // arrays.
    io.Bound("currentStylingSet", currentStylingSet, 0, std::max(Count(carColors) - 1, 0), 0);
}

}  // namespace kv
