/*
 * Works out a route from a layout's knots. The polygon's corners become arcs, the line is
 * resampled evenly, smoothed and given its crests, and then each point takes the settings of the
 * knot it follows. `Measure` must run after all of that, because it derives distances, directions
 * and curvatures from the final positions. `roadsides` is filled in step with the route's points,
 * so one index serves both.
 */
#include "content/tracks/track_plan.h"

#include "engine/base/containers.h"
#include "engine/base/strings.h"

namespace kv {
namespace {

constexpr float kRoadSpacing = 3.0f;
constexpr float kConeCourseSpacing = 1.5f;
// A corner of 90 degrees is traced in about 90 steps.
constexpr float kArcStep = 1.0f * kDegToRad;
constexpr float kRoadBehindStart = 45.0f;
constexpr float kConeCourseBehindStart = 12.0f;
constexpr float kSpawnBehindLine = 4.5f;
constexpr float kLaneOffset = 2.7f;
constexpr float kYardMargin = 24.0f;
constexpr float kGantryPastLine = 9.0f;  ///< So that the cars on the grid have it in view.
constexpr float kLegBehindBarrier = 0.9f;
constexpr float kNarrowestHalfSpan = 8.5f;

// How many points either way each quantity is averaged over.
constexpr int kBendEasing = 2;
// Counted in points, so the reach depends on the spacing: 8 points are 24 m on a road and 12 m on
// a cone course.
constexpr int kSlopeEasing = 8;
constexpr int kWidthEasing = 5;

/// A point of the rounded polygon, and the knot that it follows.
struct Trace {
    Vec3 position;
    // Set from the start of a knot's arc onwards, so its settings hold from there until the next
    // arc.
    int knot = 0;
};

/// Replaces the corner at a knot with its arc. The height runs evenly through the arc.
void TraceCorner(Vec3 before, const RouteKnot& knot, Vec3 after, int index, std::vector<Trace>& traces) {
    const Vec2 in = OnMap(knot.at - before);
    const Vec2 out = OnMap(after - knot.at);
    // Positive to the right: coming along +z and leaving along +x gives +90 degrees.
    const float turn = std::atan2(in.y * out.x - in.x * out.y, glm::dot(in, out));
    // How far before and after the corner the arc begins and ends: a radius of 20 m and a turn of
    // 90 degrees give 20 m. Each leg must have room for the arcs at both its ends.
    const float tangent = knot.radius * std::tan(std::abs(turn) / 2.0f);
    const Vec3 entry = Lerp(knot.at, before, tangent / glm::length(in));
    const Vec3 exit = Lerp(knot.at, after, tangent / glm::length(out));

    const float heading = std::atan2(in.x, in.y);
    const auto rightAt = [](float angle) { return Vec3(std::cos(angle), 0.0f, -std::sin(angle)); };
    // The centre lies to the right of the entry for a right turn and to the left for a left one.
    // Subtracting the same signed offset below leads back onto the arc.
    const float toCentre = Sign(turn) * knot.radius;
    const Vec3 centre = entry + rightAt(heading) * toCentre;
    // At least one step, so that a knot on a straight line doesn't divide by zero.
    const int steps = std::max(1, CeilToInt(std::abs(turn) / kArcStep));
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        Vec3 position = centre - rightAt(heading + turn * t) * toCentre;
        position.y = Lerp(entry.y, exit.y, t);
        traces.push_back({position, index});
    }
}

std::vector<Trace> TraceKnots(const std::vector<RouteKnot>& knots, bool loop) {
    std::vector<Trace> traces{{knots.front().at, 0}};
    const int count = Count(knots);
    // Knot 0 is never rounded, since a loop starts and ends there. Of five knots, a loop rounds 1
    // to 4, the last of them turning towards knot (4 + 1) % 5 = 0, while an open road rounds 1 to
    // 3.
    for (int i = 1; i < (loop ? count : count - 1); ++i) {
        TraceCorner(knots[i - 1].at, knots[i], knots[(i + 1) % count].at, i, traces);
    }
    traces.push_back({loop ? knots.front().at : knots.back().at, count - 1});
    return traces;
}

/// Evenly spaced points from the first trace to the last, about `spacing` apart.
std::vector<Trace> Resample(const std::vector<Trace>& traces, float spacing) {
    std::vector<float> distances{0.0f};
    for (int i = 1; i < Count(traces); ++i) {
        distances.push_back(distances.back() + glm::distance(traces[i - 1].position, traces[i].position));
    }
    // Rounded to whole steps so that the last point falls on the end: 100 m at a spacing of 3
    // gives 33 steps of about 3.03 m.
    const int steps = std::max(1, RoundToInt(distances.back() / spacing));
    std::vector<Trace> even;
    for (int step = 0, i = 0; step <= steps; ++step) {
        const float distance = distances.back() * static_cast<float>(step) / static_cast<float>(steps);
        while (i + 2 < Count(traces) && distances[i + 1] < distance) ++i;
        // `i` only moves on, as the distances rise. Repeated points, such as those of a corner
        // with radius 0, are stepped over.
        const float t = InverseLerp(distances[i], distances[i + 1], distance);
        even.push_back({Lerp(traces[i].position, traces[i + 1].position, t), traces[i].knot});
    }
    return even;
}

/// Averages `field(element)` over `reach` neighbours either way, twice. The ends of an open list stay where they are.
template <class Element, class Field>
void Ease(std::vector<Element>& list, bool loop, int reach, Field field) {
    const int last = Count(list) - 1;
    std::vector<float> before(list.size());
    for (int pass = 0; pass < 2; ++pass) {
        // Copied first, so that each element averages the values from before this pass and not
        // neighbours already changed.
        for (int i = 0; i <= last; ++i) before[i] = field(list[i]);
        for (int i = 0; i <= last; ++i) {
            // The window shrinks near an open end to stay symmetrical: element 2 looks two either
            // way, and element 0 only at itself, so it doesn't move.
            const int span = loop ? reach : std::min({reach, i, last - i});
            float change = 0.0f;
            // A loop's last element stands at the same place as its first, so indices wrap at
            // `last` and not at the size. With `last` = 100, k = -2 reads 98 and k = 101 reads 1.
            // The reach must not exceed `last`.
            for (int k = i - span; k <= i + span; ++k) change += before[loop ? (k + last) % last : k] - before[i];
            // Adding the mean difference gives the plain average, but sums small numbers instead
            // of large coordinates, which loses less precision.
            field(list[i]) += change / static_cast<float>(2 * span + 1);
        }
    }
}

std::vector<Trace> TraceCentreLine(const LayoutData& layout, bool loop, float spacing) {
    std::vector<Trace> line = Resample(TraceKnots(layout.knots, loop), spacing);
    Ease(line, loop, kBendEasing, [](Trace& trace) -> float& { return trace.position.x; });
    Ease(line, loop, kBendEasing, [](Trace& trace) -> float& { return trace.position.z; });
    Ease(line, loop, kSlopeEasing, [](Trace& trace) -> float& { return trace.position.y; });

    constexpr float kCrestsFrom = 100.0f;
    constexpr float kCrestsFull = 260.0f;
    for (int i = 0; i < Count(line); ++i) {
        // Crests come after the smoothing, which would flatten them, and fade in between 100 and
        // 260 m, so the start stays free of them.
        const float distance = static_cast<float>(i) * spacing;
        const float wave = std::sin(2.0f * kPi * distance / layout.crests.y);
        line[i].position.y += layout.crests.x * wave * SmoothRamp(kCrestsFrom, kCrestsFull, distance);
    }
    return line;
}

/// Fills in the distances, directions and curvatures from the positions.
void Measure(Route& route) {
    std::vector<RoutePoint>& points = route.points;
    const int last = Count(points) - 1;
    // At a loop's join the neighbours skip the doubled point: before 0 comes `last - 1`, and after
    // `last` comes 1. An open end stands in for its own missing neighbour.
    const auto before = [&](int i) -> RoutePoint& { return points[i > 0 ? i - 1 : (route.loop ? last - 1 : 0)]; };
    const auto after = [&](int i) -> RoutePoint& { return points[i < last ? i + 1 : (route.loop ? 1 : last)]; };

    float length = 0.0f;
    for (int i = 0; i < last; ++i) length += glm::distance(points[i].position, points[i + 1].position);
    // Measured again, because smoothing cuts corners and crests add length.
    route.spacing = length / static_cast<float>(last);
    for (int i = 0; i <= last; ++i) {
        points[i].distance = route.spacing * static_cast<float>(i);
        points[i].forward = Normalized(after(i).position - before(i).position);
        points[i].right = Normalized(glm::cross(kUp, points[i].forward));
    }
    // A loop of its own, since it needs the `right` of both neighbours. The cross product is the
    // sine of the turn over two steps, positive to the right: on a radius of 30 m with points 3 m
    // apart, sin(0.2) / 6 is about 1/30.
    for (int i = 0; i <= last; ++i) {
        points[i].curvature = glm::cross(before(i).right, after(i).right).y / (2.0f * route.spacing);
    }
}

void Apply(const RouteKnot& knot, RoutePoint& point, Roadside& roadside) {
    if (knot.width) point.halfWidth = *knot.width / 2.0f;
    point.verge = knot.verge.value_or(point.verge);
    point.surface = knot.surface.value_or(point.surface);
    roadside.left = knot.left.value_or(roadside.left);
    roadside.right = knot.right.value_or(roadside.right);
    roadside.lean = knot.lean.value_or(roadside.lean);
}

Gateway GatewayAt(const RoutePoint& point) {
    // `right` is level, so this forward is level too and the gateway stands upright on a slope.
    return {{point.position, LookRotation(glm::cross(point.right, kUp))},
            std::max(point.Corridor() + kLegBehindBarrier, kNarrowestHalfSpan)};
}

}  // namespace

// The references point into the scene that `scene` keeps alive, so it has to be initialised before
// them, and members are initialised in the order of their declaration. A bad index throws
// `std::out_of_range`.
TrackPlan::TrackPlan(std::shared_ptr<const SceneData> sceneData, int layoutIndex)
    : scene(std::move(sceneData)),
      layout(scene->layouts.at(layoutIndex)),
      light(layout.light ? *layout.light : scene->light),
      palette(layout.palette ? *layout.palette : scene->palette),
      scatter(layout.scatter ? *layout.scatter : scene->scatter) {
    route.loop = layout.kind == LayoutKind::Loop;
    RoutePoint point;
    Roadside roadside;
    int applied = 0;
    for (const Trace& trace : TraceCentreLine(layout, route.loop, IsConeCourse() ? kConeCourseSpacing : kRoadSpacing)) {
        // `point` and `roadside` carry their values from knot to knot. Resampling may step over a
        // short corner, so all knots passed are applied in turn: from 3 to 5, first 4 and then 5.
        for (; applied <= trace.knot; ++applied) Apply(layout.knots[applied], point, roadside);
        point.position = trace.position;
        route.points.push_back(point);
        roadsides.push_back(roadside);
        bounds = {glm::min(bounds.low, OnMap(point.position)), glm::max(bounds.high, OnMap(point.position))};
    }
    // Settings change abruptly at a knot; this turns a change of width into a taper.
    Ease(route.points, route.loop, kWidthEasing, [](RoutePoint& each) -> float& { return each.halfWidth; });
    Ease(route.points, route.loop, kWidthEasing, [](RoutePoint& each) -> float& { return each.verge; });
    Measure(route);

    startDistance = IsConeCourse() ? kConeCourseBehindStart : kRoadBehindStart;
    // A loop finishes one lap past its start line, beyond the route's own length: with 1000 m of
    // route, at 1045 m.
    finishDistance = IsConeCourse() ? route.Length() : startDistance + (route.loop ? route.Length() : layout.length);
}

MapArea TrackPlan::Yard() const {
    return bounds.Grown(kYardMargin);
}

bool TrackPlan::IsCrossed(const RoutePoint& point, float across) const {
    constexpr float kSlack = 0.1f;
    const Vec3 place = point.Beside(across);
    // On a clear stretch the nearest point of the route is `across` away. With `across` = 20 and
    // another stretch 15 m off, 15 < 19.9 reports a crossing; the slack absorbs small errors.
    return glm::distance(route.At(route.Locate(place)).position, place) < std::abs(across) - kSlack;
}

Gateway TrackPlan::StartGantry() const {
    return GatewayAt(route.At(startDistance + kGantryPastLine));
}

Gateway TrackPlan::FinishArch() const {
    return GatewayAt(route.At(finishDistance));
}

Pose TrackPlan::SpawnPose(int index) const {
    const RoutePoint grid = route.At(startDistance - kSpawnBehindLine);
    // On a road or strip the cars stand at -2.7 and +2.7. On a loop or cone course, index 0 stands
    // in the middle.
    const float left = HasFinishLine() ? -kLaneOffset : 0.0f;
    return {grid.Beside(left + 2.0f * kLaneOffset * static_cast<float>(index)), grid.Rotation()};
}

std::shared_ptr<const TrackPlan> LoadTrackPlan(std::string_view levelId) {
    const std::vector<std::string_view> names = Split(levelId, '.');
    const auto scene = std::make_shared<const SceneData>(LoadSceneData(names.front()));
    // An id without a dot has the same first and last name. If that or an unknown name matches no
    // layout, the first is taken, which `LoadSceneData` has made sure exists.
    const int index = IndexIf(scene->layouts, [&names](const LayoutData& layout) { return layout.id == names.back(); });
    return std::make_shared<const TrackPlan>(scene, std::max(index, 0));
}

}  // namespace kv
