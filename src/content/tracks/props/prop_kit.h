#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "content/tracks/track_data.h"
#include "engine/math/random.h"
#include "engine/render/mesh_builder.h"

namespace kv {

/// A mesh kit with thrifty shapes for scenery, which leave out the faces that nobody sees.
/// A prop stands on the origin with its front towards +z; a shape's `base` is the middle of its underside.
class PropKit : public MeshBuilder {
public:
    PropKit(const PaletteData& scenePalette, int variantIndex, bool simpleForm, bool distantForm = false)
        : palette(scenePalette),
          variant(variantIndex),
          simple(simpleForm || distantForm),
          distant(distantForm),
          random(variantIndex * 7919 + 1) {}

    const PaletteData& palette;
    const int variant;
    /// The form seen from afar is wanted. Draw random numbers before testing this, so that both forms agree.
    const bool simple;
    /// The simple form with fewer sides still, for where it is a few pixels across; `simple` is set too.
    const bool distant;
    RandomGenerator random;

    PropKit& Paint(Color color);
    PropKit& Paint(std::uint32_t rgb) { return Paint(Color::Hex(rgb)); }
    /// The variants take the colours in turn.
    Color OfVariant(std::initializer_list<std::uint32_t> colors) const;
    Color AnyOf(std::initializer_list<std::uint32_t> colors);

    PropKit& Block(Vec3 base, Vec3 size);
    /// Walls that taper from one radius to another, open at both ends. A top radius of 0 makes a spire.
    PropKit& Taper(Vec3 base, float radius, float topRadius, float height, int sides);
    /// Two spires base to base, around their middle.
    PropKit& Gem(Vec3 middle, float radius, float up, float down, int sides);
    /// A pitched roof with its ridge along z, over gables in the walls' colour.
    PropKit& Roof(Vec3 base, Vec3 size, Color walls, Color tiles, float eaves = 0.5f);
    /// An upright rectangle that faces +z.
    PropKit& Pane(Vec3 middle, Vec2 size);
    /// A row of panes across the front, and the same on the back.
    PropKit& Windows(float height, Vec2 wall, int count, Vec2 size);
    /// The same on all four walls of a block that stands on the origin; `plan` is its width and depth.
    PropKit& WindowsAround(float height, Vec2 plan, float spacing, Vec2 size);
    /// Seen from both sides.
    PropKit& Leaf(Vec3 a, Vec3 b, Vec3 c);
};

enum class PropSize {
    Plant,     ///< Shown only around the camera.
    Roadside,  ///< Has a simple form for the distance.
    Building,
    Landmark,  ///< Part of the skyline.
};

struct PropKind {
    std::string_view name;
    void (*build)(PropKit& kit);
    PropSize size;
    float radius;  ///< Of the ground that it takes (m).
    int variants = 1;
    bool floats = false;
};

std::span<const PropKind> NatureProps();
std::span<const PropKind> CountryProps();
std::span<const PropKind> TracksideProps();
std::span<const PropKind> PortProps();
std::span<const PropKind> AirfieldProps();

}  // namespace kv
