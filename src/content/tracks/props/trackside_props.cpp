/*
 * Each function builds one prop by painting and placing shapes in the PropKit it is given, and a
 * table ties the functions to names for `TracksideProps` to hand out. Where a function tests
 * `kit.simple`, it leaves out small parts or uses fewer sides. Colours come from the scene's
 * palette, from `kit.variant` or from `kit.random`, so the order of random calls is part of how a
 * prop looks. Posts start below height 0, so that they still meet ground that falls away a little.
 */
#include "content/tracks/props/lettering.h"
#include "content/tracks/props/prop_kit.h"

// What a race day and a public road bring with them.

namespace kv {
namespace {

constexpr std::uint32_t kSteel = 0x9AA2AD;
constexpr std::uint32_t kPale = 0xF6F5F0;
constexpr std::uint32_t kDark = 0x252831;

/// `standing` adds the legs.
void AddPerson(PropKit& kit, Vec3 base, bool standing) {
    // Everything above the legs is placed from the hips: the head sits at 1.6 for a standing
    // person and at 0.8 for a seated one.
    const float hips = standing ? 0.8f : 0.0f;
    if (standing) kit.Paint(0x30405C).Taper(base, 0.16f, 0.24f, hips, 4);
    kit.Paint(kit.AnyOf({0xE23B2E, 0xF2C230, 0x1F7AD8, 0xF6F5F0, 0x2FA860, 0xF07A22, 0x8A4FD0}));
    kit.Taper(base + kUp * hips, 0.26f, 0.33f, 0.55f, 4).Taper(base + kUp * (hips + 0.55f), 0.33f, 0.0f, 0.12f, 4);
    kit.Paint(kit.AnyOf({0xF0C29C, 0xC98F62, 0x8A5A3A})).Gem(base + kUp * (hips + 0.8f), 0.19f, 0.17f, 0.2f, 3);
}

void Spectators(PropKit& kit) {
    // The simple form adds nobody, which leaves its mesh without any shapes. Otherwise the six
    // start from x = -3.0 to 2.5, each then shifted at random.
    for (int i = 0; i < 6 && !kit.simple; ++i) {
        AddPerson(kit, {static_cast<float>(i) * 1.1f - 3.0f + kit.random.Value(), 0.0f, kit.random.Range(-1.0f, 0.8f)},
                  true);
    }
}

void Grandstand(PropKit& kit) {
    constexpr float kWidth = 24.0f;
    constexpr int kRows = 5;
    for (int row = 0; row < kRows; ++row) {
        // Each row is 0.75 higher and 1.4 farther back than the one before: row 0 sits at height 1
        // and z = 3, row 4 at height 4 and z = -2.6.
        const Vec3 seat(0.0f, 1.0f + 0.75f * static_cast<float>(row), 3.0f - 1.4f * static_cast<float>(row));
        // The block starts at -2 and is `seat.y + 2` tall, so its top is the height at which the
        // people of this row sit.
        kit.Paint(row % 2 == 0 ? 0xC9CCD2 : 0xAEB3BC).Block({0.0f, -2.0f, seat.z}, {kWidth, seat.y + 2.0f, 1.4f});
        // Gives 19 seats, the last at 10.6. The next would be at 11.8, well past the bound, so
        // rounding in the sum can't add one.
        for (float x = -11.0f; x < 11.5f; x += 1.2f) {
            if (kit.random.Chance(0.55f)) AddPerson(kit, seat + kRight * x, false);
        }
    }
    kit.Paint(kit.palette.accent).Pane({0.0f, 0.5f, 3.7f}, {kWidth, 1.0f});
    for (int bay = 0; bay < 6; ++bay) {
        // Six roof strips 4 wide, centred from -10 to 10, just fill the width of 24. The factor
        // 1.17 below moves the outer posts to 11.7, close to the ends.
        const float x = 4.0f * static_cast<float>(bay) - 10.0f;
        kit.Paint(bay % 2 == 0 ? kit.palette.accent : Color::Hex(kPale));
        kit.Beam({x, 7.2f, -3.8f}, {x, 8.2f, 4.2f}, {4.0f, 0.2f});
        kit.Paint(kSteel).Block({x * 1.17f, 0.0f, -3.3f}, {0.3f, 7.3f, 0.3f});
    }
}

void Tent(PropKit& kit) {
    kit.Paint(kit.variant == 0 ? kit.palette.accent : kit.OfVariant({0xF6F5F0, 0x1F7AD8, 0xF2C230}));
    kit.Taper(kUp * 2.7f, 3.2f, 0.0f, 1.5f, 4).Taper(kUp * 2.3f, 3.2f, 3.2f, 0.4f, 4);
    if (kit.simple) return;
    // A nearly flat cone, widening upwards, closes the roof from below in the roof's own colour;
    // only the legs that follow are pale.
    kit.Taper(kUp * 2.3f, 0.0f, 3.2f, 0.1f, 4).Paint(kPale);
    for (const Vec2& leg : {Vec2(-2.1f, -2.1f), {2.1f, -2.1f}, {2.1f, 2.1f}, {-2.1f, 2.1f}}) {
        // From -1 up to 2.4, so the tops end inside the roof's rim, which begins at 2.3.
        kit.Taper({leg.x, -1.0f, leg.y}, 0.07f, 0.07f, 3.4f, 3);
    }
    kit.Paint(0xC8382E).Block({-0.8f, 0.0f, -1.0f}, {1.6f, 1.0f, 0.7f});
    AddPerson(kit, {0.8f, 0.0f, 0.6f}, true);
}

/// A tall banner that shows its face along the road.
void Flag(PropKit& kit) {
    kit.Paint(kit.variant == 0 ? kit.palette.accent : Color::Hex(kPale));
    // The two leaves share the edge from the foot of the mast to (0.15, 5.0, -1.0), and the
    // sideways 0.15 keeps the cloth from lying flat.
    kit.Leaf({0.0f, 1.9f, 0.0f}, {0.0f, 5.6f, 0.0f}, {0.15f, 5.0f, -1.0f});
    kit.Leaf({0.0f, 1.9f, 0.0f}, {0.15f, 5.0f, -1.0f}, {0.1f, 2.3f, -0.9f});
    if (!kit.simple) kit.Paint(kDark).Taper(-kUp, 0.06f, 0.04f, 6.7f, 3);
}

void Billboard(PropKit& kit) {
    kit.Paint(kit.OfVariant({0x1B2A52, 0xD8322C, 0x0F8F86})).Box({0.0f, 4.2f, 0.0f}, {9.0f, 3.2f, 0.3f});
    kit.Paint(kSteel).Block({-3.0f, -2.0f, -0.3f}, {0.3f, 6.0f, 0.3f}).Block({3.0f, -2.0f, -0.3f}, {0.3f, 6.0f, 0.3f});
    kit.Paint(0xF2C230).Pane({0.0f, 3.1f, 0.15f}, {7.6f, 0.25f});
    // The board is 0.3 deep, so its face is at 0.15 and the letters stand 0.07 in front of it.
    // They come last, once the kit has been moved and turned for them.
    kit.Paint(kPale).Translate({0.0f, 4.5f, 0.22f}).Rotate(Euler(0.0f, 180.0f, 0.0f));
    AddLettering(kit, "KAVORUN", 1.1f);
}

void Pole(PropKit& kit) {
    kit.Paint(0x70543A).Taper(-kUp, 0.19f, 0.13f, 9.5f, kit.simple ? 3 : 5);
    if (kit.simple) return;
    kit.Box(kUp * 7.9f, {0.12f, 0.14f, 2.3f}).Box(kUp * 7.1f, {0.12f, 0.14f, 1.6f});
}

void StreetLamp(PropKit& kit) {
    kit.Paint(0x24404F).Taper(-kUp, 0.13f, 0.07f, 7.2f, kit.simple ? 3 : 5);
    if (kit.simple) return;
    kit.Beam(kUp * 6.1f, {0.0f, 6.5f, 1.5f}, Vec2(0.09f));
    // The shade's wide rim and the top of the glowing bowl meet at height 6.15, at the end of the
    // arm.
    kit.Taper({0.0f, 6.15f, 1.5f}, 0.42f, 0.0f, 0.35f, 5)
        .Paint(0xFFF3C4)
        .Taper({0.0f, 5.75f, 1.5f}, 0.0f, 0.34f, 0.4f, 5);
}

void Floodlight(PropKit& kit) {
    kit.Paint(kSteel).Taper(-kUp, 0.36f, 0.18f, 18.0f, kit.simple ? 3 : 5);
    kit.Paint(kDark).Box(kUp * 17.4f, {3.6f, 1.7f, 0.4f});
    if (kit.simple) return;
    // Two rows of four lamps, 0.4 above and below the middle of the head at 17.4.
    kit.Paint(0xFFF8DC).Windows(17.8f, {3.5f, 0.4f}, 4, {0.65f, 0.55f}).Windows(17.0f, {3.5f, 0.4f}, 4, {0.65f, 0.55f});
}

void HayBale(PropKit& kit) {
    if (kit.simple) return;
    kit.Paint(0xE8C560).Block({-0.9f, -0.3f, 0.0f}, {1.7f, 1.1f, 1.0f}).Block({0.9f, -0.3f, 0.1f}, {1.7f, 1.1f, 1.0f});
    // The lower bales reach from -0.3 to 0.8, where this one rests.
    kit.Paint(0xF2D478).Block(kUp * 0.8f, {1.7f, 0.8f, 1.0f});
}

// For the tent, the flag and the billboard, the last number equals how many colourings the
// function has: 3, 2 and 3.
constexpr PropKind kKinds[] = {
    {"spectators", Spectators, PropSize::Roadside, 2.0f, 4},
    {"grandstand", Grandstand, PropSize::Building, 12.0f, 2},
    {"tent", Tent, PropSize::Roadside, 3.0f, 3},
    {"flag", Flag, PropSize::Roadside, 0.3f, 2},
    {"billboard", Billboard, PropSize::Building, 4.0f, 3},
    {"pole", Pole, PropSize::Roadside, 0.4f},
    {"street_lamp", StreetLamp, PropSize::Roadside, 0.3f},
    {"floodlight", Floodlight, PropSize::Roadside, 0.5f},
    {"hay_bale", HayBale, PropSize::Roadside, 1.8f},
};

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const PropKind> TracksideProps() {
    return kKinds;
}

}  // namespace kv
