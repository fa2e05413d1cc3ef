#include "content/tracks/looks/road_looks.h"

#include "content/tracks/looks/land.h"
#include "content/tracks/props/lettering.h"
#include "engine/base/containers.h"
#include "engine/math/noise.h"
#include "engine/render/static_batch.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

enum Slot { kPavingSlot, kLooseSlot, kVergeSlot };

constexpr float kChunkSize = 256.0f;
constexpr float kSurfaceReach = 800.0f;
/// m from which a square of road draws its far form, in which a stretch spans two of the route's steps and the road
/// itself is one slope either side of its middle: at that distance the lanes' shading is a pixel or two across.
constexpr float kFarSurfaceFrom = 150.0f;
constexpr int kFarSteps = 2;
/// m that the far form lies below the road, so that a dip, which the straighter far form bridges, does not hide the
/// paint that follows the road.
constexpr float kFarDrop = 0.06f;
constexpr float kPaintReach = 260.0f;
constexpr float kPaintLift = 0.005f;        ///< Three coats still lie under the skid marks.
constexpr float kKerbBend = 1.0f / 125.0f;  ///< Curvature from which a bend has kerbs (1/m).
constexpr float kKerbWidth = 1.1f;
constexpr float kSkirtWidth = 4.0f;  ///< Beyond the barrier, where the verge dips into the land.
constexpr float kSkirtDrop = 0.8f;
constexpr float kYardPanel = 8.0f;

constexpr Color kAsphalt = Color::Hex(0x55575F);
constexpr Color kConcrete = Color::Hex(0xB4B1AA);
constexpr Color kGravel = Color::Hex(0xB3A48A);
constexpr Color kDirt = Color::Hex(0x96693F);
constexpr Color kLinePaint = Color::Hex(0xF2F2EE);
constexpr Color kDarkPaint = Color::Hex(0x1D1E22);

bool IsLoose(RoadSurface surface) {
    return surface == RoadSurface::Gravel || surface == RoadSurface::Dirt;
}

Color ColorOf(RoadSurface surface) {
    constexpr Color kColors[] = {kAsphalt, kConcrete, kGravel, kDirt};
    return kColors[static_cast<int>(surface)];
}

/// One point of a cross-section, to be blended with its neighbours.
struct Rib {
    float across = 0.0f;
    Color color;
    float up = 0.0f;
};

class RoadPainter {
public:
    explicit RoadPainter(const TrackPlan& trackPlan)
        : plan(trackPlan), palette(plan.palette), points(plan.route.points) {}

    /// `farEnd` is the point up to which the stretch's far form reaches; there is none when it is `index` itself.
    void AddStretch(int index, int farEnd) {
        if (plan.IsConeCourse()) {
            PaintLane(index);
        } else {
            AddSurface(index, farEnd);
            if (plan.layout.kind == LayoutKind::Strip) {
                PaintRunway(index);
            } else if (!IsLoose(points[index].surface)) {
                PaintRoad(index);
            }
        }
        Flush();
    }

    void AddYard() {
        const MapArea yard = plan.Yard().Grown(1.0f);
        const glm::ivec2 count(glm::ceil(yard.Size() / kYardPanel));
        const Vec2 panel = yard.Size() / Vec2(count);
        surface.Slot(kPavingSlot);
        for (int z = 0; z < count.y; ++z) {
            for (int x = 0; x < count.x; ++x) {
                surface.Tint(kConcrete.Scaled(0.86f + 0.12f * Noise::Cell(x, z)));
                surface.Plane(AtHeight(yard.low + (Vec2(x, z) + 0.5f) * panel, 0.0f), panel);
            }
        }
        Flush();
    }

    void PaintChequer(float distance) {
        const RoutePoint line = plan.route.At(distance);
        const int squares = RoundToInt(2.0f * line.halfWidth);
        const float side = 2.0f * line.halfWidth / static_cast<float>(squares);
        paint.Push().Translate(line.Beside(-line.halfWidth, 3.0f * kPaintLift)).Rotate(line.Rotation());
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; i < squares; ++i) {
                paint.Tint((row + i) % 2 == 0 ? kLinePaint : kDarkPaint);
                paint.Plane(AtHeight((Vec2(i, row) + 0.5f) * side, 0.0f), Vec2(side));
            }
        }
        paint.Pop();
        Flush();
    }

    /// The piano keys and the number at the head of a runway.
    void PaintThreshold() {
        const RoutePoint head = plan.route.At(plan.startDistance + 8.0f);
        paint.Push().Tint(kLinePaint).Translate(head.Beside(0.0f, 2.0f * kPaintLift));
        for (float across = 5.0f; across < head.halfWidth - 1.5f; across += 1.8f) {
            for (const float side : kBothSides) paint.Plane({side * across, 0.0f, 10.0f}, {0.9f, 20.0f});
        }
        paint.Translate({0.0f, 0.0f, 32.0f}).Rotate(Euler(90.0f, 0.0f, 0.0f)).Scale({1.0f, 1.6f, 1.0f});
        AddLettering(paint, "36", 6.0f);
        paint.Pop();
        Flush();
    }

    StaticBatch Merged() {
        batch.Prepare();
        return std::move(batch);
    }

private:
    void Flush() {
        if (!surface.Data().vertices.empty()) {
            const MeshPtr near = surface.Build();
            // A stretch that another's far form spans has an empty one; a piece without one is drawn whole.
            const bool hasFarForm = spanned || !farSurface.Data().vertices.empty();
            farSurface.Data().slots.resize(near->slots.size());
            const MeshPtr farForm = farSurface.Build();
            batch.Add(*near, materials, Mat4(1.0f),
                      {.castsShadows = false, .drawDistance = kSurfaceReach, .farFrom = kFarSurfaceFrom}, kWhite,
                      hasFarForm ? farForm.get() : nullptr);
            spanned = false;
        }
        if (!paint.Data().vertices.empty()) {
            batch.Add(*paint.Build(), {decal}, Mat4(1.0f), {.castsShadows = false, .drawDistance = kPaintReach});
        }
    }

    /// Joins the same cross-section at one point and at another.
    template <class RibsOf>
    static void AddRibbon(MeshBuilder& into, const RoutePoint& from, const RoutePoint& to, Slot slot, RibsOf ribsOf,
                          float drop = 0.0f) {
        into.Slot(slot).Tint(kWhite);
        const auto first = static_cast<std::uint32_t>(into.Data().vertices.size());
        std::uint32_t count = 0;
        for (const RoutePoint* point : {&from, &to}) {
            const auto ribs = ribsOf(*point);
            const Vec3 normal = glm::cross(point->forward, point->right);
            for (const Rib& rib : ribs) into.AddVertex({point->Beside(rib.across, rib.up - drop), normal, rib.color});
            count = static_cast<std::uint32_t>(ribs.size());
        }
        for (std::uint32_t i = first; i + 1 < first + count; ++i) {
            into.AddTriangle(i, i + count, i + count + 1).AddTriangle(i, i + count + 1, i + 1);
        }
    }

    void AddSurface(int index, int farEnd) {
        const Slot road = IsLoose(points[index].surface) ? kLooseSlot : kPavingSlot;
        const auto leftVerge = [this](const RoutePoint& point) {
            std::array<Rib, 3> ribs = VergeRibs(point, kLeftSide);
            std::swap(ribs.front(), ribs.back());
            return ribs;
        };
        const auto rightVerge = [this](const RoutePoint& point) { return VergeRibs(point, kRightSide); };
        const RoutePoint& here = points[index];
        AddRibbon(surface, here, points[index + 1], road, [this](const RoutePoint& point) { return RoadRibs(point); });
        AddRibbon(surface, here, points[index + 1], kVergeSlot, leftVerge);
        AddRibbon(surface, here, points[index + 1], kVergeSlot, rightVerge);
        spanned = farEnd == index;
        if (spanned) return;
        const RoutePoint& end = points[farEnd];
        AddRibbon(
            farSurface, here, end, road, [this](const RoutePoint& point) { return FarRoadRibs(point); }, kFarDrop);
        AddRibbon(farSurface, here, end, kVergeSlot, leftVerge, kFarDrop);
        AddRibbon(farSurface, here, end, kVergeSlot, rightVerge, kFarDrop);
    }

    /// Darker along the two lines that cars take, and unevenly worn.
    std::array<Rib, 5> RoadRibs(const RoutePoint& point) const {
        const bool loose = IsLoose(point.surface);
        const auto worn = [&](float row, float shade) {
            const float wear = Noise::Perlin({point.distance / (loose ? 7.0f : 16.0f), row + 0.5f}) - 0.5f;
            return ColorOf(point.surface).Scaled(shade + wear * (loose ? 0.34f : 0.16f));
        };
        const float lane = plan.layout.kind == LayoutKind::Strip ? 2.9f : point.halfWidth * 0.42f;
        const float edge = loose ? 1.1f : 1.06f;
        return {Rib{-point.halfWidth, worn(0.0f, edge)}, Rib{-lane, worn(3.0f, 0.88f)}, Rib{0.0f, worn(6.0f, edge)},
                Rib{lane, worn(9.0f, 0.88f)}, Rib{point.halfWidth, worn(12.0f, edge)}};
    }

    /// The road's shading from afar: its lanes, darker than its edges and middle, come to the mean of the two.
    std::array<Rib, 3> FarRoadRibs(const RoutePoint& point) const {
        const std::array<Rib, 5> ribs = RoadRibs(point);
        const auto mean = [](const Rib& a, const Rib& b) {
            return Color{(a.color.r + b.color.r) * 0.5f, (a.color.g + b.color.g) * 0.5f, (a.color.b + b.color.b) * 0.5f,
                         a.color.a};
        };
        return {Rib{ribs[0].across, mean(ribs[0], ribs[1])}, Rib{ribs[2].across, mean(ribs[1], ribs[2])},
                Rib{ribs[4].across, mean(ribs[3], ribs[4])}};
    }

    /// From the road outwards.
    std::array<Rib, 3> VergeRibs(const RoutePoint& point, float side) const {
        const float growth = Noise::Perlin({point.distance / 9.0f, side * 3.5f});
        const Color trodden = IsLoose(point.surface) ? ColorOf(point.surface) : palette.shore;
        return {Rib{side * point.halfWidth, Lerp(palette.verge, trodden, 0.2f + growth * 0.7f)},
                Rib{side * (point.Corridor() + 0.4f), palette.verge.Scaled(0.85f + 0.3f * growth)},
                Rib{side * (point.Corridor() + kSkirtWidth), palette.ground, -kSkirtDrop}};
    }

    /// A stripe along a stretch. Its middle lies `share` of the half width plus `offset` metres to the right.
    void Stripe(int index, float share, float offset, float width, Color color) {
        const auto at = [&](const RoutePoint& point, float edge) {
            return point.Beside(point.halfWidth * share + offset + edge * width / 2.0f, kPaintLift);
        };
        const RoutePoint& a = points[index];
        const RoutePoint& b = points[index + 1];
        paint.Tint(color).Quad(at(a, -1.0f), at(b, -1.0f), at(b, 1.0f), at(a, 1.0f));
    }

    void PaintRoad(int index) {
        if (index % 4 < 2) Stripe(index, 0.0f, 0.0f, 0.22f, palette.centreLine);
        const bool kerbed = std::abs(points[index].curvature) > kKerbBend;
        for (const float side : kBothSides) {
            Stripe(index, side, -side * 0.45f, 0.22f, kLinePaint);
            const Color kerb = index % 2 == 0 ? palette.accent : kLinePaint;
            if (kerbed) Stripe(index, side, side * kKerbWidth / 2.0f, kKerbWidth, kerb);
        }
    }

    void PaintRunway(int index) {
        constexpr float kThresholdLength = 50.0f;
        const float past = points[index].distance - plan.startDistance;
        if (index % 8 < 5 && (past < 0.0f || past > kThresholdLength)) Stripe(index, 0.0f, 0.0f, 0.5f, kLinePaint);
        for (const float side : kBothSides) {
            Stripe(index, side, -side * 0.6f, 0.45f, kLinePaint);
            if (index % 24 < 5 && past > kThresholdLength) Stripe(index, side * 0.64f, 0.0f, 2.2f, kLinePaint);
            if (index % 2 == 0) Stripe(index, side, side * 0.5f, 1.0f, Color::Hex(0xF2C230));
        }
    }

    void PaintLane(int index) {
        for (const float side : kBothSides) {
            if (plan.IsCrossed(points[index], side * points[index].halfWidth)) continue;
            if (index % 4 < 3) Stripe(index, side, side * 0.12f, 0.24f, kLinePaint);
        }
        const Vec2 here = OnMap(points[index].position);
        Stripe(index, 0.0f, 0.0f, 2.0f * points[index].halfWidth,
               kAsphalt.Scaled(1.1f + 0.2f * Noise::Perlin(here / 9.0f)));
    }

    const TrackPlan& plan;
    const PaletteData& palette;
    const std::vector<RoutePoint>& points;
    const std::vector<MaterialPtr> materials{Material::Matte(kWhite, Material::Detail::Asphalt),
                                             Material::Matte(kWhite, Material::Detail::Gravel),
                                             GroundMaterial(plan.scene->landform.verge)};
    const MaterialPtr decal = std::make_shared<Material>(Material{.detail = Material::Detail::Asphalt, .decal = true});
    MeshBuilder surface;
    MeshBuilder farSurface;
    bool spanned = false;  ///< The stretch being added is drawn from afar by an earlier one's far form.
    MeshBuilder paint;
    StaticBatch batch{kChunkSize, /*onlyDraws=*/true};
};

}  // namespace

StaticBatch PrepareRoadLooks(const TrackPlan& plan, const MapArea& focus) {
    RoadPainter painter(plan);
    const std::vector<RoutePoint>& points = plan.route.points;
    const auto inFocus = [&](int i) { return focus.Contains(OnMap(points[i].position)); };
    int farEnd = 0;
    for (int i = 0; i + 1 < Count(points); ++i) {
        if (!inFocus(i)) continue;
        // A far form spans a few stretches, from the first of each group in focus to the next group or the first
        // stretch beyond the focus.
        if (i >= farEnd) {
            farEnd = i + 1;
            while (farEnd % kFarSteps != 0 && farEnd + 1 < Count(points) && inFocus(farEnd)) ++farEnd;
            painter.AddStretch(i, farEnd);
        } else {
            painter.AddStretch(i, i);
        }
    }
    painter.PaintChequer(plan.startDistance);
    if (plan.HasFinishLine()) painter.PaintChequer(plan.finishDistance);
    if (plan.layout.kind == LayoutKind::Strip) painter.PaintThreshold();
    if (plan.IsConeCourse()) {
        painter.AddYard();
        painter.PaintChequer(plan.finishDistance - 3.0f);
    }
    return painter.Merged();
}

void BuildRoadLooks(StaticBatch road, Object& root) {
    road.Build(root.AddChild("Road"), /*drawOnly=*/true);
}

}  // namespace kv
