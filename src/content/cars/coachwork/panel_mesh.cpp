/*
 * Turns a panel's loose triangles into an indexed mesh. ToMesh looks up a slot and a tint for each
 * facet's finish, passes the corners through a Welder that reuses identical vertices, and appends
 * the indices to that slot. Sorting into parts comes last, once the slots hold their triangles.
 */
#include "content/cars/coachwork/panel_mesh.h"

#include <bit>

#include "content/cars/car_meshes.h"

namespace kv::coachwork {
namespace {

struct Coat {
    CarSlot slot = CarSlot::Trim;
    std::uint32_t tint = 0xFFFFFF;
};

// Finishes that share a slot differ only by tint, which is stored in the vertices. Those listed
// without a tint keep the default white.
constexpr Coat CoatOf(Finish finish) {
    switch (finish) {
        case Finish::Paint: return {CarSlot::Paint};
        case Finish::PaintShade: return {CarSlot::Paint, 0x707070};
        case Finish::Rim: return {CarSlot::Rim};
        case Finish::RimShade: return {CarSlot::Rim, 0x484848};
        case Finish::Glass: return {CarSlot::Glass, 0x121B27};
        case Finish::GlossBlack: return {CarSlot::Glass, 0x0C0C0E};
        case Finish::GlossWhite: return {CarSlot::Glass, 0xECECE8};
        case Finish::Carbon: return {CarSlot::Glass, 0x141417};
        case Finish::Lens: return {CarSlot::Glass, 0x12151A};
        case Finish::Amber: return {CarSlot::Glass, 0xFF9A18};
        case Finish::DarkRed: return {CarSlot::Glass, 0x6A0A10};

        case Finish::Void: return {CarSlot::Trim, 0x08080A};
        case Finish::Plastic: return {CarSlot::Trim, 0x26272B};
        case Finish::Rubber: return {CarSlot::Trim, 0x222225};
        case Finish::Grey: return {CarSlot::Trim, 0x4C4F55};
        case Finish::Iron: return {CarSlot::Trim, 0x62656B};
        case Finish::Plate: return {CarSlot::Trim, 0xE6E6DE};
        case Finish::Chrome: return {CarSlot::Chrome, 0xCDD1D8};
        case Finish::Steel: return {CarSlot::Chrome, 0x8E9299};
        case Finish::HeadLamp: return {CarSlot::HeadLamp};
        case Finish::BrakeLamp: return {CarSlot::BrakeLamp};
        case Finish::ReverseLamp: return {CarSlot::ReverseLamp};
    }
    return {};
}

/// Finds a mesh's vertices by their value, in an open hash table.
class Welder {
public:
    // The size is a power of two so that a mask can wrap the probe, and at least twice the corner
    // count so that a free place always remains to end the search: 300 corners give 1024 places.
    // `corners` must therefore not be less than the number of distinct vertices.
    Welder(Mesh& target, std::size_t corners) : mesh(target), table(std::bit_ceil(corners * 2), kFree) {}

    std::uint32_t IndexOf(const Vertex& vertex) {
        // Only the position is hashed, so vertices that share a point but differ in normal or tint
        // sit along the same run of places.
        for (std::size_t place = Hash(vertex.position);; ++place) {
            std::uint32_t& index = table[place & (table.size() - 1)];
            if (index == kFree) {
                index = static_cast<std::uint32_t>(mesh.vertices.size());
                mesh.vertices.push_back(vertex);
                return index;
            }
            const Vertex& known = mesh.vertices[index];
            // The comparison is exact. Corners on either side of a crease or a change of tint stay
            // separate vertices, which keeps the edge sharp.
            if (known.position == vertex.position && known.normal == vertex.normal && known.color == vertex.color)
                return index;
        }
    }

private:
    static constexpr std::uint32_t kFree = ~0u;

    static std::size_t Hash(Vec3 point) {
        std::uint64_t hash = 0;
        for (int axis = 0; axis < 3; ++axis)
            hash = (hash ^ std::bit_cast<std::uint32_t>(point[axis])) * 0x9E3779B97F4A7C15u;
        // The multiplication mixes best into the high bits, so those are the ones kept.
        return hash >> 32;
    }

    Mesh& mesh;
    std::vector<std::uint32_t> table;
};

}  // namespace

MeshPtr ToMesh(const Panel& panel) {
    constexpr float kSliver = 1e-13f;
    auto mesh = std::make_shared<Mesh>();
    mesh->slots.resize(kCarSlotCount);
    Welder welder(*mesh, panel.facets.size() * 3);
    for (const Facet& facet : panel.facets) {
        const Vec3 area = facet.Normal();
        // Polygon fans may contain triangles without area, for instance from repeated points. The
        // limit applies to the square of twice the area, so it drops areas below about 1.6e-7.
        if (glm::dot(area, area) < kSliver) continue;
        const Coat coat = CoatOf(facet.finish);
        const PackedColor tint = Color::Hex(coat.tint);
        for (const Corner& corner : facet.corners) {
            // The normal is normalised here because AddMirrorImage can leave it shorter than one.
            mesh->slots[IndexOf(coat.slot)].push_back(
                welder.IndexOf({corner.position, glm::normalize(corner.normal), tint}));
        }
    }
    // By facing, in squares about as wide as a door: from any side a car turns about half of itself away.
    constexpr float kSquare = 1.0f;
    SortIntoParts(*mesh, kSquare);
    // It is kept for the whole run.
    mesh->vertices.shrink_to_fit();
    for (auto& indices : mesh->slots) indices.shrink_to_fit();
    return mesh;
}

}  // namespace kv::coachwork
