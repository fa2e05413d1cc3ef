#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "vehicles/car_color.h"

namespace kv {

struct Material;

/// The hub's paint service. Every car wears its two materials until it is given a paint of its own, and they outlive
/// the scenes.
class Painter final : public Component {
public:
    using CarColor = kv::CarColor;

    // clang-format off
    enum class AwalibleColors {
        Black1, Black2, Black3, Black4, Blue1, Blue2, Blue3, Gold1, Gold2, Gold4, Grey1, Grey2, Red1, Red2, Red3,
        Silver1, Silver2, Silver3, Silver4, White1, White2, White3,
    };
    // clang-format on

    static void Paint(Material& material, const CarColor& color);
    /// Paints the body's material, or else the wheels', with `CurrentColor`.
    void RepaintCurrentColor(bool PaintBody);

    CarColor GetRandomCarColor() const;
    void PaintToRandomColor(Material& material) const;
    /// A new material in a colour of the palette, for one car alone.
    std::shared_ptr<Material> PaintToRandomColor() const;
    static int GetColorId(int id) { return id; }

    std::shared_ptr<Material> GhostMaterial;
    std::shared_ptr<Material> BasicMaterial;  ///< Of the body.
    std::shared_ptr<Material> WheelsMaterial;
    std::vector<CarColor> CarColors;  ///< The palette; never empty.
    CarColor CurrentColor;            ///< The one being tried.
};

/// Marks the material slot of its object's renderer that takes paint.
class DetailToPaint final : public Component {
public:
    void Wear(std::shared_ptr<Material> paint);

    int id = 0;
    std::vector<std::shared_ptr<Material>> originalMaterials;
};

}  // namespace kv
