#pragma once

#include <string>

#include "data/enums.h"
#include "engine/render/mesh.h"

namespace kv {

/// The material slots of every car mesh. Those that a mesh does not use are empty and cost nothing.
enum class CarSlot { Paint, Rim, Glass, Trim, Chrome, HeadLamp, BrakeLamp, ReverseLamp };
inline constexpr int kCarSlotCount = 8;

constexpr int IndexOf(CarSlot slot) {
    return static_cast<int>(slot);
}

/// The meshes of the models, each made on first use and then shared. A whole car is its `Body`, one `Variant` of each
/// of the groups Body, Roof, Hood and Spoiler, all at the car's origin (see `CarMeasures`), and a `Wheel` at each hub.
namespace CarMeshes {

enum class Side { Left, Right };

/// All that no styling changes, with the lamps.
MeshPtr Body(Enums::AwalibleVehicles model);

/// The same for every model. Variant 0 is the stock one, and the later ones are ever bolder.
int VariantCount(Enums::StylingPart group);
/// The term that names a variant.
const std::string& VariantName(Enums::AwalibleVehicles model, Enums::StylingPart group, int variant);

/// Of any group but Wheels. Never null, but a stock variant may have no triangles.
MeshPtr Variant(Enums::AwalibleVehicles model, Enums::StylingPart group, int variant);

/// Tyre, rim and brake disc round the origin, turning about x. Neither side needs rotating or mirroring.
MeshPtr Wheel(Enums::AwalibleVehicles model, int variant, Side side);

}  // namespace CarMeshes
}  // namespace kv
