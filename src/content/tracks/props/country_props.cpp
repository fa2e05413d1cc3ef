/*
 * Draws the country props into a `PropKit` and lists them in a table that callers get as a span.
 * Most buildings start from shared walls and add roof, windows and details in the same frame, with
 * the ground at height 0. Variant and random draws change colours and sizes. Some functions move
 * the frame for good part of the way through, so later coordinates are relative to the new origin.
 */
#include "content/tracks/props/prop_kit.h"
#include "engine/base/containers.h"

// The buildings of the mountains, the coast and the forest. Their walls reach below the ground, for slopes.

namespace kv {
namespace {

constexpr float kFooting = 5.0f;
constexpr std::uint32_t kGlass = 0x2C3E55;
constexpr Color kWhitewash = Color::Hex(0xF8F4EA);
constexpr Color kTerracotta = Color::Hex(0xCF6238);
constexpr Color kLogs = Color::Hex(0x8C5A32);

PropKit& AddWalls(PropKit& kit, Color color, Vec3 size) {
    // Starts 5 m down and adds the same to the height, so the top stays at `size.y`, where callers
    // put the roof.
    return kit.Paint(color).Block(kUp * -kFooting, size + kUp * kFooting);
}

void Chalet(PropKit& kit) {
    const Color wood = kit.OfVariant({0x9A6035, 0x7E4B2A, 0xB0733F});
    AddWalls(kit, kWhitewash, {9.0f, 3.0f, 10.0f});
    kit.Paint(wood).Block(kUp * 3.0f, {9.4f, 2.6f, 10.4f});
    kit.Roof(kUp * 5.6f, {9.4f, 2.7f, 10.4f}, wood, kit.OfVariant({0x8E3128, 0x474C58, 0x5F3A2A}), 1.2f);
    kit.Paint(kGlass).WindowsAround(1.7f, {9.0f, 10.0f}, 3.0f, {1.2f, 1.2f});
    // Each row of windows gets its own storey's footprint: with the lower one, 9 by 10 m, these
    // would be buried in the wider upper walls.
    kit.Paint(0xF6E7B8).WindowsAround(4.6f, {9.4f, 10.4f}, 3.0f, {1.1f, 1.1f});
    kit.Paint(wood.Scaled(0.7f)).Box({0.0f, 3.4f, 5.8f}, {9.4f, 1.0f, 1.2f});
    kit.Paint(0xE23A4A).Block({0.0f, 3.9f, 6.3f}, {7.0f, 0.25f, 0.3f});
    kit.Paint(kWhitewash).Block({2.0f, 7.0f, -2.0f}, {0.9f, 2.0f, 0.9f});
}

void Chapel(PropKit& kit) {
    AddWalls(kit, kWhitewash, {8.0f, 6.0f, 14.0f})
        .Roof(kUp * 6.0f, {8.0f, 4.5f, 14.0f}, kWhitewash, Color::Hex(0x8E3128));
    kit.Paint(kGlass).WindowsAround(3.4f, {8.0f, 14.0f}, 3.4f, {1.0f, 2.6f});
    // From here on the origin is the tower's middle. The tower sinks 1.1 m into the nave's front,
    // and the door's 2.1 is the tower's own front face.
    kit.Translate({0.0f, 0.0f, 8.0f});
    AddWalls(kit, kWhitewash, {4.2f, 16.0f, 4.2f}).Paint(0x8E3128).Taper(kUp * 16.0f, 3.4f, 0.0f, 9.0f, 4);
    kit.Paint(kGlass).WindowsAround(13.5f, {4.2f, 4.2f}, 4.0f, {1.2f, 2.2f}).Pane({0.0f, 1.4f, 2.1f}, {1.7f, 2.8f});
}

void House(PropKit& kit) {
    const Color walls = kit.OfVariant({0xFAF5E8, 0xF7CE6A, 0xF2A48A, 0xFAF5E8, 0x9CCBE0, 0xF3E1B5, 0xE98A62, 0xB9DDBB});
    // Only a remainder of 2 gives a third floor: of variants 0 to 7, that is 2 and 5.
    const int floors = 2 + kit.variant % 3 / 2;
    const Vec3 size(kit.random.Range(8.0f, 11.0f), 3.0f * static_cast<float>(floors) + 0.4f, 8.0f);
    // Even variants turn the roof a quarter, so its width and length change places below;
    // otherwise a house of 10 by 8 m would get a roof of 8 by 10 m. The `Pop` after it leaves the
    // windows and awning unturned.
    AddWalls(kit, walls, size).Push().Rotate(Euler(0.0f, kit.variant % 2 == 0 ? 90.0f : 0.0f, 0.0f));
    const Vec3 roof = kit.variant % 2 == 0 ? Vec3(size.z, 2.0f, size.x) : Vec3(size.x, 2.3f, size.z);
    kit.Roof(kUp * size.y, roof, walls, kTerracotta.Scaled(kit.random.Range(0.85f, 1.1f))).Pop();
    kit.Paint(kit.AnyOf({0x1F66B8, 0x2C7F6A, 0x35506E}));
    for (int floor = 0; floor < floors; ++floor) {
        kit.WindowsAround(1.9f + 3.0f * static_cast<float>(floor), {size.x, size.z}, 2.9f, {1.1f, 1.5f});
    }
    const Color awning = kit.AnyOf({0xE0453A, 0x1F8AD0, 0xF2B632, 0x2FA37A});
    // Only odd variants have an awning: five strips of 1.2 m, from x = -3 to 3, sloping down from
    // the front wall at z = 4.
    for (int i = 0; i < 5 && kit.variant % 2 == 1; ++i) {
        const float x = static_cast<float>(i) * 1.2f - 2.4f;
        kit.Paint(i % 2 == 0 ? awning : kWhitewash).Beam({x, 3.3f, 4.0f}, {x, 2.6f, 5.6f}, {1.2f, 0.08f});
    }
}

void BellTower(PropKit& kit) {
    AddWalls(kit, Color::Hex(0xF3E1B5), {6.0f, 19.0f, 6.0f});
    kit.Paint(kWhitewash).Box(kUp * 19.0f, {6.8f, 0.6f, 6.8f}).Box(kUp * 24.0f, {6.0f, 0.6f, 6.0f});
    kit.Block(kUp * 19.0f, {5.2f, 5.0f, 5.2f}).WindowsAround(16.0f, {6.0f, 6.0f}, 6.0f, {2.2f, 2.2f});
    kit.Paint(kGlass).WindowsAround(21.5f, {5.2f, 5.2f}, 2.5f, {1.2f, 3.0f}).Pane({0.0f, 1.6f, 3.0f}, {2.0f, 3.2f});
    kit.Paint(0x1F66C8).Lathe({{2.7f, 24.3f}, {2.4f, 26.0f}, {1.4f, 27.3f}, {0.2f, 27.9f}, {0.0f, 30.0f}}, 8);
}

void Lighthouse(PropKit& kit) {
    constexpr Color kRed = Color::Hex(0xDC3328);
    // The rock reaches 16 m down and ends at 1 m, where the disc closes it and the tower's first
    // band stands.
    kit.Paint(kit.palette.rock).Taper(kUp * -16.0f, 10.0f, 6.0f, 17.0f, 10).Disc(kUp, 6.0f, 10);
    for (int band = 0; band < 5; ++band) {
        // Each band starts at the radius where the last ended: band 0 narrows from 4.0 to 3.7 m,
        // band 1 from 3.7 to 3.4 m. The fifth ends at 26 m, where the gallery sits.
        const float t = static_cast<float>(band);
        kit.Paint(band % 2 == 0 ? kWhitewash : kRed)
            .Taper(kUp * (1.0f + 5.0f * t), 4.0f - 0.3f * t, 3.7f - 0.3f * t, 5.0f, 12);
    }
    kit.Paint(0x2B2F3A).Cylinder(kUp * 26.0f, 3.6f, 0.8f, 12, Normals::Flat);
    kit.Paint(0xFFF0A8).Taper(kUp * 26.8f, 1.9f, 1.9f, 3.0f, 8).Paint(kRed).Cone(kUp * 29.8f, 2.6f, 2.4f, 8);
    kit.Paint(kGlass).Pane({0.0f, 2.4f, 3.9f}, {1.3f, 2.6f});
}

void Windmill(PropKit& kit) {
    kit.Paint(kWhitewash).Taper(kUp * -kFooting, 4.2f, 3.0f, 10.0f + kFooting, 10);
    kit.Paint(kTerracotta).Cone(kUp * 10.0f, 3.5f, 3.2f, 10).Translate({0.0f, 9.6f, 4.0f});
    for (int sail = 0; sail < 6; ++sail) {
        // The turns add up, so six of 60 degrees make a full circle about the hub. With the hub at
        // 9.6 m, a spar of 7.4 m clears the ground by 2.2 m.
        kit.Rotate(Euler(0.0f, 0.0f, 60.0f));
        kit.Paint(kLogs).Beam({}, kUp * 7.4f, Vec2(0.2f));
        kit.Paint(kWhitewash).Leaf(kUp * 1.5f, kUp * 7.3f, {2.8f, 6.0f, 0.2f});
    }
}

void Sailboat(PropKit& kit) {
    // Squeezing x to 0.36 makes a slim hull out of a six-sided solid: a radius of 5 m becomes at
    // most 1.8 m to either side. The `Pop` comes before the sails, whose points are given at full
    // size.
    kit.Paint(kit.OfVariant({0xFAFAF6, 0x1F4F98, 0xC8382E})).Push().Scale({0.36f, 1.0f, 1.0f});
    kit.Taper(kUp * -0.3f, 3.8f, 5.0f, 1.4f, 6).Paint(0xD9B986).Taper(kUp * 1.1f, 5.0f, 0.0f, 0.3f, 6).Pop();
    kit.Paint(kWhitewash).Leaf({0.0f, 2.0f, 0.5f}, {0.0f, 12.5f, 0.5f}, {0.9f, 2.0f, -4.4f});
    kit.Paint(kit.OfVariant({0xF0522E, 0xFFD23C, 0xFAFAF6}))
        .Leaf({0.6f, 1.8f, 0.8f}, {0.0f, 11.0f, 0.7f}, {0.0f, 1.4f, 4.8f});
}

/// Floats far above the ground that it is stood on.
void Balloon(PropKit& kit) {
    constexpr Vec2 kEnvelope[] = {{1.6f, 4.0f},  {6.0f, 10.0f}, {8.6f, 15.0f},
                                  {8.6f, 19.0f}, {5.6f, 23.5f}, {0.0f, 25.0f}};
    const Color silk = kit.OfVariant({0xE8382E, 0x2A7AE0, 0xF58A1E});
    // The lift comes first, so that basket and envelope rise together by the same 55 to 110 m.
    kit.Translate(kUp * kit.random.Range(55.0f, 110.0f)).Tint(kLogs).Box({}, Vec3(2.0f));
    for (int band = 0; band + 1 < Count(kEnvelope); ++band) {
        kit.Paint(band % 2 == 0 ? silk : Color::Hex(0xFFE9A0)).Lathe({kEnvelope[band], kEnvelope[band + 1]}, 10);
    }
}

void Cabin(PropKit& kit) {
    AddWalls(kit, kLogs.Scaled(0.8f), {7.0f, 3.2f, 9.0f}).Paint(kLogs);
    // The logs stand 0.1 m proud of the darker walls, which show through the gaps. The windows
    // therefore use the logs' footprint.
    for (const float y : {0.4f, 1.4f, 2.4f}) kit.Block(kUp * y, {7.2f, 0.5f, 9.2f});
    kit.Roof(kUp * 3.2f, {7.0f, 3.0f, 9.0f}, kLogs, kit.OfVariant({0x3F5F4C, 0x8E3128}), 0.9f);
    kit.Paint(0xFFDF94).WindowsAround(1.8f, {7.2f, 9.2f}, 3.4f, {1.2f, 1.1f});
    kit.Paint(kit.palette.rock).Block({3.8f, -2.0f, -1.0f}, {1.2f, 9.0f, 1.4f});
}

void Sawmill(PropKit& kit) {
    constexpr Color kBoards = Color::Hex(0xA83A2A);
    AddWalls(kit, kBoards, {14.0f, 7.0f, 20.0f})
        .Roof(kUp * 7.0f, {14.0f, 4.5f, 20.0f}, kBoards, Color::Hex(0x59606A), 1.0f);
    kit.Paint(kWhitewash)
        .WindowsAround(5.4f, {14.0f, 20.0f}, 3.3f, {1.4f, 1.2f})
        .Pane({0.0f, 2.1f, 10.0f}, {6.6f, 4.6f});
    // Lies 0.1 m in front of the white pane, which is left showing as a frame 0.4 m wide at the
    // sides and top.
    kit.Paint(0x2A2220).Pane({0.0f, 2.0f, 10.1f}, {5.8f, 4.0f});
    kit.Paint(0x7A5040).Taper({-9.0f, -2.0f, -4.0f}, 1.3f, 0.8f, 21.0f, 8);
    kit.Paint(0xE5C080).Taper({11.0f, -1.0f, 4.0f}, 5.0f, 0.0f, 5.0f, 8);
    kit.Paint(0x59606A).Beam({6.0f, 2.0f, 4.0f}, {11.5f, 6.0f, 4.0f}, {1.0f, 0.4f});
}

void Lookout(PropKit& kit) {
    kit.Paint(kLogs);
    // Four quarter turns build the four sides and bring the frame back to where it began. The
    // braces end on the sloping legs: 7 m up, a leg has come in from 3 m to 2.3 m.
    for (int leg = 0; leg < 4; ++leg) {
        kit.Rotate(Euler(0.0f, 90.0f, 0.0f)).Beam({3.0f, -3.0f, 3.0f}, {1.7f, 15.0f, 1.7f}, Vec2(0.4f));
        kit.Beam({2.7f, 1.0f, 2.7f}, {-2.3f, 7.0f, 2.3f}, Vec2(0.2f))
            .Beam({-2.3f, 7.0f, 2.3f}, {1.8f, 13.5f, 1.8f}, Vec2(0.2f));
    }
    kit.Box(kUp * 15.5f, {5.4f, 1.4f, 5.4f});
    kit.Paint(kGlass).Block(kUp * 16.2f, {3.8f, 1.6f, 3.8f}).Paint(0x8E3128).Cone(kUp * 17.8f, 4.2f, 2.2f, 8);
}

void LogPile(PropKit& kit) {
    if (kit.simple) {
        kit.Paint(kLogs).Block({}, {6.0f, 1.5f, 2.2f});
        return;
    }
    for (const Vec2& log :
         {Vec2(-0.9f, 0.35f), {0.0f, 0.35f}, {0.9f, 0.35f}, {-0.45f, 1.1f}, {0.45f, 1.1f}, {0.0f, 1.85f}}) {
        // A log's y is its height and its x its place across the pile; the random start leaves the
        // ends uneven. Spaced 0.9 m apart with a radius of 0.47 m, neighbours just overlap.
        kit.Push().Translate({kit.random.Range(2.7f, 3.3f), log.y, log.x}).Rotate(Euler(0.0f, 0.0f, 90.0f));
        kit.Paint(kLogs.Scaled(kit.random.Range(0.7f, 1.0f))).Taper({}, 0.47f, 0.47f, 6.0f, 6);
        kit.Paint(0xEBCB94).Taper(kUp * 6.0f, 0.47f, 0.0f, 0.02f, 6).Taper(kUp * -0.02f, 0.0f, 0.47f, 0.02f, 6).Pop();
    }
}

// The 8 in the house's row matches its 8 wall colours, and the other `OfVariant` lists agree with
// their rows in the same way, so the two change together.
constexpr PropKind kKinds[] = {
    {"chalet", Chalet, PropSize::Building, 9.0f, 3},
    {"chapel", Chapel, PropSize::Building, 12.0f},
    {"house", House, PropSize::Building, 6.0f, 8},
    {"bell_tower", BellTower, PropSize::Landmark, 6.0f},
    {"lighthouse", Lighthouse, PropSize::Landmark, 8.0f},
    {"windmill", Windmill, PropSize::Building, 9.0f},
    {"sailboat", Sailboat, PropSize::Landmark, 6.0f, 3, true},
    {"balloon", Balloon, PropSize::Landmark, 1.0f, 3},
    {"cabin", Cabin, PropSize::Building, 9.0f, 2},
    {"sawmill", Sawmill, PropSize::Building, 15.0f},
    {"lookout", Lookout, PropSize::Building, 6.0f},
    {"log_pile", LogPile, PropSize::Roadside, 3.0f, 2},
};

}  // namespace

std::span<const PropKind> CountryProps() {
    return kKinds;
}

}  // namespace kv
