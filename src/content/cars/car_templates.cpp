/*
 * Turns the car catalogue into the vehicle templates that the rest of the game picks from, and
 * sets up the painter with its palette. Each template joins catalogue data, a price from the
 * balance, tuning ranges and the number of variants in each styling group, plus a function that
 * builds the car from those settings. The templates are made together in one catalogue object,
 * which must stay where it is because the build functions refer to its entries.
 */
#include "content/cars/car_templates.h"

#include "content/cars/car_builder.h"
#include "content/cars/car_design.h"
#include "content/cars/car_materials.h"
#include "data/balance/balance_manager.h"
#include "data/balance/vehicles_balance.h"
#include "data/car_catalogue.h"
#include "engine/base/app_local.h"
#include "vehicles/styling/painter.h"

namespace kv {
namespace {

/// In the order of `Painter::AwalibleColors`.
// clang-format off
constexpr std::uint32_t kPalette[] = {
    0x101114, 0x1A2030, 0x16261E, 0x2A1630,  // Blacks, plain and tinted.
    0x1546C8, 0x12A4E0, 0x0C9C8C,            // Blues.
    0xF5B80E, 0xF27A12, 0xB8892E,            // Golds.
    0x4A4F57, 0x6F7C86,                      // Greys.
    0xD4141C, 0x8A0E22, 0xE8432A,            // Reds.
    0xB4B9C1, 0x9FB2C6, 0xC4BBA6, 0x9DB5A4,  // Silvers.
    0xF4F5F7, 0xF1E9D6, 0xDDE9F2,            // Whites.
};
// clang-format on
constexpr float kPaletteMetallic = 0.75f;
constexpr float kPaletteGloss = 0.85f;
constexpr Color kGhost = Color::Hex(0x9FD8FF, 0.35f);

/// The older tuning model has a scale of its own, along which the models climb in the catalogue's order.
void SetTuningRanges(VehicleSettings& settings) {
    const auto last = static_cast<float>(CarCatalogue::All().size() - 1);
    // 0 for the first model in the catalogue, 1 for the last.
    const float rank = static_cast<float>(CarCatalogue::IndexOf(settings.CarName)) / last;
    // Gives the stock value and the value at full gain. The gain is the same at every rank:
    // halfway up the catalogue, Engine runs from 525 to 725.
    const auto range = [rank](float weakest, float strongest, float gain) {
        const float stock = Lerp(weakest, strongest, rank);
        return Vec2(stock, stock + gain);
    };
    settings.Engine = range(250.0f, 800.0f, 200.0f);
    // A negative gain makes the second number the smaller one, so these pairs are not minimum and
    // maximum. Halfway up, Mass goes from 1400 to 1200.
    settings.Mass = range(1500.0f, 1300.0f, -200.0f);
    settings.Transmission = range(0.4f, 0.25f, -0.1f);
    settings.Supercharger = range(200.0f, 310.0f, 40.0f);
    settings.WheelsAngle = range(28.0f, 37.0f, 8.0f);
    settings.WheelsAngleMin = range(20.0f, 32.0f, 8.0f);
    settings.WheelsAngleMinSpeed = range(80.0f, 110.0f, 20.0f);
    settings.Brakes = range(2000.0f, 6000.0f, 2250.0f);
    settings.SuspensionStrength = range(20000.0f, 40000.0f, 15000.0f);
    settings.SuspensionDamp = range(1200.0f, 2200.0f, 800.0f);
    settings.SuspensionLength = {0.5f, 0.7f};

    const CarDesign& design = DesignOf(settings.CarName);
    // Taken from the design rather than the rank, so that the stock value agrees with where the
    // wheel meshes stand. The default sizes give 0.78 to 0.84.
    settings.WheelsBase = {design.HubX(), design.HubX() + 0.06f};
    // Both ends are the same radius, which leaves no range to tune.
    settings.WheelsSize = Vec2(design.wheel.radius);
}

VehicleSettings SettingsOf(const CarModel& model) {
    VehicleSettings settings{.CarName = model.model,
                             .CarType = model.OldClass(),
                             .fullName = model.fullName,
                             .MinDriverLevel = model.minDriverLevel,
                             .Price = BalanceManager::Vehicles().FindVehicle(model.model).Price,
                             .stockCarColor = model.stockCarColor,
                             .stockWheelsColor = model.stockWheelsColor};
    // Comes after the settings are filled in, as the rank and the design are both looked up by
    // `CarName`.
    SetTuningRanges(settings);
    return settings;
}

struct Catalogue : AllVehicles {
    Catalogue() {
        for (const CarModel& model : CarCatalogue::All()) allVehicles.push_back({SettingsOf(model)});
        // A second pass, once the list has its final length: each build function holds a reference
        // to its entry, and a later `push_back` could move the entries and leave it dangling.
        for (VehicleTemplate& entry : allVehicles) {
            entry.build = [&entry](Object& car) { BuildCar(car, entry.vehicleSettings); };
            for (const Enums::StylingPart part : EnumValues<Enums::StylingPart>()) {
                entry.variantCounts[static_cast<std::size_t>(part)] = CarMeshes::VariantCount(part);
            }
        }
    }
};

AppLocal<Catalogue> catalogue;

}  // namespace

const AllVehicles& CarTemplates() {
    return *catalogue;
}

Painter& AddPainter(Object& hub) {
    auto& painter = hub.Add<Painter>();
    for (const std::uint32_t rgb : kPalette) {
        // The palette gives only the colour; metallic and gloss are the same for every entry.
        painter.CarColors.push_back({Color::Hex(rgb), kPaletteMetallic, kPaletteGloss});
    }
    // Until another colour is chosen, the painter holds the stock paints of the catalogue's first
    // model.
    const CarModel& first = CarCatalogue::All().front();
    painter.CurrentColor = first.stockCarColor;
    painter.BasicMaterial = PaintMaterial(first.stockCarColor);
    painter.WheelsMaterial = PaintMaterial(first.stockWheelsColor);
    // The ghost colour has an alpha of 0.35, which shows only with transparent blending.
    painter.GhostMaterial = Material::Unlit(kGhost, Material::Blend::Transparent);
    return painter;
}

}  // namespace kv
