/*
 * Builds the kit's shapes from the triangles and quads of the mesh builder beneath it. The larger
 * shapes rest on the smaller: Gem on Taper, WindowsAround on Windows, and that on Pane. Shapes
 * that turn or move the kit do so between Push and Pop, so the caller's transform is unchanged,
 * and they hand back the kit so that calls can be chained.
 */
#include "content/tracks/props/prop_kit.h"

#include "engine/base/containers.h"

namespace kv {
namespace {

/// Panes stand this far off their wall, so that they never flicker into it.
constexpr float kPaneLift = 0.06f;

Vec3 Spoke(int index, int sides) {
    // The half step turns flat sides to the axes when there are four. The radius reaches to the
    // corners, so 0.36 with 4 sides gives a post 0.51 across its faces.
    const float angle = 2.0f * kPi * (static_cast<float>(index) + 0.5f) / static_cast<float>(sides);
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

}  // namespace

// Tint with the PropKit as its result, so that a chain can go on to Block or Taper.
PropKit& PropKit::Paint(Color color) {
    Tint(color);
    return *this;
}

Color PropKit::OfVariant(std::initializer_list<std::uint32_t> colors) const {
    return Color::Hex(colors.begin()[variant % Count(colors)]);
}

Color PropKit::AnyOf(std::initializer_list<std::uint32_t> colors) {
    return Color::Hex(colors.begin()[random.Range(0, Count(colors))]);
}

PropKit& PropKit::Block(Vec3 base, Vec3 size) {
    const float x = size.x / 2.0f;
    const float z = size.z / 2.0f;
    const Vec3 ring[] = {base + Vec3(-x, 0, -z), base + Vec3(x, 0, -z), base + Vec3(x, 0, z), base + Vec3(-x, 0, z)};
    const Vec3 up = kUp * size.y;
    for (int i = 0; i < 4; ++i) Quad(ring[i], ring[i] + up, ring[(i + 1) % 4] + up, ring[(i + 1) % 4]);
    Plane(base + up, {size.x, size.z});
    return *this;
}

PropKit& PropKit::Taper(Vec3 base, float radius, float topRadius, float height, int sides) {
    const Vec3 top = base + kUp * height;
    for (int i = 0; i < sides; ++i) {
        const Vec3 a = Spoke(i, sides);
        const Vec3 b = Spoke(i + 1, sides);
        // A radius of 0 would flatten one of the two triangles to a line, so that one is left out:
        // a cone of 5 sides costs 5 triangles and not 10.
        if (topRadius > 0.0f) Triangle(base + a * radius, top + a * topRadius, top + b * topRadius);
        if (radius > 0.0f) Triangle(base + a * radius, top + b * topRadius, base + b * radius);
    }
    return *this;
}

PropKit& PropKit::Gem(Vec3 middle, float radius, float up, float down, int sides) {
    return Taper(middle, radius, 0.0f, up, sides).Taper(middle - kUp * down, 0.0f, radius, down, sides);
}

PropKit& PropKit::Roof(Vec3 base, Vec3 size, Color walls, Color tiles, float eaves) {
    constexpr float kThickness = 0.25f;
    const float x = size.x / 2.0f;
    const float z = size.z / 2.0f;
    Push().Translate(base).Tint(walls);
    Triangle({-x, 0, -z}, {0, size.y, -z}, {x, 0, -z}).Triangle({x, 0, z}, {0, size.y, z}, {-x, 0, z});
    // The slope is carried on past the wall: a half width of 15, a rise of 4.5 and eaves of 0.8
    // put the edge at 15.8 and -0.24.
    const Vec2 edge(x + eaves, -eaves * size.y / x);
    Tint(tiles).Extrude({{-edge.x, edge.y},
                         {-edge.x, edge.y + kThickness},
                         {0.0f, size.y + kThickness},
                         {edge.x, edge.y + kThickness},
                         edge,
                         {0.0f, size.y}},
                        -z - eaves, z + eaves);
    Pop();
    return *this;
}

PropKit& PropKit::Pane(Vec3 middle, Vec2 size) {
    const Vec3 across(size.x / 2.0f, 0.0f, 0.0f);
    const Vec3 up(0.0f, size.y / 2.0f, 0.0f);
    const Vec3 at = middle + kForward * kPaneLift;
    Quad(at + across - up, at + across + up, at - across + up, at - across - up);
    return *this;
}

PropKit& PropKit::Windows(float height, Vec2 wall, int count, Vec2 size) {
    for (const float yaw : {0.0f, 180.0f}) {
        Push().Rotate(Euler(0.0f, yaw, 0.0f));
        for (int i = 0; i < count; ++i) {
            Pane({wall.x * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f), height, wall.y / 2.0f},
                 size);
        }
        Pop();
    }
    return *this;
}

PropKit& PropKit::WindowsAround(float height, Vec2 plan, float spacing, Vec2 size) {
    // Rounded down, with at least one pane: a wall of 46 at a spacing of 4.2 gets 10.
    Windows(height, plan, std::max(1, FloorToInt(plan.x / spacing)), size);
    Push().Rotate(Euler(0.0f, 90.0f, 0.0f));
    // After the quarter turn, width and depth change places.
    Windows(height, {plan.y, plan.x}, std::max(1, FloorToInt(plan.y / spacing)), size);
    Pop();
    return *this;
}

PropKit& PropKit::Leaf(Vec3 a, Vec3 b, Vec3 c) {
    Triangle(a, b, c).Triangle(c, b, a);
    return *this;
}

}  // namespace kv
