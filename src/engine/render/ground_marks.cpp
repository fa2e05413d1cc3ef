#include "engine/render/ground_marks.h"

#include "engine/render/draw_queue.h"

namespace kv {
namespace {

constexpr float kLift = 0.02f;    ///< m.
constexpr float kMaxStep = 8.0f;  ///< m; beyond it the wheel has jumped, and a new strip starts.

}  // namespace

GroundMarks::GroundMarks(int capacity)
    : marks(static_cast<std::size_t>(std::max(capacity, 2))),
      material{.blend = Material::Blend::Transparent, .decal = true} {}

int GroundMarks::Add(Vec3 point, Vec3 normal, float intensity, int previous) {
    Mark mark{point + normal * kLift, normal, Vec3(0.0f), color.WithAlpha(0.0f)};
    if (Holds(previous)) {
        Mark& before = marks[PlaceOf(previous)];
        const Vec3 step = mark.point - before.point;
        if (glm::length(step) < minStep) return previous;
        if (glm::length(step) <= kMaxStep) {
            mark.previous = previous;
            mark.toRight = Normalized(glm::cross(normal, step)) * (width * 0.5f);
            mark.color.a = color.a * Clamp01(intensity);
            if (before.previous == kNone) before.toRight = mark.toRight;
        }
    }
    marks[PlaceOf(added)] = mark;
    oldest = std::max(oldest, added + 1 - static_cast<int>(marks.size()));
    stale = true;
    return added++;
}

void GroundMarks::Clear() {
    oldest = added;
    stale = true;
}

int GroundMarks::Count() const {
    return added - oldest;
}

bool GroundMarks::Holds(int mark) const {
    return mark >= oldest && mark < added;
}

void GroundMarks::Submit(DrawQueue& queue) const {
    if (std::exchange(stale, false)) BuildMesh();
    if (!mesh.slots.empty() && !mesh.slots.front().empty()) return queue.Add(mesh, material);

    // The driver compiles the marks' shader when they are first drawn: in the frame of the first skid, which it would
    // stall. Until there are some, a triangle of no size just ahead of the eye is drawn instead, which shows nothing.
    const View& view = queue.Viewer();
    const Vec3 ahead = view.pose.position + view.Forward();
    if (standIn.vertices.empty() || standIn.vertices.front().position != ahead) {
        standIn.vertices.assign(3, {ahead, kUp, kClear});
        standIn.slots = {{0, 1, 2}};
        standIn.Changed();
    }
    queue.Add(standIn, material);
}

void GroundMarks::BuildMesh() const {
    mesh.slots.resize(1);
    std::vector<std::uint32_t>& indices = mesh.slots.front();
    mesh.vertices.clear();
    mesh.vertices.reserve(marks.size() * 2);
    indices.clear();
    indices.reserve(marks.size() * 6);

    const auto leftOf = [this](int mark) { return static_cast<std::uint32_t>(mark - oldest) * 2; };
    for (int id = oldest; id < added; ++id) {
        const Mark& mark = marks[PlaceOf(id)];
        mesh.vertices.push_back({mark.point - mark.toRight, mark.normal, mark.color});
        mesh.vertices.push_back({mark.point + mark.toRight, mark.normal, mark.color});
        if (!Holds(mark.previous)) continue;
        const std::uint32_t from = leftOf(mark.previous);
        const std::uint32_t to = leftOf(id);
        indices.insert(indices.end(), {from, to, to + 1, from, to + 1, from + 1});
    }
    mesh.Changed();
}

}  // namespace kv
