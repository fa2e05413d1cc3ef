#include "content/tracks/looks/barrier_looks.h"

#include "content/tracks/looks/scenery_batches.h"
#include "engine/base/containers.h"
#include "engine/math/noise.h"

namespace kv {
namespace {

constexpr float kPanelLength = 3.0f;
constexpr int kRockTaper = 7;  ///< Points over which a rock face rises from the ground at each end.
constexpr float kRockHeight = 13.0f;
constexpr float kGrassyLedges = 0.86f;
constexpr Color kPale = Color::Hex(0xF0EEE8);

/// A length of barrier. As seen from the road, `a` is its left end.
struct Panel {
    Vec3 a;
    Vec3 b;
    Vec3 outA;  ///< Level, away from the road.
    Vec3 outB;
    int index = 0;

    // Each end is carried out along its own direction, so road panels that share a point on a bend
    // also share their edges there.
    Vec3 AtA(Vec2 profile) const { return a + outA * profile.x + kUp * profile.y; }
    Vec3 AtB(Vec2 profile) const { return b + outB * profile.x + kUp * profile.y; }
};

/// Stretches (outwards, up) points along a panel. A profile that rises faces the road.
void Sweep(MeshBuilder& kit, const Panel& panel, Color color, std::initializer_list<Vec2> profile) {
    kit.Tint(color);
    for (const Vec2* from = profile.begin(); from + 1 != profile.end(); ++from) {
        kit.Quad(panel.AtA(from[0]), panel.AtA(from[1]), panel.AtB(from[1]), panel.AtB(from[0]));
    }
}

// Stands at the panel's left end only, so that a run of panels has one post at each joint. It
// starts 0.3 m below the ground line and has no underside.
void AddPost(MeshBuilder& kit, const Panel& panel, Color color, float width, float height) {
    const Vec3 along = Normalized(panel.b - panel.a) * (width / 2.0f);
    const Vec3 ring[] = {-along, along, along + panel.outA * width, -along + panel.outA * width};
    const Vec3 foot = panel.AtA({0.08f, -0.3f});
    const Vec3 head = panel.AtA({0.08f, height});
    kit.Tint(color).Quad(head + ring[0], head + ring[3], head + ring[2], head + ring[1]);
    // The corners go in the order that Sweep uses, so the first side faces the road and the others
    // face away from the post's middle.
    for (int i = 0; i < 4; ++i)
        kit.Quad(foot + ring[i], head + ring[i], head + ring[(i + 1) % 4], foot + ring[(i + 1) % 4]);
}

void AddRail(MeshBuilder& kit, const Panel& panel, const PaletteData& palette, bool close) {
    constexpr Color kSteel = Color::Hex(0xD3D9E0);
    if (!close) return Sweep(kit, panel, kSteel, {{0.0f, 0.45f}, {0.08f, 0.85f}, {0.1f, 0.45f}});
    Sweep(kit, panel, kSteel, {{0.08f, 0.42f}, {0.0f, 0.62f}, {0.08f, 0.86f}, {0.1f, 0.42f}});
    // Panels 0, 4, 8 and so on get a tall accent post, the others a lower grey one.
    const bool marker = panel.index % 4 == 0;
    AddPost(kit, panel, marker ? palette.accent : Color::Hex(0x7D848E), 0.15f, marker ? 1.2f : 0.8f);
}

void AddTimber(MeshBuilder& kit, const Panel& panel, bool close) {
    // Depends on the index alone, so both forms of a panel have the same wood.
    const Color wood = Color::Hex(0xA9794A).Scaled(0.85f + 0.3f * Noise::Cell(panel.index, 1));
    Sweep(kit, panel, wood, {{0.06f, 0.72f}, {0.0f, 0.96f}, {0.14f, 0.92f}, {0.06f, 0.72f}});
    if (!close) return;
    Sweep(kit, panel, wood.Scaled(0.9f), {{0.0f, 0.28f}, {0.06f, 0.5f}, {0.12f, 0.28f}});
    AddPost(kit, panel, Color::Hex(0x6B4A2E), 0.24f, 1.15f);
}

void AddStone(MeshBuilder& kit, const Panel& panel, const PaletteData& palette, bool close) {
    const Color stone = palette.rock.Scaled(0.88f + 0.2f * Noise::Cell(panel.index, 2));
    Sweep(kit, panel, stone, {{0.0f, -0.1f}, {0.04f, 0.8f}, {0.5f, 0.8f}, {0.55f, -0.6f}});
    if (close && panel.index % 3 == 0) AddPost(kit, panel, kPale, 0.55f, 1.12f);
}

void AddConcrete(MeshBuilder& kit, const Panel& panel, const PaletteData& palette) {
    // The colour changes every two panels: 0 and 1 take the accent, 2 and 3 are pale.
    Sweep(kit, panel, panel.index % 4 < 2 ? palette.accent : kPale,
          {{0.0f, 0.0f}, {0.2f, 0.95f}, {0.42f, 0.95f}, {0.62f, -0.2f}});
}

void AddTyres(MeshBuilder& kit, const Panel& panel, const PaletteData& palette, bool close) {
    constexpr Color kRubber = Color::Hex(0x2B2C31);
    const Color band = panel.index % 2 == 0 ? palette.centreLine : kPale;
    if (!close) return Sweep(kit, panel, kRubber, {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.8f, 0.0f}});
    Sweep(kit, panel, kRubber, {{0.1f, 0.0f}, {0.0f, 0.35f}});
    Sweep(kit, panel, band, {{0.0f, 0.35f}, {0.0f, 0.7f}});
    Sweep(kit, panel, kRubber, {{0.0f, 0.7f}, {0.12f, 1.05f}, {0.8f, 1.05f}, {0.9f, -0.2f}});
}

void AddPanel(SceneryBatches& batches, BarrierKind kind, const Panel& panel, const PaletteData& palette) {
    std::array<MeshBuilder, 2> kits;
    for (const bool close : {true, false}) {
        MeshBuilder& kit = kits[close ? 0 : 1];
        switch (kind) {
            case BarrierKind::Rail: AddRail(kit, panel, palette, close); break;
            case BarrierKind::Timber: AddTimber(kit, panel, close); break;
            case BarrierKind::Rock:  // Its foot is a low wall, which also fills in where the face tapers.
            case BarrierKind::Stone: AddStone(kit, panel, palette, close && kind == BarrierKind::Stone); break;
            case BarrierKind::Concrete: AddConcrete(kit, panel, palette); break;
            case BarrierKind::Tyres: AddTyres(kit, panel, palette, close); break;
        }
    }
    // The stand-in is also the far form of the close panel, where that stands beside the road farther along.
    batches.Add(kits[0].Data(), Sight::Close, Mat4(1.0f), kWhite, &kits[1].Data());
    batches.Add(kits[1].Data(), Sight::Stand);
}

void AddStraightWall(SceneryBatches& batches, BarrierKind kind, Vec3 from, Vec3 to, const PaletteData& palette) {
    // Points away from the side that the wall faces, from which `from` is on the left; swapping
    // the ends turns the wall round. The ends must not coincide, or there is no direction to take.
    const Vec3 out = Normalized(glm::cross(to - from, kUp));
    // Rounded up, so no panel is longer than 3 m: a 10 m wall has 4 of 2.5 m.
    const int count = CeilToInt(glm::distance(from, to) / kPanelLength);
    const Vec3 step = (to - from) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const Vec3 start = from + step * static_cast<float>(i);
        AddPanel(batches, kind, {start, start + step, out, out, i}, palette);
    }
}

using RockSection = std::array<Vec3, 6>;

/// A jagged line from the foot of a rock face, over its top and down into the land behind.
RockSection RockSectionAt(const TrackPlan& plan, int index, float side) {
    constexpr Vec2 kProfile[] = {{0.5f, 0.0f}, {1.1f, 0.3f},   {2.3f, 0.66f},
                                 {4.0f, 1.0f}, {13.0f, 1.15f}, {24.0f, -0.3f}};
    const auto rocky = [&](int i) {
        return HasIndex(plan.roadsides, i) && plan.roadsides[i].Barrier(side) == BarrierKind::Rock;
    };
    // Counts how far the rock reaches both ways from this point, up to 7 panels. With rock on
    // panels 10 to 29, point 10 gets 0, since panel 9 is not rock, and point 12 gets 2. Nothing
    // beyond the route's ends counts as rock, so a face tapers there too.
    int fromEnd = 0;
    while (fromEnd < kRockTaper && rocky(index + fromEnd) && rocky(index - fromEnd - 1)) ++fromEnd;

    const RoutePoint& point = plan.route.points[index];
    // A Perlin value of 0.5 gives a swell of 1 and a height of 13 m before the taper. The side
    // goes in so that the two sides of the road differ.
    const float swell = 0.35f + 1.3f * Noise::Perlin({point.distance / 37.0f, side * 0.5f});
    const float height = kRockHeight * swell * SmoothRamp(0.0f, kRockTaper, static_cast<float>(fromEnd));
    RockSection section;
    for (int row = 0; row < Count(section); ++row) {
        // The foot is left unjittered, so it keeps 0.5 m outside the barrier's line.
        const float rough = row == 0 ? 0.0f : 1.0f;
        const Vec3 jitter(Noise::Cell(index, row, 1), Noise::Cell(index, row, 2) - 0.5f,
                          Noise::Cell(index, row, 3) - 0.5f);
        const float across = point.Corridor() + kProfile[row].x + jitter.x * 2.7f * rough;
        // At zero height all the rows lie 0.4 m below the road's level, which sinks the tapered
        // end.
        const float up = height * (kProfile[row].y + jitter.y * 0.2f * rough) - 0.4f;
        section[row] = point.Beside(side * across, up) + point.forward * (jitter.z * 2.6f * rough);
    }
    return section;
}

void AddRockFace(SceneryBatches& batches, const TrackPlan& plan, int from, int to, float side) {
    const PaletteData& palette = plan.palette;
    // The ends swap with the side so that `a` is on the left from the road, which keeps the
    // triangles facing it. The next face along works out the shared section again and gets the
    // same points, so the two meet without a gap.
    const RockSection a = RockSectionAt(plan, side < 0.0f ? from : to, side);
    const RockSection b = RockSectionAt(plan, side < 0.0f ? to : from, side);
    MeshBuilder kit;
    for (int row = 0; row + 1 < Count(a); ++row) {
        const auto shade = [&](int half) {
            const float grain = Noise::Cell(from, row, 4 + half);
            const bool grassy = row >= 3 || (row == 2 && grain > kGrassyLedges);
            if (grassy) return Lerp(palette.ground, palette.patches, grain * 0.5f);
            return (row == 1 ? palette.strata : palette.rock).Scaled(0.84f + 0.3f * grain);
        };
        kit.Tint(shade(0)).Triangle(a[row], a[row + 1], b[row + 1]);
        kit.Tint(shade(1)).Triangle(a[row], b[row + 1], b[row]);
    }
    batches.Add(kit.Data(), Sight::Building);
}

void AddRoadSide(const TrackPlan& plan, const MapArea& focus, float side, SceneryBatches& batches) {
    const std::vector<RoutePoint>& points = plan.route.points;
    const int last = Count(points) - 1;
    for (int i = 0; i < last; ++i) {
        if (!focus.Contains(OnMap(points[i].position))) continue;
        const RoutePoint& a = points[side < 0.0f ? i : i + 1];
        const RoutePoint& b = points[side < 0.0f ? i + 1 : i];
        const Panel panel{a.Beside(side * a.Corridor()), b.Beside(side * b.Corridor()), a.right * side, b.right * side,
                          i};
        AddPanel(batches, plan.roadsides[i].Barrier(side), panel, plan.palette);

        // A face spans two panels and starts at an even one. The last may be cut short: if 9 is
        // the last point, the face from 8 ends there.
        const int next = std::min(i + 2, last);
        const bool rocky = plan.roadsides[i].Barrier(side) == BarrierKind::Rock;
        if (rocky && i % 2 == 0) AddRockFace(batches, plan, i, next, side);
    }
}

}  // namespace

void AddBarrierLooks(const TrackPlan& plan, const MapArea& focus, SceneryBatches& batches) {
    const PaletteData& palette = plan.palette;
    if (plan.IsConeCourse()) {
        const std::array<Vec3, 4> corners = plan.Yard().Corners();
        // Each corner is joined to the next and the fourth to the first, which closes the yard.
        // The way round that the corners go decides which side the walls face.
        for (int i = 0; i < 4; ++i) {
            AddStraightWall(batches, BarrierKind::Concrete, corners[i], corners[(i + 1) % 4], palette);
        }
        return;
    }
    for (const float side : kBothSides) AddRoadSide(plan, focus, side, batches);
    if (plan.route.loop) return;
    // The sides are opposite so that both walls face the route: the first runs from right to left,
    // the last from left to right.
    for (const auto& [end, side] : {std::pair(plan.route.points.front(), 1.0f), {plan.route.points.back(), -1.0f}}) {
        const float across = side * end.Corridor();
        AddStraightWall(batches, BarrierKind::Concrete, end.Beside(across), end.Beside(-across), palette);
    }
}

}  // namespace kv
