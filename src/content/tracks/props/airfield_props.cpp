/*
 * Draws the airfield's props from simple solids in a `PropKit` and lists them in a table that
 * callers get as a span. Each function works around the origin with the ground at height 0; the
 * aircraft have their noses towards +z. Paint and transforms stay in force until changed or
 * popped, so the order of calls matters.
 */
#include "content/tracks/props/prop_kit.h"

// The airfield's buildings and aircraft.

namespace kv {
namespace {

constexpr Color kPale = Color::Hex(0xF6F5F0);
constexpr std::uint32_t kGlass = 0x24425E;
constexpr std::uint32_t kDark = 0x2A2C33;

void Hangar(PropKit& kit) {
    constexpr int kArcSteps = 10;
    constexpr Vec3 kSize{21.0f, 15.0f, 17.0f};  // Half its width, its height and half its depth.
    std::vector<Vec2> arch;
    for (int i = 0; i <= kArcSteps; ++i) {
        const float angle = kPi * static_cast<float>(i) / kArcSteps;
        // The power bulges the arch outwards: at 18 degrees it is 6.0 m high, where an ellipse
        // would be 4.4 m. `abs` guards against a sine that rounds to just below zero at the far
        // foot, which would give NaN.
        arch.emplace_back(std::cos(angle) * kSize.x, std::pow(std::abs(std::sin(angle)), 0.75f) * kSize.y - 0.2f);
    }
    kit.Paint(kit.OfVariant({0xC9CED4, 0xD9C9A8, 0xA9BDC4})).Extrude(arch, -kSize.z, kSize.z);
    // Swollen by 2 and 3 percent, the same arch makes three ribs that stand proud of the shell.
    // Depth keeps its scale, so the z values below still fit.
    kit.Push().Scale({1.02f, 1.03f, 1.0f}).Tint(kit.OfVariant({0x12A5A0, 0xD8532C, 0x2A62B0}));
    for (const float z : {-kSize.z, 0.0f, kSize.z - 1.6f}) kit.Extrude(arch, z - 0.1f, z + 1.5f);
    kit.Pop();
    kit.Paint(kDark).Pane({0.0f, 4.5f, kSize.z}, {20.0f, 9.0f});
    // The door leaves cover 8 to 15 m on either side, which leaves 16 m of the dark pane open
    // between them.
    kit.Paint(kPale)
        .Block({-11.5f, 0.0f, kSize.z + 0.4f}, {7.0f, 9.2f, 0.5f})
        .Block({11.5f, 0.0f, kSize.z + 0.4f}, {7.0f, 9.2f, 0.5f});
    kit.Paint(0xB9B4AA).Block({0.0f, -0.4f, kSize.z + 17.0f}, {46.0f, 0.46f, 36.0f});
}

void ControlTower(PropKit& kit) {
    kit.Paint(kPale).Block(-kUp, {18.0f, 6.0f, 11.0f});
    kit.Paint(kGlass).WindowsAround(2.8f, {18.0f, 11.0f}, 3.0f, {2.2f, 1.6f});
    // Each band starts where the last one ended, from 5 m up to 21 m. The flared part above starts
    // there too and keeps the pale paint of band 3.
    for (int band = 0; band < 4; ++band) {
        kit.Paint(band % 2 == 0 ? Color::Hex(0xD8432E) : kPale)
            .Taper(kUp * (5.0f + 4.0f * static_cast<float>(band)), 3.0f, 3.0f, 4.0f, 8);
    }
    kit.Taper(kUp * 21.0f, 3.0f, 5.2f, 1.8f, 8).Cone(kUp * 26.0f, 6.6f, 1.4f, 8);
    kit.Paint(kGlass).Taper(kUp * 22.8f, 5.0f, 5.9f, 3.2f, 8).Paint(kDark).Taper(kUp * 27.0f, 0.15f, 0.05f, 6.0f, 3);
}

/// A thin wing from a chord at its root to a chord at its tip, each given by its leading point and length.
void AddWing(PropKit& kit, Vec3 root, float rootChord, Vec3 tip, float tipChord) {
    const Vec3 rootEnd = root - kForward * rootChord;
    const Vec3 tipEnd = tip - kForward * tipChord;
    // The ridge of the wing's upper side at the root: for a chord of 7.5 m it is 0.53 m high and
    // 2.25 m behind the leading edge. The tip must not lie straight ahead of or behind the root,
    // as the cross product would then be zero.
    const Vec3 camber =
        Normalized(glm::cross(kForward, tip - root)) * (rootChord * 0.07f) - kForward * (rootChord * 0.3f);
    kit.Leaf(root, tip, root + camber).Leaf(root + camber, tip, tipEnd).Leaf(root + camber, tipEnd, rootEnd);
    kit.Leaf(root, tip, tipEnd).Leaf(root, tipEnd, rootEnd);
}

/// Turns (radius, z) points, from tail to nose, about a level axis at that height.
void AddFuselage(PropKit& kit, float height, const std::vector<Vec2>& profile, int sides) {
    // The lathe turns about the up axis, and the quarter turn about x lays that axis along +z.
    kit.Push().Translate(kUp * height).Rotate(Euler(90.0f, 0.0f, 0.0f)).Lathe(profile, sides).Pop();
}

void Airliner(PropKit& kit) {
    const Color livery = kit.OfVariant({0xD8432E, 0x1F62C0, 0x12A5A0});
    AddFuselage(kit.Paint(kPale), 3.8f,
                {{0.3f, -19.0f}, {2.0f, -10.0f}, {2.0f, 12.5f}, {1.5f, 15.5f}, {0.7f, 17.4f}, {0.0f, 18.0f}}, 10);
    AddWing(kit.Paint(livery), {0.0f, 5.0f, -11.0f}, 6.5f, {0.0f, 12.0f, -17.0f}, 2.6f);
    kit.Paint(kGlass).Box({0.0f, 4.7f, 15.1f}, {2.2f, 0.6f, 1.5f});
    kit.Paint(kDark).Block({0.0f, 0.0f, 13.0f}, {0.5f, 2.0f, 0.8f});
    kit.MirroredX([&] {
        AddWing(kit.Paint(0xD5DAE0), {1.5f, 2.9f, 4.0f}, 7.5f, {17.0f, 4.2f, -5.0f}, 1.8f);
        AddWing(kit, {0.5f, 4.3f, -14.5f}, 3.6f, {6.5f, 4.8f, -18.0f}, 1.4f);
        kit.Paint(livery).Tube({6.0f, 1.9f, 0.0f}, {6.0f, 1.9f, 4.2f}, 0.8f, 1.1f, 8);
        kit.Box({1.9f, 3.5f, 1.0f}, {0.25f, 0.5f, 22.0f});
        kit.Paint(kDark).Block({3.0f, 0.0f, -1.0f}, {0.9f, 2.8f, 1.2f});
        kit.Paint(kGlass).Push().Rotate(Euler(0.0f, 90.0f, 0.0f));
        for (float x = -11.0f; x < 9.5f; x += 1.3f) kit.Pane({x, 4.3f, 1.92f}, {0.5f, 0.55f});
        kit.Pop();
    });
}

void LightPlane(PropKit& kit) {
    const Color livery = kit.OfVariant({0xF2C230, 0xD8432E, 0x1F7AD8, 0xF07A22});
    AddFuselage(kit.Paint(livery), 1.5f, {{0.12f, -5.2f}, {0.8f, -0.6f}, {0.8f, 1.6f}, {0.55f, 3.0f}, {0.0f, 3.4f}}, 6);
    AddWing(kit, {0.0f, 1.6f, -3.6f}, 1.6f, {0.0f, 3.4f, -4.6f}, 0.8f);
    kit.Paint(kGlass).Block({0.0f, 1.9f, 0.7f}, {1.1f, 0.65f, 1.8f});
    kit.Paint(kDark).Beam({-0.7f, 0.7f, 3.3f}, {0.7f, 2.3f, 3.3f}, Vec2(0.12f));
    kit.MirroredX([&] {
        AddWing(kit.Paint(kPale), {0.0f, 2.55f, 1.4f}, 1.9f, {5.8f, 2.75f, 1.2f}, 1.4f);
        AddWing(kit, {0.0f, 1.6f, -4.1f}, 1.1f, {1.9f, 1.6f, -4.4f}, 0.7f);
        kit.Paint(kDark).Block({0.9f, 0.0f, 1.0f}, {0.22f, 1.1f, 0.55f});
    });
}

void Windsock(PropKit& kit) {
    // Moves the frame to just below the pole's top at 7 m and tips it over, so that bands stacked
    // upwards stream out sideways.
    kit.Paint(kPale).Taper(-kUp, 0.1f, 0.07f, 8.0f, 4).Translate(kUp * 6.7f).Rotate(Euler(0.0f, 50.0f, 100.0f));
    for (int band = 0; band < 5; ++band) {
        // The radii chain from band to band, 0.55 to 0.48, then 0.48 to 0.41, down to 0.2, so the
        // sock has no steps.
        const float t = static_cast<float>(band);
        kit.Paint(band % 2 == 0 ? Color::Hex(0xFF6A14) : kPale)
            .Taper(kUp * (0.7f * t), 0.55f - 0.07f * t, 0.48f - 0.07f * t, 0.7f, 6);
    }
}

// Where a function calls `OfVariant`, the last number in its row equals the length of that list,
// such as 4 for the light plane.
constexpr PropKind kKinds[] = {
    {"hangar", Hangar, PropSize::Building, 27.0f, 3},     {"control_tower", ControlTower, PropSize::Landmark, 11.0f},
    {"airliner", Airliner, PropSize::Building, 18.0f, 3}, {"light_plane", LightPlane, PropSize::Building, 6.0f, 4},
    {"windsock", Windsock, PropSize::Building, 0.5f},
};

}  // namespace

std::span<const PropKind> AirfieldProps() {
    return kKinds;
}

}  // namespace kv
