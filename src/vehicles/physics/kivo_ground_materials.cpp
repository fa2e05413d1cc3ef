/*
 * Passes the ground tables through a RecordIo and checks the result. Materials go by name and must
 * be among the grounds listed here, while terrain textures refer to the friction list by index.
 * The entries handle their own fields, and the outermost Fields then checks what ties the two
 * lists together.
 */
#include "vehicles/physics/kivo_ground_materials.h"

#include "core/shared_asset.h"
#include "engine/base/containers.h"
#include "world/surfaces.h"

namespace kv {
namespace {

// A new ground has to be added here, or MaterialField rejects its name. The entries are addresses,
// so a material ends up pointing at the Surface object itself and not at a copy.
constexpr std::array kGrounds = {&Surface::kAsphalt, &Surface::kGravel, &Surface::kDirt,
                                 &Surface::kGrass,   &Surface::kSand,   &Surface::kPaintedTerrain};

/// A material is stored by its name.
void MaterialField(RecordIo& io, const PhysicsMaterial*& material) {
    std::string name(material ? material->name : "");
    io("groundMaterial", name);
    const auto* found = FindIf(kGrounds, [&name](const PhysicsMaterial* ground) { return ground->name == name; });
    if (found == nullptr) io.Fail("\"" + name + "\" is no ground");
    // Relies on Fail not returning, as found is null when no name matched.
    material = *found;
}

/// A gradient is stored as its two ends.
void GradientField(RecordIo& io, Gradient& gradient) {
    std::array ends = {gradient.Evaluate(0.0f), gradient.Evaluate(1.0f)};
    io("Color", ends);
    // Stops between the ends are lost: red, yellow at 0.5 and blue becomes a plain run from red to
    // blue.
    gradient.stops = {{0.0f, ends[0]}, {1.0f, ends[1]}};
}

}  // namespace

void Kivo_GroundMaterials::GroundMaterialFrictions::Fields(RecordIo& io) {
    MaterialField(io, groundMaterial);
    io("forwardStiffness", forwardStiffness);
    io("sidewaysStiffness", sidewaysStiffness);
    io("slip", slip);
    io("damp", damp);
    io("volume", volume);
    io("skidmark", skidmark);
    io("hasSkid", hasSkid);
    GradientField(io, Color);
}

void Kivo_GroundMaterials::TerrainFrictions::SplatmapIndex::Fields(RecordIo& io) {
    io("index", index);
    MaterialField(io, groundMaterial);
}

void Kivo_GroundMaterials::TerrainFrictions::Fields(RecordIo& io) {
    MaterialField(io, groundMaterial);
    io("splatmapIndexes", splatmapIndexes);
}

void Kivo_GroundMaterials::Fields(RecordIo& io) {
    io("frictions", frictions);
    io("terrainFrictions", terrainFrictions);
    // The checks wait until both lists are in, since an index has meaning only against frictions.
    // With three entries there, 0 to 2 pass and 3 fails.
    if (frictions.empty()) io.Fail("there must be at least one ground");
    for (const TerrainFrictions& terrain : terrainFrictions) {
        for (const TerrainFrictions::SplatmapIndex& texture : terrain.splatmapIndexes) {
            if (!HasIndex(frictions, texture.index)) io.Fail("a terrain texture's index names no ground");
        }
    }
}

Kivo_GroundMaterials& Kivo_GroundMaterials::Instance() {
    return SharedAsset<Kivo_GroundMaterials>("Kivo Assets/Kivo_GroundMaterials.json");
}

}  // namespace kv
