/*
 * Models the garage room in code: a ring of wall bays, tool chests and tyres, a polished floor and
 * the rim of the turntable. Small helpers append coloured shapes to a MeshBuilder, InBay places
 * them at the wall, and Walls, Equipment, Floor and TableRim each return one finished mesh.
 * BuildStudio gives these their materials, adds sky, light, collider and reflection, and returns
 * the turntable for the cars to stand on.
 */
#include "content/showroom/studio.h"

#include "content/kit/theme.h"
#include "content/showroom/floor_reflection.h"
#include "content/tracks/props/lettering.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr int kBays = 18;
constexpr float kBayAngle = 360.0f / kBays;
constexpr float kBackdropYaw = 155.0f;  ///< Of the bay that the default view faces.
constexpr float kWallDistance = 12.0f;  ///< m, like the next three.
constexpr float kWallHeight = 12.0f;
// Flat panels 12 m out and 20 degrees apart meet at 12 * tan(10) = 2.116 m from their middle, so
// 2.12 closes the corners with a slight overlap.
constexpr float kHalfBay = 2.12f;
constexpr float kTableRadius = 3.3f;
constexpr int kRingSides = 72;

constexpr Color kWallFoot = Color::Hex(0x33456B);
constexpr Color kWall = Color::Hex(0x161F35);
constexpr Color kWallTop = Color::Hex(0x080B14);
constexpr Color kStrip = Color::Hex(0xE6F4FF);
constexpr Color kGlow = Color::Hex(0x4E8FE0);
constexpr Color kSteel = Color::Hex(0x9AA5B8);
constexpr Color kRubber = Color::Hex(0x1E2129);
constexpr Color kCabinet = Color::Hex(0xB3202E);

/// A point of a profile, and the colour there.
struct Stop {
    // A radius in AddRings, a height in AddBand, in metres.
    float at;
    Color color;
};

/// Joins rows of `width` vertices, which run left to right and bottom to top as seen from the front.
void Stitch(MeshBuilder& kit, std::uint32_t first, std::uint32_t width, std::size_t rows) {
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        // Stops one short of the row's end, so the last vertex is not joined to the next row. With
        // first 0 and width 2 the triangles are 0, 2, 3 and 0, 3, 1.
        for (std::uint32_t corner = first + row * width, end = corner + width - 1; corner < end; ++corner) {
            kit.AddTriangle(corner, corner + width, corner + width + 1)
                .AddTriangle(corner, corner + width + 1, corner + 1);
        }
    }
}

std::uint32_t VertexCount(MeshBuilder& kit) {
    return static_cast<std::uint32_t>(kit.Data().vertices.size());
}

/// Level rings that blend from one radius to the next.
void AddRings(MeshBuilder& kit, float height, std::initializer_list<Stop> rings) {
    const std::uint32_t first = VertexCount(kit);
    for (const Stop& ring : rings) {
        kit.Tint(ring.color);
        // Goes one past the last side: vertex 72 lies on vertex 0 and closes the ring, hence the
        // width of kRingSides + 1 below.
        for (int side = 0; side <= kRingSides; ++side) {
            const Quat turn = Euler(0.0f, 360.0f * static_cast<float>(side) / kRingSides, 0.0f);
            kit.AddVertex({.position = turn * Vec3(0.0f, height, ring.at)});
        }
    }
    Stitch(kit, first, kRingSides + 1, rings.size());
}

/// An upright band facing -z, which blends from one height to the next and leans right by `lean` per metre.
void AddBand(MeshBuilder& kit, Vec2 sides, float z, std::initializer_list<Stop> heights, float lean = 0.0f) {
    const std::uint32_t first = VertexCount(kit);
    for (const Stop& stop : heights) {
        kit.Tint(stop.color);
        for (const float x : {sides.x, sides.y}) kit.AddVertex({.position = {x + lean * stop.at, stop.at, z}});
    }
    Stitch(kit, first, 2, heights.size());
}

/// Runs `shapes` with the origin at the foot of a bay's wall, and -z into the room.
template <class Shapes>
void InBay(MeshBuilder& kit, float bay, Shapes shapes) {
    // The turn comes first, so the shift runs outward along the turned z axis. Halves are allowed:
    // bay 0.5 is the corner between bays 0 and 1.
    kit.Push().Rotate(Euler(0.0f, kBackdropYaw + bay * kBayAngle, 0.0f)).Translate({0.0f, 0.0f, kWallDistance});
    shapes();
    kit.Pop();
}

void AddWallPanel(MeshBuilder& kit) {
    const Vec2 whole(-kHalfBay, kHalfBay);
    // Two stops at one height make a hard edge, as at 0.22 and 0.27; between different heights the
    // colours blend.
    AddBand(kit, whole, 0.0f,
            {{0.0f, kWallTop},
             {0.22f, kWallTop},
             {0.22f, kStrip},
             {0.27f, kStrip},
             {0.27f, kGlow},
             {0.6f, kWallFoot},
             {2.6f, kWall},
             {6.0f, kWallTop},
             {kWallHeight, kWallTop}});
}

void AddLightColumn(MeshBuilder& kit) {
    // Each band stands 2 cm further into the room than the last, so they do not flicker against
    // each other.
    AddBand(kit, {-0.2f, 0.2f}, -0.12f, {{0.0f, kWallTop}, {kWallHeight, kWallTop}});
    AddBand(kit, {-0.09f, 0.09f}, -0.14f, {{0.55f, kGlow}, {4.4f, kWallFoot}});
    AddBand(kit, {-0.04f, 0.04f}, -0.16f, {{0.6f, kStrip}, {4.35f, kStrip}});
}

/// The game's three stripes and its name.
void AddBackdrop(MeshBuilder& kit) {
    float left = -4.1f;
    for (const Color color : {theme::kBad, theme::kAccentDeep, theme::kAccent}) {
        // The lean counts from the floor, so with left at -4.1 the stripe's left edge runs from
        // -3.51 at its foot to -3.26 at its top.
        AddBand(kit, {left, left + 0.3f}, -0.9f, {{2.35f, color}, {3.35f, color}}, 0.25f);
        left += 0.42f;
    }
    kit.Tint(kStrip).Translate({0.85f, 2.85f, -0.9f});
    AddLettering(kit, "KAVORUN", 0.8f);
}

/// All that shows its own colour: the walls and their lights.
MeshPtr Walls() {
    MeshBuilder kit;
    for (int bay = 0; bay < kBays; ++bay) {
        InBay(kit, static_cast<float>(bay), [&] { AddWallPanel(kit); });
        // Columns stand in front of the corners between bays. Those at 0.5 and 17.5 flank bay 0,
        // where the name hangs, and are left out.
        const bool behindName = bay == 0 || bay == kBays - 1;
        if (!behindName) InBay(kit, static_cast<float>(bay) + 0.5f, [&] { AddLightColumn(kit); });
    }
    InBay(kit, 0.0f, [&] { AddBackdrop(kit); });
    return kit.Build();
}

void AddTyres(MeshBuilder& kit, float x, int count) {
    kit.Push().Tint(kRubber).Translate({x, 0.0f, -0.9f});
    for (int i = 0; i < count; ++i) {
        // The shifts add up: each tyre is 0.26 m high and lifts the next by as much, so four reach
        // 1.04 m.
        kit.Lathe({{0.3f, 0.0f}, {0.37f, 0.05f}, {0.37f, 0.21f}, {0.3f, 0.26f}, {0.2f, 0.22f}}, 14)
            .Translate(kUp * 0.26f);
    }
    kit.Pop();
}

void AddToolChest(MeshBuilder& kit, float x) {
    kit.Tint(kCabinet).Box({x, 0.55f, -0.8f}, {1.3f, 0.9f, 0.6f});
    kit.Tint(kRubber).Box({x, 1.03f, -0.8f}, {1.36f, 0.06f, 0.66f}).Box({x, 0.05f, -0.8f}, {1.2f, 0.1f, 0.5f});
    for (const float y : {0.3f, 0.5f, 0.7f, 0.88f}) kit.Tint(kSteel).Box({x, y, -1.11f}, {1.1f, 0.03f, 0.03f});
}

MeshPtr Equipment() {
    MeshBuilder kit;
    // Whole numbers keep the groups clear of the light columns, which stand at halves. The pairs 2
    // and 16, 7 and 11 lie evenly on both sides of bay 0.
    for (const float bay : {2.0f, 7.0f, 11.0f, 16.0f}) {
        InBay(kit, bay, [&] {
            AddToolChest(kit, -0.8f);
            AddTyres(kit, 0.5f, 4);
            AddTyres(kit, 1.3f, 3);
        });
    }
    return kit.Build();
}

/// A pool of light about the turntable. The alpha is how much of the reflection it hides.
MeshPtr Floor() {
    MeshBuilder kit;
    // The last ring lies beyond the corners of the walls, which are 12 / cos(10) = 12.19 m out, so
    // no gap shows at their foot.
    AddRings(kit, 0.0f,
             {{0.0f, Color::Hex(0x6C7890, 0.74f)},
              {kTableRadius, Color::Hex(0x4A556C, 0.78f)},
              {kTableRadius, Color::Hex(0x36435F, 0.8f)},
              {6.5f, Color::Hex(0x1A2338, 0.8f)},
              {kWallDistance + 0.5f, Color::Hex(0x121A2C, 0.66f)}});
    return kit.Build();
}

/// The lit rim of the turntable, with marks that show it turning.
MeshPtr TableRim() {
    // 4 mm above the floor, so the two do not fight for the same depth.
    constexpr float kLift = 0.004f;
    const Color halo = theme::kAccentDeep;
    MeshBuilder kit;
    AddRings(kit, kLift,
             {{kTableRadius - 0.03f, theme::kAccent},
              {kTableRadius + 0.03f, theme::kAccent},
              {kTableRadius + 0.03f, halo.WithAlpha(0.3f)},
              {kTableRadius + 0.4f, halo.WithAlpha(0.0f)}});
    kit.Tint(kStrip.WithAlpha(0.35f));
    for (int mark = 0; mark < 36; ++mark) {
        // The rotation builds up from mark to mark, and 36 steps of 10 degrees make a full turn.
        // Every third mark is longer.
        kit.Rotate(Euler(0.0f, 10.0f, 0.0f))
            .Plane({0.0f, kLift, kTableRadius - 0.22f}, {0.03f, mark % 3 == 0 ? 0.24f : 0.1f});
    }
    return kit.Build();
}

MeshRenderer& AddScenery(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.castsShadows = renderer.receivesShadows = false;
    return renderer;
}

}  // namespace

Object& BuildStudio(Object& room) {
    Environment air = Environment::Studio();
    // The same colour as the top of the walls, so the sky shows no edge above them.
    air.zenith = air.horizon = kWallTop;
    room.Add<Sky>(air);
    room.AddChild("Key light", {}, LookRotation(air.sunDirection)).Add<Light>();

    AddScenery(room, "Walls", Walls(), Material::Unlit());
    AddScenery(room, "Equipment", Equipment(), Material::Default());

    const MaterialPtr polish = Material::Matte();
    polish->blend = Material::Blend::Transparent;
    polish->decal = true;
    MeshRenderer& floor = AddScenery(room, "Floor", Floor(), polish);
    floor.receivesShadows = true;
    // The box is 1 m thick and centred half a metre down, which puts its top at y = 0.
    floor.Owner().Add<BoxCollider>(Vec3(2.0f * kWallDistance, 1.0f, 2.0f * kWallDistance), -0.5f * kUp);
    // Mirrors what is in the whole room, cars included, since the turntable is a child of it. The
    // floor itself is passed over, because its blend is not opaque.
    floor.Owner().Add<FloorReflection>(room);

    return AddScenery(room, "Turntable", TableRim(), Material::Unlit(kWhite, Material::Blend::Transparent)).Owner();
}

}  // namespace kv
