/*
 * Samples a spline at short steps and draws the stretch behind the object as a ribbon.
 * `Reparametrize` turns the knots into samples with their running distance; each late frame
 * `FindHead` moves the head to one of those samples, and `Submit` rebuilds the mesh from there
 * back to the tail.
 */
#include "engine/render/trail.h"

#include "engine/base/containers.h"
#include "engine/render/draw_queue.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kSampleSpacing = 0.7f;  ///< m.
constexpr float kArrowSpacing = 1.8f;   ///< m.
constexpr float kEndFade = 3.0f;        ///< m.
/// What a metre along the spline counts for against a metre beside it, in choosing the head.
constexpr float kJumpPenalty = 0.1f;

// At t = 0 this gives `from` and at t = 1 `to`; the outer two points only bend the curve between
// them.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 cubic = (from - to) * 3.0f + after - before;
    const Vec3 square = before * 2.0f - from * 5.0f + to * 4.0f - after;
    return from + ((cubic * t + square) * t + (to - before)) * (t * 0.5f);
}

/// One arrow on a faint band, pointing to the top.
Bitmap ArrowBitmap() {
    constexpr int kSize = 64;
    return Bitmap::Painted(kSize, kSize, [](int x, int y) {
        const Vec2 place = (Vec2(x, y) + 0.5f) / static_cast<float>(kSize);
        const float fromMiddle = std::abs(place.x - 0.5f);
        const float arrow = SmoothRamp(0.19f, 0.16f, std::abs(place.y - 0.3f - fromMiddle * 0.8f));
        return kWhite.WithAlpha(Lerp(0.22f, 1.0f, arrow) * SmoothRamp(0.5f, 0.46f, fromMiddle));
    });
}

}  // namespace

Trail::Trail() : material{.blend = Material::Blend::Transparent, .lit = false, .twoSided = true, .decal = true} {
    material.texture = Texture::FromBitmap(ArrowBitmap(), {.mipmaps = true, .repeat = true});
}

void Trail::Clear() {
    knots.clear();
    samples.clear();
    head = 0.0f;
}

void Trail::AddKnot(Vec3 position) {
    knots.push_back(position);
}

void Trail::Reparametrize() {
    samples.clear();
    if (knots.size() < 2) return;

    // The first and last knots stand in for the neighbours that they lack.
    const auto knot = [this](int i) { return knots[static_cast<std::size_t>(Clamp(i, 0, Count(knots) - 1))]; };
    samples.push_back({knots.front(), 0.0f});
    for (int i = 0; i + 1 < Count(knots); ++i) {
        // Knots 2 m apart give 3 steps, at t = 1/3, 2/3 and 1. Two at the same place give none, so
        // nothing is divided by zero.
        const int steps = CeilToInt(glm::distance(knot(i), knot(i + 1)) / kSampleSpacing);
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec3 position = CatmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), t);
            samples.push_back({position, Length() + glm::distance(samples.back().position, position)});
        }
    }
    head = 0.0f;
    FindHead();
}

void Trail::OnLateFrame() {
    FindHead();
}

void Trail::FindHead() {
    const Vec3 position = Owner().Position();
    const Sample* best = nullptr;
    float least = kInfinity;
    for (const Sample& sample : samples) {
        // With the head at 20 m, a sample at 21 m that is 0.5 m away costs 0.6, while one at 60 m
        // that is 0.1 m away costs 4.1 and loses. The jump is compared alone first, to spare
        // measuring the distance.
        const float jump = std::abs(sample.distance - head) * kJumpPenalty;
        if (jump >= least) continue;
        const float cost = jump + glm::distance(sample.position, position);
        if (cost >= least) continue;
        least = cost;
        best = &sample;
    }
    if (best) head = best->distance;
}

void Trail::Submit(DrawQueue& queue) const {
    material.color = color;
    BuildMesh();
    queue.Add(mesh, material);
}

void Trail::BuildMesh() const {
    mesh.slots.resize(1);
    std::vector<std::uint32_t>& indices = mesh.slots.front();
    mesh.vertices.clear();
    indices.clear();

    const float tail = std::max(head - maxLength, 0.0f);
    for (std::size_t i = 0; i < samples.size() && samples[i].distance <= head; ++i) {
        const auto& [position, distance] = samples[i];
        if (distance < tail) continue;
        const Vec3 ahead = samples[std::min(i + 1, samples.size() - 1)].position - samples[i == 0 ? 0 : i - 1].position;
        const Vec3 toRight = Normalized(glm::cross(kUp, ahead)) * (width * 0.5f);
        // Alpha is 0 at both ends and rises over 3 m, so a ribbon of 4 m gets no higher than 2/3.
        const Color fade = kWhite.WithAlpha(std::min(head - distance, distance - tail) / kEndFade);
        const auto left = static_cast<std::uint32_t>(mesh.vertices.size());
        // The texture runs by distance from the spline's start, so the arrows stay in place while
        // the head moves on.
        mesh.vertices.push_back({position + kUp * lift - toRight, kUp, fade, {0.0f, distance / kArrowSpacing}});
        mesh.vertices.push_back({position + kUp * lift + toRight, kUp, fade, {1.0f, distance / kArrowSpacing}});
        // Joins this pair to the one before: for `left` = 2, the triangles are 0, 2, 3 and 0, 3,
        // 1.
        if (left > 0) indices.insert(indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    mesh.Changed();
}

}  // namespace kv
