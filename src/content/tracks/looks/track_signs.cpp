/*
 * Models the start gantry, finish arch and corner boards as coloured meshes and hands them, with a
 * placement, to the scenery batches. Each mesh is built around its own origin at ground level. The
 * gateways' poses then set the two spans over the road, while the boards are placed by walking the
 * route in fixed steps. The helpers draw into whatever frame the kit has at the time, so the order
 * of transform calls decides the result.
 */
#include "content/tracks/looks/track_signs.h"

#include "content/tracks/looks/scenery_batches.h"
#include "content/tracks/props/lettering.h"

namespace kv {
namespace {

constexpr float kBoardBend = 1.0f / 135.0f;  ///< Curvature from which a bend has boards (1/m).
constexpr float kBoardInterval = 13.0f;
constexpr float kBoardReadFrom = 45.0f;  ///< A board faces the driver who is this far short of it.
constexpr float kClearance = 6.2f;

constexpr Color kPale = Color::Hex(0xF6F5F0);
constexpr Color kDark = Color::Hex(0x20232B);
constexpr Color kSteel = Color::Hex(0xB9C0CA);

// Signs are built facing -z, towards the oncoming driver.

void AddPatch(MeshBuilder& kit, Vec3 centre, Vec2 size) {
    const Vec3 across(size.x / 2.0f, 0.0f, 0.0f);
    const Vec3 up(0.0f, size.y / 2.0f, 0.0f);
    kit.Quad(centre - across - up, centre - across + up, centre + across + up, centre + across - up);
}

void AddChequer(MeshBuilder& kit, Vec3 centre, int columns, int rows, float square) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Centres the grid: four columns of 0.5 m have their middles at -0.75, -0.25, 0.25 and
            // 0.75, so the patches reach 1 m either side.
            const Vec2 offset = (Vec2(column, row) - Vec2(columns - 1, rows - 1) / 2.0f) * square;
            kit.Tint((row + column) % 2 == 0 ? kPale : kDark);
            AddPatch(kit, centre + Vec3(offset, 0.0f), Vec2(square));
        }
    }
}

/// A name board with chequered ends, readable from both sides.
void AddBanner(MeshBuilder& kit, std::string_view text, float height, Color color) {
    constexpr Vec3 kSize{13.0f, 2.1f, 1.3f};
    kit.Tint(color).Box({0.0f, height, 0.0f}, kSize);
    for (const float yaw : {0.0f, 180.0f}) {
        // Turning first and moving after puts each face on its own side of the board. The extra
        // 0.04 m keeps lettering and chequers out of the plane of the box's surface.
        kit.Push().Rotate(Euler(0.0f, yaw, 0.0f)).Translate({0.0f, height, -kSize.z / 2.0f - 0.04f});
        AddLettering(kit.Tint(kPale), text, 1.25f);
        for (const float side : kBothSides) AddChequer(kit, {side * 5.4f, 0.0f, 0.0f}, 4, 4, 0.5f);
        kit.Pop();
    }
}

MeshPtr StartGantry(float halfSpan, Color accent) {
    constexpr float kTop = kClearance + 1.7f;
    MeshBuilder kit;
    kit.MirroredX([&] {
        kit.Tint(kDark).Box({halfSpan, kTop / 2.0f - 0.5f, 0.0f}, {0.9f, kTop + 1.6f, 1.1f});
        kit.Tint(accent).Box({halfSpan, 1.4f, 0.0f}, {1.3f, 3.6f, 1.5f});
        kit.Tint(kSteel);
        for (const float y : {kClearance + 0.3f, kTop}) kit.Beam({0.0f, y, 0.0f}, {halfSpan, y, 0.0f}, {0.5f, 0.22f});
        // The zigzag stops once x is 6 m or less, so its last foot lies 4 to 6 m out, behind the
        // board, which reaches to 6.5 m.
        for (float x = halfSpan; x > 6.0f; x -= 2.0f) {
            kit.Beam({x, kClearance + 0.3f, 0.0f}, {x - 1.0f, kTop, 0.0f}, Vec2(0.14f));
            kit.Beam({x - 1.0f, kTop, 0.0f}, {x - 2.0f, kClearance + 0.3f, 0.0f}, Vec2(0.14f));
        }
    });
    AddBanner(kit, "START", kClearance + 1.0f, accent);
    return kit.Build();
}

MeshPtr FinishArch(float halfSpan, Color accent) {
    constexpr int kSegments = 18;
    constexpr float kRise = kClearance + 2.6f;
    const auto at = [halfSpan](int segment) {
        // Squarer than an ellipse, so that it clears the verges.
        const float angle = kPi * static_cast<float>(segment) / kSegments;
        // A fractional power of a negative number is NaN, so the sign is taken off and put back.
        // At 30 degrees the sine of 0.5 becomes 0.68, while the arch is still 0.92 of its half
        // span out.
        const auto flatten = [](float value) { return Sign(value) * std::pow(std::abs(value), 0.55f); };
        return Vec3(flatten(std::cos(angle)) * halfSpan, flatten(std::sin(angle)) * (kRise + 0.6f) - 0.6f, 0.0f);
    };
    MeshBuilder kit;
    for (int i = 0; i < kSegments; ++i) {
        const Vec3 overlap = Normalized(at(i + 1) - at(i)) * 0.08f;
        // Counts from the nearer foot, so that both legs match: segments 0 and 17 are accent, 1
        // and 16 pale, and the two at the crown, 8 and 9, both accent.
        kit.Tint(std::min(i, kSegments - 1 - i) % 2 == 0 ? accent : kPale);
        kit.Tube(at(i) - overlap, at(i + 1) + overlap, 0.6f, 0.6f, 8);
    }
    AddBanner(kit, "FINISH", kRise - 1.0f, kDark);
    return kit.Build();
}

constexpr Vec2 kBoardSize{1.9f, 1.35f};  ///< m.
/// From the barrier to the board's nearer edge: it stands wholly outside, so that nothing that keeps to the road,
/// the chase view included, cuts into it (m).
constexpr float kBoardSetBack = 0.3f;

/// Points to +x.
MeshPtr ChevronBoard(Color accent) {
    constexpr float kHeight = 2.15f;
    MeshBuilder kit;
    kit.Tint(kSteel).Box({0.0f, 0.7f, 0.1f}, {0.12f, 1.8f, 0.12f});
    kit.Tint(accent).Box({0.0f, kHeight, 0.0f}, {kBoardSize.x, kBoardSize.y, 0.08f});
    kit.Tint(kPale).Translate({0.0f, kHeight, -0.07f});
    for (const float x : {-0.75f, -0.02f}) {
        kit.Quad({x + 0.42f, 0.0f, 0.0f}, {x, 0.55f, 0.0f}, {x + 0.36f, 0.55f, 0.0f}, {x + 0.78f, 0.0f, 0.0f});
        kit.Quad({x, -0.55f, 0.0f}, {x + 0.42f, 0.0f, 0.0f}, {x + 0.78f, 0.0f, 0.0f}, {x + 0.36f, -0.55f, 0.0f});
    }
    return kit.Build();
}

void AddCornerBoards(const TrackPlan& plan, SceneryBatches& batches) {
    const MeshPtr board = ChevronBoard(plan.palette.accent);
    // Starts this far along because the driver's point used below lies 45 m back and must not fall
    // before the route's start.
    for (float distance = kBoardReadFrom; distance < plan.route.Length(); distance += kBoardInterval) {
        const RoutePoint point = plan.route.At(distance);
        if (std::abs(point.curvature) < kBoardBend) continue;
        const float turn = Sign(point.curvature);
        const Vec3 post = point.Beside(-turn * point.Corridor());
        const Vec3 sightLine = ProjectOnPlane(post - plan.route.At(distance - kBoardReadFrom).position, kUp);
        const Quat facing = LookRotation(sightLine);
        // Facing the driver, the board lies nearly across the road: half of it would hang over the barrier.
        const float across = std::abs(glm::dot(facing * kRight, point.right)) * kBoardSize.x / 2.0f;
        // A board square to the road needs 0.95 m for its half width, so its middle is 1.25 m
        // beyond the corridor; turned by 30 degrees, it needs only 0.82 m.
        const Vec3 position = point.Beside(-turn * (point.Corridor() + kBoardSetBack + across));
        // A turn of -1 mirrors the board, so one mesh can point either way.
        const Mat4 placement = TransformMatrix(position, facing, {turn, 1.0f, 1.0f});
        for (const Sight sight : {Sight::Close, Sight::Stand}) batches.Add(*board, sight, placement);
    }
}

}  // namespace

void AddTrackSigns(const TrackPlan& plan, SceneryBatches& batches) {
    const auto span = [&](const Gateway& gateway, MeshPtr (*build)(float, Color)) {
        batches.Add(*build(gateway.halfSpan, plan.palette.accent), Sight::Building,
                    TransformMatrix(gateway.pose.position, gateway.pose.rotation));
    };
    span(plan.StartGantry(), StartGantry);
    if (!plan.route.loop) span(plan.FinishArch(), FinishArch);
    if (!plan.IsConeCourse()) AddCornerBoards(plan, batches);
}

}  // namespace kv
