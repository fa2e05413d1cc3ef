/*
 * Builds the harbour scenery from blocks, tapers, beams and rows of panes, and lists the builders
 * in the table behind PortProps. The stacked containers and the loose cargo are the roadside
 * kinds, and the only ones that look at `simple`. Colours come from the variant or from the
 * generator, and each draw moves the generator on, so adding or reordering draws changes what
 * follows in that variant. The ship and the tug share one hull shape.
 */
#include <array>

#include "content/tracks/props/prop_kit.h"

// The harbour: cargo, cranes, ships and the town behind them.

namespace kv {
namespace {

constexpr Vec3 kContainerSize{2.5f, 2.6f, 12.0f};
constexpr std::uint32_t kPale = 0xF2F0EA;
constexpr std::uint32_t kGlass = 0x27364D;

Color ContainerColor(PropKit& kit) {
    return kit.AnyOf({0xD8432E, 0x1F6FC4, 0xF0A522, 0x2C9A68, 0xE3E0D8, 0x18A0B0, 0xE8702A, 0x8C3A4A});
}

/// Ribs along both sides, and doors at both ends.
void AddContainerTrim(PropKit& kit, Vec3 base, Color color, bool left, bool right) {
    kit.Push().Translate(base);
    kit.Paint(color.Scaled(0.78f)).Windows(1.3f, {kContainerSize.x, kContainerSize.z}, 2, {1.0f, 2.2f});
    for (const float side : {-1.0f, 1.0f}) {
        if (!(side < 0.0f ? left : right)) continue;
        kit.Push().Rotate(Euler(0.0f, side * 90.0f, 0.0f));
        // The panes are placed 0.03 inside the wall and Pane lifts them by 0.06, so the ribs stand
        // 0.03 proud. There are six, from -4.8 to 4.8; the limit of 5.5 leaves room for rounding
        // in the sum.
        for (float x = -4.8f; x < 5.5f; x += 1.92f) kit.Pane({x, 1.3f, kContainerSize.x / 2.0f - 0.03f}, {0.7f, 2.2f});
        kit.Pop();
    }
    kit.Pop();
}

void Containers(PropKit& kit) {
    // Columns 0 and 4 stay at 0, so the outer stacks find an empty neighbour without a bounds
    // check. All the heights must be set before any trim is drawn, because a column also looks at
    // the one to its right.
    std::array<int, 5> heights{};
    // Range leaves out its upper bound, as AnyOf relies on, so this is 1 or 2 plus 0 to 2: stacks
    // of one to four.
    for (int column = 1; column <= 3; ++column) heights[column] = kit.random.Range(1, 3) + kit.variant % 3;
    for (int column = 1; column <= 3; ++column) {
        for (int level = 0; level < heights[column]; ++level) {
            const Color color = ContainerColor(kit);
            const Vec3 base(2.75f * static_cast<float>(column - 2), kContainerSize.y * static_cast<float>(level), 0.0f);
            kit.Paint(color).Block(base, kContainerSize);
            // Ribs are drawn just where no neighbour hides them: beside a column of 2, levels 0
            // and 1 go without and level 2 gets them. The colour is drawn before the test, so both
            // forms match.
            if (!kit.simple)
                AddContainerTrim(kit, base, color, level >= heights[column - 1], level >= heights[column + 1]);
        }
    }
}

void Cargo(PropKit& kit) {
    // The simple form is an empty mesh, and so is the distant one.
    if (kit.simple) return;
    if (kit.variant % 2 == 0) {
        kit.Paint(0xC49A5E).Block({}, {1.8f, 1.5f, 1.8f}).Block({1.9f, 0.0f, 0.3f}, {1.4f, 1.1f, 1.4f});
        kit.Paint(0xA87E48).Block({0.3f, 1.5f, 0.0f}, {1.2f, 1.0f, 1.2f});
        return;
    }
    kit.Paint(ContainerColor(kit));
    for (const Vec3& drum : {Vec3(0.0f), {0.9f, 0.0f, 0.1f}, {0.4f, 0.0f, 0.9f}}) {
        kit.Taper(drum, 0.42f, 0.42f, 1.2f, 6).Taper(drum + kUp * 1.2f, 0.42f, 0.0f, 0.02f, 6);
    }
}

void Warehouse(PropKit& kit) {
    const Color walls = kit.OfVariant({0xB85A40, 0x6F8FA8, 0xD9D2C0});
    const Vec3 size(30.0f, 11.0f, 46.0f);
    kit.Paint(walls)
        .Block(-kUp, size + kUp)
        .Roof(kUp * size.y, {size.x, 4.5f, size.z}, walls, Color::Hex(0x6C727E), 0.8f);
    kit.Paint(0xFFE2A0).WindowsAround(8.8f, {size.x, size.z}, 4.2f, {2.8f, 1.4f});
    kit.Paint(kit.OfVariant({0x2F4858, 0xF2C230, 0x1F6FC4})).WindowsAround(3.0f, {size.x, size.z}, 11.0f, {6.0f, 6.0f});
}

void Tank(PropKit& kit) {
    kit.Paint(kPale).Taper(-kUp, 11.0f, 11.0f, 10.0f, 14).Taper(kUp * 11.0f, 11.0f, 11.0f, 2.0f, 14);
    // The bands meet without overlap: pale to 9, accent to 11, pale to 13, then a cone to 15.2.
    kit.Taper(kUp * 13.0f, 11.0f, 0.0f, 2.2f, 14).Paint(kit.palette.accent).Taper(kUp * 9.0f, 11.0f, 11.0f, 2.0f, 14);
}

void TowerBlock(PropKit& kit) {
    const Vec3 size(kit.random.Range(22.0f, 34.0f), kit.random.Range(28.0f, 85.0f), kit.random.Range(22.0f, 34.0f));
    kit.Paint(kit.OfVariant({0x8E9BB5, 0xC9B7A8, 0x6F7F9E, 0xD8D0C8})).Block(kUp * -4.0f, size + kUp * 4.0f);
    kit.Block(kUp * size.y, {size.x * 0.4f, 4.0f, size.z * 0.4f});
    for (float y = 9.0f; y < size.y - 4.0f; y += 9.0f) {
        kit.Paint(kit.random.Chance(0.3f) ? 0xFFD98C : 0x44536F);
        // The spacing of 100 is wider than any of these walls, so each gets a single pane. The
        // plan is 0.8 larger than the block, which sets the panes 0.4 further out.
        kit.WindowsAround(y, {size.x + 0.8f, size.z + 0.8f}, 100.0f, {19.0f, 3.6f});
    }
}

/// A gantry crane whose boom reaches out over +z.
void Crane(PropKit& kit) {
    const Color steel = kit.OfVariant({0xE8482C, 0xF2B428, 0x2A7CC8});
    // Only the +x half is written out. Parts that cross the middle stay outside the lambda, or
    // they would be drawn twice.
    kit.Paint(steel).MirroredX([&] {
        for (const float z : {-8.0f, 8.0f}) kit.Block({8.0f, 0.0f, z}, {1.5f, 34.0f, 1.5f});
        for (const float y : {3.0f, 17.0f, 33.0f}) kit.Box({8.0f, y, 0.0f}, {1.2f, 1.4f, 16.0f});
        kit.Beam({8.0f, 17.0f, -8.0f}, {8.0f, 33.0f, 8.0f}, Vec2(0.8f));
        kit.Beam({8.0f, 34.0f, 8.0f}, {0.0f, 54.0f, 5.0f}, Vec2(1.0f));
        kit.Beam({8.0f, 34.0f, -8.0f}, {0.0f, 54.0f, 5.0f}, Vec2(0.7f));
        kit.Box({2.2f, 35.0f, 16.0f}, {1.2f, 2.2f, 80.0f});
    });
    for (const float z : {-8.0f, 8.0f})
        kit.Box({0.0f, 33.0f, z}, {16.0f, 1.6f, 1.4f}).Box({0.0f, 17.0f, z}, {16.0f, 1.2f, 1.0f});
    kit.Paint(kPale).Block({0.0f, 36.0f, -14.0f}, {8.0f, 5.0f, 13.0f}).Box({0.0f, 32.4f, 22.0f}, {3.4f, 3.0f, 4.0f});
    for (const float z : {-23.0f, 30.0f, 52.0f}) kit.Beam({0.0f, 54.0f, 5.0f}, {0.0f, 36.0f, z}, Vec2(0.35f));
    const float hoist = kit.random.Range(20.0f, 27.0f);
    for (const float x : {-4.0f, 4.0f})
        kit.Paint(kGlass).Beam({x / 2.0f, 34.0f, 30.0f}, {x, hoist, 30.0f}, Vec2(0.18f));
    kit.Paint(ContainerColor(kit)).Box({0.0f, hoist - 1.3f, 30.0f}, {12.0f, 2.6f, 2.5f});
}

/// Pointed towards +z, from under the water up to a level deck.
void AddHull(PropKit& kit, Vec3 size, Color color) {
    // Seven points around the hull at one height. Only the bow's z grows with the flare, so the
    // bow leans forward while the stern stays upright. Every ring must keep this order, as the
    // quads join equal indices.
    const auto ring = [size](float y, float flare) {
        const float x = size.x / 2.0f * flare;
        const float z = size.z / 2.0f;
        return std::vector<Vec3>{{-x * 0.8f, y, -z},   {x * 0.8f, y, -z},  {x, y, -z * 0.8f}, {x, y, z * 0.62f},
                                 {0.0f, y, z * flare}, {-x, y, z * 0.62f}, {-x, y, -z * 0.8f}};
    };
    const std::vector<Vec3> rings[] = {ring(-1.0f, 0.88f), ring(size.y * 0.25f, 0.92f), ring(size.y, 1.0f)};
    const std::size_t count = rings[0].size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        kit.Paint(0xB8362A).Quad(rings[0][i], rings[1][i], rings[1][next], rings[0][next]);
        kit.Paint(color).Quad(rings[1][i], rings[2][i], rings[2][next], rings[1][next]);
        kit.Paint(0x6F7A78).Triangle(rings[2][i], kUp * size.y, rings[2][next]);
    }
}

void Ship(PropKit& kit) {
    constexpr float kDeck = 12.0f;
    AddHull(kit, {30.0f, kDeck, 190.0f}, kit.OfVariant({0x1E3A66, 0x1F6658, 0x2A2D36}));
    // Nine rows, the last at z 56. It ends at 62.2, where the narrowing deck still reaches 13.6 to
    // each side against the stacks' 13.3; another row would overhang the bow.
    for (float z = -52.0f; z < 60.0f; z += 13.5f) {
        for (const float x : {-9.0f, 0.0f, 9.0f}) {
            for (int level = kit.random.Range(1, 5); level-- > 0;) {
                kit.Paint(ContainerColor(kit))
                    .Block({x, kDeck + 2.7f * static_cast<float>(level), z}, {8.6f, 2.7f, 12.4f});
            }
        }
    }
    // From here on the origin is on the deck near the stern, since WindowsAround needs its block
    // to stand on the origin. Nothing pops it, so any cargo added after this would move as well.
    kit.Translate({0.0f, kDeck, -70.0f});
    kit.Paint(kPale).Block({}, {24.0f, 18.0f, 13.0f}).Box(kUp * 19.5f, {31.0f, 3.4f, 10.0f});
    kit.Paint(kGlass).WindowsAround(19.9f, {31.0f, 10.0f}, 2.4f, {1.9f, 1.4f});
    for (const float y : {7.0f, 11.0f, 15.0f}) kit.WindowsAround(y, {24.0f, 13.0f}, 4.0f, {1.6f, 1.2f});
    kit.Paint(0xF2B428)
        .Block({0.0f, 0.0f, -12.0f}, {6.0f, 24.0f, 6.0f})
        .Paint(kGlass)
        .Block({0.0f, 24.0f, -12.0f}, {6.2f, 2.0f, 6.2f});
}

void Tug(PropKit& kit) {
    AddHull(kit, {9.0f, 2.8f, 26.0f}, Color::Hex(0x2A2D36));
    kit.Paint(kPale).Block(kUp * 2.8f, {5.5f, 3.0f, 10.0f}).Block(kUp * 5.8f, {4.0f, 2.6f, 4.5f});
    kit.Paint(kGlass).WindowsAround(7.4f, {4.0f, 4.5f}, 1.3f, {1.0f, 1.0f});
    kit.Paint(kit.palette.accent).Block({0.0f, 5.8f, -3.8f}, {1.6f, 4.2f, 1.8f});
}

// Twelve variants give the containers each height offset four times, and the cargo's six split
// evenly into crates and drums.
constexpr PropKind kKinds[] = {
    {"containers", Containers, PropSize::Roadside, 6.5f, 12},  {"cargo", Cargo, PropSize::Roadside, 2.0f, 6},
    {"warehouse", Warehouse, PropSize::Building, 28.0f, 3},    {"tank", Tank, PropSize::Building, 12.0f},
    {"tower_block", TowerBlock, PropSize::Landmark, 20.0f, 8}, {"crane", Crane, PropSize::Landmark, 15.0f, 3},
    {"ship", Ship, PropSize::Landmark, 15.0f, 3, true},        {"tug", Tug, PropSize::Landmark, 10.0f, 1, true},
};

}  // namespace

std::span<const PropKind> PortProps() {
    return kKinds;
}

}  // namespace kv
