/*
 * Builds natural scenery out of kit shapes, one function per kind, and lists the functions in the
 * table that NatureProps hands out. A builder takes its differences from the kit: the variant
 * picks colours, the generator picks sizes, and `simple` chooses a cheaper shape. The generator is
 * seeded by the variant, so the forms of one variant agree only in numbers drawn before they part
 * ways. The roadside builders test `simple`; the plants and landmarks have one form.
 */
#include <array>

#include "content/tracks/props/prop_kit.h"

// Trees, plants and rocks.

namespace kv {
namespace {

constexpr std::uint32_t kBark = 0x6A4A32;
constexpr Color kSnow = Color::Hex(0xF4F8FF);

/// A round shape of a simple form: its sides, and how much wider than asked it is drawn.
struct Round {
    int sides;
    float widen = 1.0f;
};

/// The distant form has three sides, widened to keep the mean width that it has with `sides`, and so its share of
/// the picture: a polygon's mean width goes with its perimeter.
Round RoundOf(const PropKit& kit, int sides) {
    constexpr int kDistantSides = 3;
    if (!kit.distant || sides <= kDistantSides) return {sides};
    const auto perimeter = [](int count) {
        return static_cast<float>(count) * std::sin(kPi / static_cast<float>(count));
    };
    // With 5 sides the ratio is 2.94 / 2.60, so the triangle is drawn 1.13 times as wide; with 4
    // sides, 1.09 times.
    return {kDistantSides, perimeter(sides) / perimeter(kDistantSides)};
}

void Pine(PropKit& kit) {
    const Color needles = kit.OfVariant({0x2A7040, 0x1F6340, 0x3A8044, 0x2C7551});
    // Drawn before the test, so that both forms of a variant share one height.
    const float height = kit.random.Range(10.0f, 13.0f);
    if (kit.simple) {
        const Round round = RoundOf(kit, 5);
        // One cone stands for the four tiers, and a tint of 0.3 towards snow stands for their
        // caps.
        kit.Paint(Lerp(needles, kSnow, kit.palette.snowy ? 0.3f : 0.0f))
            .Taper(kUp * 0.6f, 3.0f * round.widen, 0.0f, height - 0.6f, round.sides);
        return;
    }
    kit.Paint(kBark).Taper(-kUp, 0.36f, 0.26f, 3.2f, 4);
    for (int tier = 0; tier < 4; ++tier) {
        const float t = static_cast<float>(tier) / 4.0f;
        // There is no Push here, so the turns add up: the tiers stand at 25, 50, 75 and 100
        // degrees, and their corners do not line up.
        kit.Paint(needles.Scaled(0.92f + 0.3f * t)).Rotate(Euler(0.0f, 25.0f, 0.0f));
        const Vec3 base = kUp * (1.6f + t * height * 0.8f);
        const float radius = 3.0f * (1.0f - t * 0.78f);
        const float rise = height * (0.42f - 0.17f * t);
        kit.Taper(base, radius, 0.0f, rise, 6);
        // The cap starts a quarter of the way up the tier and has the same slope, so it lies 0.05
        // of the radius outside the needles all the way: at its foot 0.8 against 0.75. A cap much
        // narrower would sink into the green.
        if (kit.palette.snowy) kit.Paint(kSnow).Taper(base + kUp * (rise * 0.25f), radius * 0.8f, 0.0f, rise * 0.8f, 6);
    }
}

void Maple(PropKit& kit) {
    const Color leaves = kit.OfVariant({0xE8741E, 0xD5402A, 0xF2A826, 0xE05A20, 0xB83224, 0xEDBD34, 0x9AA636});
    if (kit.simple) {
        const Round round = RoundOf(kit, 5);
        kit.Paint(leaves).Gem(kUp * 5.4f, 4.3f * round.widen, 3.9f, 4.8f, round.sides);
        return;
    }
    kit.Paint(kBark).Taper(-kUp, 0.48f, 0.24f, 6.0f, 4);
    kit.Paint(leaves).Blob(kUp * 6.7f, {3.3f, 2.9f, 3.3f}, 0.2f, kit.random.Next());
    kit.Paint(leaves.Scaled(0.9f)).Blob({1.9f, 4.7f, 0.8f}, {2.3f, 1.8f, 2.3f}, 0.2f, kit.random.Next());
    kit.Paint(leaves.Scaled(0.95f)).Gem({-1.9f, 4.9f, -0.9f}, 2.2f, 1.7f, 1.4f, 5);
}

void Birch(PropKit& kit) {
    const Color leaves = kit.OfVariant({0xF5CB3A, 0xE8D04E, 0xF2B430});
    if (kit.simple) {
        const Round round = RoundOf(kit, 4);
        kit.Paint(leaves).Gem(kUp * 6.5f, 2.3f * round.widen, 4.2f, 4.5f, round.sides);
        return;
    }
    // The lean is not popped, so trunk and crown tilt together.
    kit.Rotate(Euler(0.0f, 0.0f, kit.random.Range(-5.0f, 5.0f)));
    kit.Paint(0xF2EEE2).Taper(-kUp, 0.24f, 0.13f, 7.0f, 4);
    kit.Paint(leaves).Blob(kUp * 7.4f, {2.0f, 3.4f, 2.0f}, 0.22f, kit.random.Next());
}

void Cypress(PropKit& kit) {
    kit.Paint(kit.OfVariant({0x2D6238, 0x376E3A}));
    if (kit.simple) {
        const Round round = RoundOf(kit, 4);
        kit.Taper({}, 1.5f * round.widen, 0.0f, 10.5f, round.sides);
        return;
    }
    // Each section starts at the height and radius where the last one ended, so the open ends
    // leave no gap. The tip comes to 10.5, as in the simple form.
    kit.Taper(kUp * -0.5f, 0.5f, 1.25f, 3.0f, 6).Taper(kUp * 2.5f, 1.25f, 0.9f, 4.0f, 6);
    kit.Taper(kUp * 6.5f, 0.9f, 0.0f, 4.0f, 6);
}

void StonePine(PropKit& kit) {
    const Color needles = kit.OfVariant({0x4A8438, 0x3F7A3C, 0x5C9040});
    if (kit.simple) {
        const Round round = RoundOf(kit, 5);
        kit.Paint(kBark).Taper(-kUp, 0.6f, 0.0f, 9.0f, 3);
        kit.Paint(needles).Gem(kUp * 7.4f, 4.6f * round.widen, 2.2f, 1.0f, round.sides);
        return;
    }
    kit.Paint(0x7D5638).Tube(-kUp, {0.6f, 7.0f, 0.0f}, 0.42f, 0.22f, 4, Normals::Flat);
    kit.Paint(needles).Blob({0.6f, 7.9f, 0.0f}, {4.2f, 1.7f, 4.2f}, 0.16f, kit.random.Next());
    kit.Paint(needles.Scaled(0.88f)).Gem({-2.0f, 6.4f, 1.0f}, 2.6f, 1.2f, 0.6f, 5);
}

void Palm(PropKit& kit) {
    const Vec3 crown(kit.random.Range(-0.9f, 0.9f), kit.random.Range(6.5f, 8.5f), 0.6f);
    kit.Paint(0xA48058).Tube(-kUp, crown, 0.32f, 0.18f, kit.simple ? 3 : 5, Normals::Flat);
    if (kit.simple) {
        const Round round = RoundOf(kit, 4);
        kit.Paint(0x3F9A44).Gem(crown - kUp * 0.4f, 2.8f * round.widen, 1.2f, 0.1f, round.sides);
        return;
    }
    for (int i = 0; i < 8; ++i) {
        // Eight fronds, an eighth of a turn apart. Each is two leaves joined along an edge, rising
        // to 0.5 and then drooping to -0.7 at the tip.
        kit.Push().Translate(crown).Rotate(Euler(i % 2 == 0 ? -18.0f : 12.0f, 45.0f * static_cast<float>(i), 0.0f));
        kit.Paint(i % 2 == 0 ? 0x52B04A : 0x358C40).Leaf({}, {-0.6f, 0.5f, 1.8f}, {0.6f, 0.5f, 1.8f});
        kit.Leaf({-0.6f, 0.5f, 1.8f}, {0.0f, -0.7f, 3.8f}, {0.6f, 0.5f, 1.8f}).Pop();
    }
}

void Cactus(PropKit& kit) {
    const float height = kit.random.Range(3.6f, 5.2f);
    const int sides = kit.simple ? 3 : 5;
    kit.Paint(0x4F8F4C).Taper(-kUp, 0.38f, 0.36f, height + 1.0f, sides).Taper(kUp * height, 0.36f, 0.0f, 0.3f, sides);
    for (const float side : {-1.0f, 1.0f}) {
        // The elbow is drawn in both forms, ahead of the test, so the arms sit at the same
        // heights; only the link to the trunk is left out of the simple form.
        const Vec3 elbow(side * 0.95f, height * kit.random.Range(0.35f, 0.6f), 0.0f);
        if (!kit.simple) kit.Tube(kUp * (elbow.y - 0.25f), elbow + kUp * 0.1f, 0.24f, 0.24f, 4, Normals::Flat);
        kit.Taper(elbow, 0.26f, kit.simple ? 0.0f : 0.12f, 1.6f, sides);
    }
}

void Bush(PropKit& kit) {
    const Color leaves = Lerp(kit.palette.farGround, kit.palette.ground, kit.random.Range(0.0f, 0.5f));
    kit.Paint(leaves).Blob(kUp * 0.45f, {1.3f, 0.95f, 1.2f}, 0.25f, kit.random.Next());
}

void Scrub(PropKit& kit) {
    kit.Paint(kit.OfVariant({0x9A9A52, 0xB59A58, 0x7F8F55})).Gem(kUp * 0.3f, 0.75f, 0.5f, 0.5f, 4);
}

/// Blades that fan out from the origin.
void AddTuft(PropKit& kit, int blades, float height, float spread, float width) {
    for (int i = 0; i < blades; ++i) {
        kit.Push().Rotate(Euler(0.0f, 360.0f * static_cast<float>(i) / static_cast<float>(blades), 0.0f));
        kit.Leaf({-width, -0.2f, 0.0f}, {0.0f, height * kit.random.Range(0.7f, 1.1f), spread}, {width, -0.2f, 0.0f})
            .Pop();
    }
}

void Flowers(PropKit& kit) {
    AddTuft(kit.Paint(kit.palette.patches.Scaled(1.1f)), 3, 0.9f, 0.45f, 0.22f);
    kit.Paint(kit.OfVariant({0xFFFFFF, 0xFFD93A, 0xB57BE8, 0xF2564A}));
    for (int i = 0; i < 3; ++i) {
        const Vec2 place = kit.random.InsideUnitCircle() * 0.9f;
        kit.Taper({place.x, kit.random.Range(0.4f, 0.75f), place.y}, 0.17f, 0.0f, 0.17f, 3);
    }
}

void Fern(PropKit& kit) {
    AddTuft(kit.Paint(kit.OfVariant({0xD08A2C, 0xA8A83C, 0xC9582A, 0x7F9438})), 5, 1.2f, 0.95f, 0.3f);
}

void Boulder(PropKit& kit) {
    // The colour uses up a random number before the forms part, so both get the same one.
    kit.Paint(Lerp(kit.palette.rock, kit.palette.strata, kit.random.Value()));
    if (kit.simple) {
        const Round round = RoundOf(kit, 4);
        kit.Taper(kUp * -0.6f, 2.2f * round.widen, 0.0f, 2.4f, round.sides);
    } else {
        kit.Blob(kUp * 0.3f, {2.0f, 1.5f, 1.6f}, 0.3f, kit.random.Next());
    }
}

/// A weathered pillar in bands; `profile` is (radius, height).
void AddRockTower(PropKit& kit, const std::vector<Vec2>& profile, Color top) {
    constexpr int kSides = 8;
    // One factor a side, kept for all the levels, gives ridges and hollows that run from foot to
    // top; the smaller jitter in ringAt differs from corner to corner. A radius of 6 can come out
    // between about 4.0 and 8.0.
    std::array<float, kSides> bulge{};
    for (float& each : bulge) each = kit.random.Range(0.72f, 1.25f);
    const auto ringAt = [&](Vec2 level) {
        std::vector<Vec3> ring;
        for (int i = 0; i < kSides; ++i) {
            const float radius = level.x * bulge[i] * kit.random.Range(0.93f, 1.07f);
            ring.push_back(Euler(0.0f, -360.0f * static_cast<float>(i) / kSides, 0.0f) * Vec3(0.0f, level.y, radius));
        }
        return ring;
    };
    std::vector<Vec3> below = ringAt(profile.front());
    for (std::size_t level = 1; level < profile.size(); ++level) {
        const std::vector<Vec3> above = ringAt(profile[level]);
        kit.Paint(level % 2 == 0 ? kit.palette.rock : kit.palette.strata);
        for (int i = 0; i < kSides; ++i) {
            const int next = (i + 1) % kSides;
            kit.Triangle(below[i], above[i], above[next]).Triangle(below[i], above[next], below[next]);
        }
        // The ring is kept and not made again: ringAt draws new random numbers at each call, so a
        // second ring for the same level would leave cracks between the bands.
        below = above;
    }
    kit.Paint(top);
    for (int i = 0; i < kSides; ++i) kit.Triangle(below[i], kUp * (profile.back().y * 1.04f), below[(i + 1) % kSides]);
}

void SeaStack(PropKit& kit) {
    const float height = kit.random.Range(9.0f, 24.0f);
    kit.Paint(0xF4FCFF).Disc(kUp * 0.15f, 10.5f, 9);
    AddRockTower(kit, {{8.5f, -1.0f}, {6.5f, height * 0.2f}, {6.0f, height * 0.7f}, {4.2f, height}},
                 kit.palette.ground);
}

void Butte(PropKit& kit) {
    const float height = kit.random.Range(55.0f, 95.0f);
    const float radius = kit.random.Range(16.0f, 44.0f);
    // The first level is a wide skirt sunk 12 below the origin; above the second, the walls are
    // close to upright. The smallest radius of 16 still leaves 11 at the rim.
    AddRockTower(kit,
                 {{radius + 45.0f, -12.0f},
                  {radius + 5.0f, height * 0.36f},
                  {radius + 1.0f, height * 0.62f},
                  {radius + 1.5f, height * 0.7f},
                  {radius - 1.0f, height * 0.93f},
                  {radius - 5.0f, height}},
                 kit.palette.strata);
}

// Where a builder uses OfVariant, its number of variants here equals the length of its colour
// list, so each colour comes up once; a colour added there needs one more variant here. The other
// kinds differ by their random numbers alone.
constexpr PropKind kKinds[] = {
    {"pine", Pine, PropSize::Roadside, 1.9f, 4},
    {"maple", Maple, PropSize::Roadside, 1.3f, 7},
    {"birch", Birch, PropSize::Roadside, 0.8f, 3},
    {"cypress", Cypress, PropSize::Roadside, 1.2f, 2},
    {"stone_pine", StonePine, PropSize::Roadside, 2.0f, 3},
    {"palm", Palm, PropSize::Roadside, 0.6f, 4},
    {"cactus", Cactus, PropSize::Roadside, 1.0f, 3},
    {"boulder", Boulder, PropSize::Roadside, 2.0f, 4},
    {"bush", Bush, PropSize::Plant, 1.2f, 4},
    {"scrub", Scrub, PropSize::Plant, 0.7f, 3},
    {"flowers", Flowers, PropSize::Plant, 0.6f, 4},
    {"fern", Fern, PropSize::Plant, 0.8f, 4},
    {"sea_stack", SeaStack, PropSize::Landmark, 10.0f, 5, true},
    {"butte", Butte, PropSize::Landmark, 55.0f, 6},
};

}  // namespace

std::span<const PropKind> NatureProps() {
    return kKinds;
}

}  // namespace kv
