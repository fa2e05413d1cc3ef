/*
 * Models the shop's goods out of simple shapes and renders them as square sprites. The pack
 * pictures go through HeapPicture, which repeats one piece at the first few places of a fixed
 * table, while the crate and the gift go straight to PictureOf. PictureOf then hands a builder to
 * the picture cache, and the builder makes the mesh, lights it and frames it. The cache key has to
 * name whatever changes the look: the kind and count for a heap, the kind and colour for a crate
 * or a gift.
 */
#include "content/screens/shop/goods_pictures.h"

#include <fmt/format.h>

#include <span>

#include "content/kit/theme.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr int kPictureSize = 384;
constexpr Color kSteel = Color::Hex(0x39445C);
constexpr Color kPaper = Color::Hex(0xF3EBD0);

/// Where one piece of a heap stands.
struct Spot {
    Vec3 position;
    float size = 1.0f;
    float yaw = 0.0f;
    float roll = 0.0f;
};

/// `fill` is the share of the picture that the model takes, so that a small pack looks small.
Sprite PictureOf(const std::string& key, float fill, std::function<void(MeshBuilder&)> model) {
    // `fill` and `model` are captured by value, so the builder needs nothing from the stack of
    // this call. A new parameter that changes the look has to go into `key` as well, or two looks
    // would share one picture.
    return Picture::Cached(key, kPictureSize, kPictureSize, [fill, model](Object& root, PictureView& view) {
        MeshBuilder kit;
        model(kit);
        // The material is white, so the colours come from the tints that each model sets on the
        // mesh builder.
        root.AddChild("Goods").Add<MeshRenderer>(kit.Build(), Material::Glossy(kWhite, 0.1f, 0.45f));
        view.transparent = true;
        view.fieldOfView = 22.0f;
        view.shadowDistance = 0.0f;
        view.environment.sunDirection = {0.55f, -0.7f, 0.45f};
        view.environment.skyAmbient = Color::Hex(0xB4C2DC);
        view.environment.groundAmbient = Color::Hex(0x7C86A4);
        // The last argument is the inverse of `fill`: 0.72 gives about 1.39, which leaves space
        // around the model, and anything above 1 gives less than 1, which frames tighter than the
        // bounds. `fill` must not be zero.
        view.Frame(BoundsOfMeshes(root), {0.45f, 0.5f, -1.0f}, 1.0f / fill);
    });
}

/// `zoom` makes up for the empty corners around a heap of round things.
Sprite HeapPicture(std::string_view name, int count, std::span<const Spot> spots, void (*piece)(MeshBuilder&),
                   float zoom = 1.0f) {
    // The share grows with the part of the table in use. One stack of cash out of 10 spots gives
    // 0.72 + 0.38 * 0.1 = 0.758, and all 10 give 1.1. One crystal out of 9 gives about 0.762,
    // which the zoom of 1.25 lifts to about 0.95.
    const float fill = zoom * Lerp(0.72f, 1.1f, static_cast<float>(count) / static_cast<float>(spots.size()));
    // This copies the span but not the spots behind it, so the table has to outlive the builder.
    // The callers keep theirs in static arrays for that reason.
    return PictureOf(fmt::format("{} {}", name, count), fill, [=](MeshBuilder& kit) {
        // `count` may not exceed the size of the table. As the spots are taken from the front, a
        // larger pack keeps the pieces of the smaller ones and adds to them.
        for (const Spot& spot : spots.first(count)) {
            // Push and Pop confine the placement to one piece; without them each spot would build
            // on the one before.
            kit.Push().Translate(spot.position).Rotate(Euler(0.0f, spot.yaw, spot.roll)).Scale(Vec3(spot.size));
            piece(kit);
            kit.Pop();
        }
    });
}

// Four layers of 0.08 make a stack 0.32 high, and the top plate and its two discs sit at that
// height. The paper band runs from 0 to 0.336 and is deeper than the notes, so it shows on the top
// and on both long sides.
void Banknotes(MeshBuilder& kit) {
    constexpr int kLayers = 4;
    for (int i = 0; i < kLayers; ++i) {
        // Neighbouring layers shift in opposite directions and change tint, which keeps the edges
        // of the stack from merging into one block.
        const float shift = i % 2 == 0 ? 0.015f : -0.015f;
        kit.Tint(Color::Hex(i % 2 == 0 ? 0x8FDDA4 : 0x2FA85C));
        kit.Box({shift, 0.04f + 0.08f * static_cast<float>(i), -shift}, {1.6f, 0.08f, 0.76f});
    }
    kit.Tint(Color::Hex(0x63D487)).Box({0.0f, 0.32f, 0.0f}, {1.42f, 0.01f, 0.6f});
    kit.Tint(Color::Hex(0x1F8746)).Cylinder({0.46f, 0.32f, 0.0f}, 0.15f, 0.012f);
    kit.Cylinder({-0.46f, 0.32f, 0.0f}, 0.15f, 0.012f);
    kit.Tint(kPaper).Box({0.0f, 0.168f, 0.0f}, {0.34f, 0.336f, 0.82f});
}

// Three rings of eight flat faces, split only to give each its own tint. Each starts at the radius
// and height where the last one ended, (0.62, 0.72) and then (0.38, 1.0), so change such a pair
// together or a gap opens.
void Crystal(MeshBuilder& kit) {
    kit.Tint(Color::Hex(0x1E9BFF)).Lathe({{0.0f, 0.0f}, {0.62f, 0.72f}}, 8, Normals::Flat);
    kit.Tint(theme::kCrystals).Lathe({{0.62f, 0.72f}, {0.38f, 1.0f}}, 8, Normals::Flat);
    kit.Tint(Color::Hex(0xB8ECFF)).Lathe({{0.38f, 1.0f}, {0.0f, 1.02f}}, 8, Normals::Flat);
}

void Bolt(MeshBuilder& kit) {
    const std::vector<Vec2> outline{{-0.2f, 0.0f}, {0.46f, 0.98f}, {0.08f, 0.98f}, {0.36f, 1.6f},
                                    {-0.2f, 1.6f}, {-0.44f, 0.7f}, {-0.06f, 0.7f}};
    // The body and the thin front plate share one outline and meet at a depth of -0.1, so the
    // plate covers the front of the body exactly.
    kit.Tint(Color::Hex(0x8447F0)).Extrude(outline, -0.1f, 0.12f);
    kit.Tint(theme::kXp).Extrude(outline, -0.13f, -0.1f);
}

// The body ends at 0.84 and the lid starts at 0.87; the steel band from 0.82 to 0.88 closes the
// seam between them. The front is on the negative z side, where the latches and stripes are.
void Crate(MeshBuilder& kit, Color color) {
    kit.Tint(color).RoundedBox({0.0f, 0.42f, 0.0f}, {1.5f, 0.84f, 1.0f}, 0.05f);
    kit.Tint(Lerp(color, kWhite, 0.18f)).RoundedBox({0.0f, 1.0f, 0.0f}, {1.56f, 0.26f, 1.06f}, 0.07f, 2);
    kit.Tint(kSteel).Box({0.0f, 0.85f, 0.0f}, {1.52f, 0.06f, 1.02f});
    // Still steel: a tint holds until the next call to Tint.
    kit.RoundedBox({0.0f, 0.05f, 0.0f}, {1.58f, 0.12f, 1.08f}, 0.03f);
    kit.MirroredX([&kit] {
        kit.Tint(kSteel).RoundedBox({0.52f, 0.58f, 0.0f}, {0.17f, 1.17f, 1.12f}, 0.05f);
        kit.RoundedBox({0.78f, 0.55f, 0.0f}, {0.08f, 0.09f, 0.46f}, 0.03f);
        kit.Tint(theme::kSilver).RoundedBox({0.52f, 0.84f, -0.57f}, {0.12f, 0.24f, 0.06f}, 0.02f);
    });
    kit.Tint(kWhite);
    // Each stripe is 0.14 wide and leans 0.1 to the right over its height. It starts on the front
    // of the body at -0.5 and stands out by 0.015, so the two surfaces do not coincide.
    for (const float x : {-0.2f, 0.0f, 0.2f}) {
        kit.Extrude({{x - 0.12f, 0.28f}, {x - 0.02f, 0.64f}, {x + 0.12f, 0.64f}, {x + 0.02f, 0.28f}}, -0.515f, -0.5f);
    }
}

void Gift(MeshBuilder& kit, Color color) {
    kit.Tint(color).RoundedBox({0.0f, 0.45f, 0.0f}, {1.1f, 0.9f, 1.1f}, 0.04f);
    kit.Tint(Lerp(color, kWhite, 0.15f)).RoundedBox({0.0f, 0.93f, 0.0f}, {1.22f, 0.24f, 1.22f}, 0.04f);
    kit.Tint(kPaper);
    // One pass lays the ribbon from front to back and the other from side to side. The factors
    // 1.12 and 1.24 are a little over the 1.1 of the box and the 1.22 of the lid, so the ribbon
    // stands out by 0.01 at each side.
    for (const Vec2& across : {Vec2(0.2f, 1.0f), Vec2(1.0f, 0.2f)}) {
        kit.Box({0.0f, 0.45f, 0.0f}, {across.x * 1.12f, 0.9f, across.y * 1.12f});
        kit.Box({0.0f, 0.93f, 0.0f}, {across.x * 1.24f, 0.26f, across.y * 1.24f});
    }
    kit.Sphere({0.0f, 1.13f, 0.0f}, 0.12f).MirroredX([&kit] {
        // One loop of the bow, a sphere flattened to an ellipsoid and tilted by 28 degrees; the
        // mirroring supplies the other.
        kit.Push().Translate({0.25f, 1.24f, 0.0f}).Rotate(Euler(0.0f, 0.0f, 28.0f)).Scale({1.0f, 0.58f, 0.5f});
        kit.Sphere({}, 0.27f, 16).Pop();
    });
}

// Puts the red, green and blue of the colour into the key, so each shade of a model gets a picture
// of its own.
std::string KeyOf(std::string_view name, Color color) {
    return fmt::format("{} {} {} {}", name, color.r, color.g, color.b);
}

}  // namespace

Sprite CashPicture(int tier) {
    // The order matters, as a tier takes spots from the front: a stack must come after those it
    // rests on. A stack is 0.336 high, hence the steps of 0.34. Three spots give two stacks with
    // one across them, and six give a pyramid of three, two and one.
    static const Spot kSpots[] = {{{0.0f, 0.0f, 0.0f}, 1.0f, 4.0f},     {{0.0f, 0.0f, 0.86f}, 1.0f, -3.0f},
                                  {{0.0f, 0.34f, 0.45f}, 1.0f, -14.0f}, {{0.05f, 0.0f, 1.72f}},
                                  {{0.0f, 0.34f, 1.4f}, 1.0f, 6.0f},    {{0.0f, 0.68f, 0.95f}, 1.0f, 12.0f},
                                  {{-1.3f, 0.0f, 0.9f}, 1.0f, 90.0f},   {{0.0f, 1.02f, 1.0f}, 1.0f, -10.0f},
                                  {{-1.3f, 0.34f, 1.0f}, 1.0f, 80.0f},  {{-0.1f, 1.36f, 1.0f}, 1.0f, 18.0f}};
    // Indexed by tier, so `tier` must be from 0 to 3. CashPackTile passes the index of its pack,
    // so a longer pack table needs more counts here, and none may exceed the number of spots.
    constexpr int kCounts[] = {1, 3, 6, 10};
    return HeapPicture("cash", kCounts[tier], kSpots, Banknotes);
}

Sprite CrystalsPicture(int tier) {
    static const Spot kSpots[] = {
        {{0.0f, 0.0f, 0.0f}, 1.0f, 0.0f, 6.0f},        {{0.55f, -0.05f, -0.35f}, 0.6f, 10.0f, -22.0f},
        {{-0.4f, -0.05f, -0.6f}, 0.55f, 20.0f, 24.0f}, {{0.55f, 0.4f, 0.75f}, 0.75f, 5.0f, -20.0f},
        {{-0.85f, 0.4f, 0.2f}, 0.7f, 15.0f, 20.0f},    {{0.2f, -0.3f, -0.9f}, 0.45f, 0.0f, -8.0f},
        {{-0.35f, 0.8f, 0.8f}, 0.85f, 12.0f, 0.0f},    {{1.0f, -0.15f, 0.1f}, 0.45f, 0.0f, -35.0f},
        {{-0.9f, -0.15f, -0.6f}, 0.42f, 0.0f, 35.0f}};
    constexpr int kCounts[] = {1, 2, 3, 5, 7, 9};
    return HeapPicture("crystals", kCounts[tier], kSpots, Crystal, 1.25f);
}

Sprite BoosterPicture(int tier) {
    static const Spot kSpots[] = {{{0.0f, 0.0f, 0.0f}},
                                  {{0.62f, 0.0f, 0.3f}, 0.7f, 0.0f, -12.0f},
                                  {{-0.7f, 0.0f, 0.1f}, 0.7f, 0.0f, 12.0f},
                                  {{0.35f, -0.2f, -0.6f}, 0.5f, 0.0f, -8.0f}};
    // Tiers 0 to 3 show one to four bolts, and four is all the table holds.
    return HeapPicture("booster", tier + 1, kSpots, Bolt);
}

Sprite CratePicture(Color color) {
    return PictureOf(KeyOf("crate", color), 1.0f, [color](MeshBuilder& kit) { Crate(kit, color); });
}

Sprite GiftPicture(Color color) {
    return PictureOf(KeyOf("gift", color), 1.0f, [color](MeshBuilder& kit) { Gift(kit, color); });
}

}  // namespace kv
