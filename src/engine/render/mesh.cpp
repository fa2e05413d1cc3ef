#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/app_local.h"
#include "engine/base/heap.h"
#include "engine/render/gpu.h"

namespace kv {
namespace {

AppLocal<bool> keepDrawOnlyVertices;
/// Of every mesh, counted up at each: see `Mesh::Sending`.
AppLocal<std::uint64_t> sendings;

static_assert(sizeof(CompactVertex) == 24);

std::uint32_t TenBits(float value) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(value * 511.0f))) & 0x3FFu;
}

bool WithinUnit(float value) {
    return value >= 0.0f && value <= 1.0f;
}

}  // namespace

bool FitsCompact(const Vertex& vertex) {
    return std::abs(vertex.normal.x) <= 1.0f && std::abs(vertex.normal.y) <= 1.0f &&
           std::abs(vertex.normal.z) <= 1.0f && WithinUnit(vertex.uv.x) && WithinUnit(vertex.uv.y);
}

CompactVertex Compact(const Vertex& vertex) {
    const auto steps = [](float unit) { return static_cast<std::uint16_t>(std::lround(unit * 65535.0f)); };
    return {.position = vertex.position,
            .normal = TenBits(vertex.normal.x) | TenBits(vertex.normal.y) << 10 | TenBits(vertex.normal.z) << 20,
            .color = vertex.color,
            .uv = {steps(vertex.uv.x), steps(vertex.uv.y)}};
}

Vertex Expanded(const CompactVertex& vertex) {
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        int steps = static_cast<int>((vertex.normal >> (10 * axis)) & 0x3FFu);
        if (steps >= 512) steps -= 1024;
        normal[axis] = std::max(static_cast<float>(steps) / 511.0f, -1.0f);
    }
    return {.position = vertex.position,
            .normal = normal,
            .color = vertex.color,
            .uv = Vec2(vertex.uv[0], vertex.uv[1]) / 65535.0f};
}

void KeepDrawOnlyVertices(bool keep) {
    *keepDrawOnlyVertices = keep;
}

Mesh::Derived::Derived() = default;
Mesh::Derived::Derived(const Derived&) {}
Mesh::Derived::~Derived() = default;

Mesh::Derived& Mesh::Derived::operator=(const Derived&) {
    measured = uploaded = letGo = false;
    slotSizes.clear();
    return *this;
}

void Mesh::Changed() {
    derived.measured = derived.uploaded = false;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0.0f);
    for (const auto& indices : slots) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vertex& a = vertices[indices[i]];
            Vertex& b = vertices[indices[i + 1]];
            Vertex& c = vertices[indices[i + 2]];
            const Vec3 weighted = glm::cross(b.position - a.position, c.position - a.position);
            a.normal += weighted;
            b.normal += weighted;
            c.normal += weighted;
        }
    }
    for (Vertex& vertex : vertices) vertex.normal = UnitNormal(vertex.normal);
    Changed();
}

const Bounds& Mesh::LocalBounds() const {
    if (!derived.measured) {
        derived.bounds = {};
        for (const Vertex& vertex : vertices) derived.bounds.Include(vertex.position);
        derived.measured = true;
    }
    return derived.bounds;
}

int Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) count += SlotSize(slot) / 3;
    return static_cast<int>(count);
}

std::size_t Mesh::SlotStart(std::size_t slot) const {
    std::size_t start = 0;
    for (std::size_t before = 0; before < slot; ++before) start += SlotSize(before);
    return start;
}

std::size_t Mesh::SlotSize(std::size_t slot) const {
    return derived.letGo ? derived.slotSizes.at(slot) : slots.at(slot).size();
}

std::vector<std::uint32_t> Mesh::AllIndices() const {
    std::vector<std::uint32_t> all;
    all.reserve(static_cast<std::size_t>(TriangleCount()) * 3);
    for (const auto& indices : slots) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

bool Mesh::IsReadyToDraw() const {
    if (!derived.geometry) derived.geometry = std::make_unique<Gpu::Geometry>();
    if (!derived.uploaded || !derived.geometry->IsUploaded()) {
        // Its vertices went with the context they were sent to.
        if (derived.letGo) return false;
        Upload();
    }
    return true;
}

void Mesh::Draw(std::size_t firstSlot, std::size_t count) const {
    if (!IsReadyToDraw()) return;
    std::size_t first = 0;
    std::size_t length = 0;
    for (std::size_t slot = 0; slot < firstSlot + count; ++slot) (slot < firstSlot ? first : length) += SlotSize(slot);
    derived.geometry->Draw(first, length);
}

void Mesh::Draw(std::span<const IndexRange> ranges) const {
    if (IsReadyToDraw()) derived.geometry->Draw(ranges);
}

void Mesh::Upload() const {
    using Type = Gpu::Attribute::Type;
    // Meshes that change every frame have one slot, and so allocate nothing here.
    const std::vector<std::uint32_t> joined = slots.size() == 1 ? std::vector<std::uint32_t>() : AllIndices();
    const std::span<const std::uint32_t> indices = slots.size() == 1 ? slots.front() : joined;
    // Scenery that only draws is most of what the driver holds, for as long as the mesh, so it goes compact where its
    // vertices fit. Meshes that may change go as they are, in one layout from the first time to the last: the driver
    // prepares its work for each layout that a shader is drawn with, and a new one in the middle of a race would
    // stall a frame.
    if (derived.drawOnly && std::ranges::all_of(vertices, FitsCompact)) {
        std::vector<CompactVertex> compact(vertices.size());
        std::ranges::transform(vertices, compact.begin(), Compact);
        derived.geometry->Upload(compact, indices,
                                 {{3, Type::Float, offsetof(CompactVertex, position)},
                                  {4, Type::SignedTenBits, offsetof(CompactVertex, normal)},
                                  {4, Type::UnitByte, offsetof(CompactVertex, color)},
                                  {2, Type::UnitShort, offsetof(CompactVertex, uv)}});
    } else {
        derived.geometry->Upload(vertices, indices,
                                 {{3, Type::Float, offsetof(Vertex, position)},
                                  {3, Type::Float, offsetof(Vertex, normal)},
                                  {4, Type::UnitByte, offsetof(Vertex, color)},
                                  {2, Type::Float, offsetof(Vertex, uv)}});
    }
    derived.uploaded = true;
    derived.sending = ++*sendings;
    if (!derived.drawOnly || *keepDrawOnlyVertices) return;
    LocalBounds();
    // Only a mesh that was not made constant can have been marked with `DrawOnly`.
    Mesh& self = *const_cast<Mesh*>(this);
    std::size_t freed = self.vertices.capacity() * sizeof(Vertex);
    std::vector<Vertex>().swap(self.vertices);
    derived.slotSizes.clear();
    for (std::vector<std::uint32_t>& indices : self.slots) {
        derived.slotSizes.push_back(indices.size());
        freed += indices.capacity() * sizeof(std::uint32_t);
        std::vector<std::uint32_t>().swap(indices);
    }
    derived.letGo = true;
    // The graphics card takes a copy of each mesh as the last one is let go.
    HandingBack::Freed(freed);
}

Mesh CoarseOutline(const Mesh& mesh, float cell, std::uint32_t slotMask) {
    struct Cube {
        Vec3 sum{0.0f};
        int corners = 0;
    };
    const auto keyOf = [cell](Vec3 position) {
        const glm::ivec3 at(glm::floor(position / cell));
        constexpr std::int64_t kSpan = 1 << 21;
        return ((std::int64_t{at.x} + kSpan / 2) * kSpan + (std::int64_t{at.y} + kSpan / 2)) * kSpan + at.z + kSpan / 2;
    };

    // The cube of each corner that a chosen slot uses; the others stay out of the means.
    std::vector<std::uint32_t> cubeOf(mesh.vertices.size(), ~0u);
    std::unordered_map<std::int64_t, std::uint32_t> cubeAt;
    std::vector<Cube> cubes;
    for (std::size_t slot = 0; slot < mesh.slots.size() && slot < 32; ++slot) {
        if ((slotMask & (1u << slot)) == 0) continue;
        for (const std::uint32_t index : mesh.slots[slot]) {
            if (cubeOf[index] != ~0u) continue;
            const Vec3 position = mesh.vertices[index].position;
            const auto [found, added] = cubeAt.try_emplace(keyOf(position), static_cast<std::uint32_t>(cubes.size()));
            if (added) cubes.emplace_back();
            cubes[found->second].sum += position;
            ++cubes[found->second].corners;
            cubeOf[index] = found->second;
        }
    }

    Mesh outline;
    outline.vertices.resize(cubes.size());
    for (std::size_t i = 0; i < cubes.size(); ++i)
        outline.vertices[i].position = cubes[i].sum / static_cast<float>(cubes[i].corners);
    std::vector<std::uint32_t>& triangles = outline.slots.emplace_back();
    // A triangle is kept once, whichever corner it is written from; turned the other way it is another.
    std::unordered_set<std::uint64_t> kept;
    for (std::size_t slot = 0; slot < mesh.slots.size() && slot < 32; ++slot) {
        if ((slotMask & (1u << slot)) == 0) continue;
        const std::vector<std::uint32_t>& indices = mesh.slots[slot];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::array<std::uint32_t, 3> corners{cubeOf[indices[i]], cubeOf[indices[i + 1]], cubeOf[indices[i + 2]]};
            if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
            std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
            const std::uint64_t key =
                (std::uint64_t{corners[0]} * cubes.size() + corners[1]) * cubes.size() + corners[2];
            if (kept.insert(key).second) triangles.insert(triangles.end(), corners.begin(), corners.end());
        }
    }
    return outline;
}

namespace {

/// Of the 24 ways a triangle may face, a quarter of a face of a cube each: which axis leads, its sign, and the signs
/// of the other two. A triangle without area gets a 25th, which faces every way.
constexpr int kFacings = 25;

int FacingOf(Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    if (size.x + size.y + size.z == 0.0f) return kFacings - 1;
    const int lead = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const int second = (lead + 1) % 3;
    const int third = (lead + 2) % 3;
    return ((lead * 2 + (normal[lead] > 0.0f ? 1 : 0)) * 2 + (normal[second] > 0.0f ? 1 : 0)) * 2 +
           (normal[third] > 0.0f ? 1 : 0);
}

/// Keeps the tests on the safe side of rounding.
constexpr float kSpreadMargin = 1e-3f;

}  // namespace

bool MeshPart::FacesAwayFrom(Vec3 eye) const {
    if (spread >= 1.0f) return false;
    const Vec3 away = bounds.Center() - eye;
    const Vec3 half = bounds.Size() * 0.5f;
    const float radius = glm::length(half);
    const float along = glm::dot(facing, away);
    const float cosine = std::sqrt(1.0f - spread * spread);
    // Either bound proves it. For the ball around the part: the angle between `facing` and the way to any point of
    // it, widened by the spread, stays under a right angle, cos(angle + widest) > radius / distance.
    const float across = std::sqrt(std::max(glm::dot(away, away) - along * along, 0.0f));
    if (along * cosine - across * spread > radius * (1.0f + kSpreadMargin) + kSpreadMargin) return true;
    // For the box, which is closer for a flat part: a normal n within the spread and a way v to a point of the box
    // have n.v >= cos(widest) facing.v - sin(widest) |v|.
    const float leastAlong = along - glm::dot(glm::abs(facing), half);
    const float farthest = glm::length(away) + radius;
    return leastAlong * cosine - farthest * spread > kSpreadMargin * (1.0f + farthest);
}

bool MeshPart::FacesAwayFromLight(Vec3 towards) const {
    if (spread >= 1.0f) return false;
    const float length = glm::length(towards);
    return length > 0.0f && glm::dot(facing, towards) < -(spread + kSpreadMargin) * length;
}

Mesh CoarserForm(const Mesh& mesh, float cell) {
    struct Cluster {
        Vec3 position{0.0f};
        Vec3 normal{0.0f};
        Vec2 uv{0.0f};
        int corners = 0;
    };
    // A corner's slot, colour and way of facing keep it apart from its neighbours, so that creases, seams between
    // colours and slots stay where they were; within those, a cube of `cell` m is one corner.
    struct Key {
        glm::ivec3 cube;
        std::uint32_t color;  ///< Its four bytes.
        std::uint32_t facingAndSlot;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::size_t hash = key.facingAndSlot;
            for (const std::uint32_t word :
                 {static_cast<std::uint32_t>(key.cube.x), static_cast<std::uint32_t>(key.cube.y),
                  static_cast<std::uint32_t>(key.cube.z), key.color}) {
                hash = hash * 0x9E3779B97F4A7C15ull + word;
            }
            return hash ^ (hash >> 29);
        }
    };

    Mesh coarser;
    coarser.slots.resize(mesh.slots.size());
    std::unordered_map<Key, std::uint32_t, KeyHash> clusterAt;
    std::vector<Cluster> clusters;
    std::vector<PackedColor> colors;
    std::vector<std::uint32_t> clusterOf(mesh.vertices.size());
    std::unordered_set<std::uint64_t> kept;
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        const std::vector<std::uint32_t>& indices = mesh.slots[slot];
        for (const std::uint32_t index : indices) {
            const Vertex& vertex = mesh.vertices[index];
            const PackedColor color = vertex.color;
            const Key key{
                glm::ivec3(glm::floor(vertex.position / cell)),
                std::uint32_t{color.r} << 24 | std::uint32_t{color.g} << 16 | std::uint32_t{color.b} << 8 | color.a,
                static_cast<std::uint32_t>(slot * kFacings + FacingOf(vertex.normal))};
            const auto [found, added] = clusterAt.try_emplace(key, static_cast<std::uint32_t>(clusters.size()));
            if (added) {
                clusters.emplace_back();
                colors.push_back(color);
            }
            clusterOf[index] = found->second;
        }
        // Each vertex once, however many triangles share it.
        std::unordered_set<std::uint32_t> counted;
        for (const std::uint32_t index : indices) {
            if (!counted.insert(index).second) continue;
            Cluster& cluster = clusters[clusterOf[index]];
            cluster.position += mesh.vertices[index].position;
            cluster.normal += mesh.vertices[index].normal;
            cluster.uv += mesh.vertices[index].uv;
            ++cluster.corners;
        }
        // A triangle is kept once, whichever corner it is written from; turned the other way it is another.
        kept.clear();
        std::vector<std::uint32_t>& triangles = coarser.slots[slot];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::array<std::uint32_t, 3> corners{clusterOf[indices[i]], clusterOf[indices[i + 1]],
                                                 clusterOf[indices[i + 2]]};
            if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
            std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
            const std::uint64_t key =
                (std::uint64_t{corners[0]} << 42) ^ (std::uint64_t{corners[1]} << 21) ^ corners[2];
            if (kept.insert(key).second) triangles.insert(triangles.end(), corners.begin(), corners.end());
        }
    }
    coarser.vertices.resize(clusters.size());
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const Cluster& cluster = clusters[i];
        const float share = 1.0f / static_cast<float>(cluster.corners);
        coarser.vertices[i] = {cluster.position * share, UnitNormal(cluster.normal), colors[i], cluster.uv * share};
    }
    return coarser;
}

namespace {

void SortIntoParts(Mesh& mesh, float cellSide, const PieceSquares* pieces) {
    mesh.parts.clear();
    struct Triangle {
        std::uint64_t key;
        std::uint32_t first;  ///< Of its three indices.
    };
    std::vector<Triangle> triangles;
    std::vector<std::uint32_t> sorted;
    // Each part gets vertices of its own, one after the other, so that the few vertices of a part are all that
    // drawing it shades: a driver may shade every vertex between the least and the greatest index that it is given.
    std::vector<std::uint32_t> sourceOf;  ///< Of each new vertex, the old one.
    sourceOf.reserve(mesh.vertices.size());
    std::vector<std::uint32_t> renumbered(mesh.vertices.size());
    std::vector<std::uint32_t> numberedIn(mesh.vertices.size(), ~0u);
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        std::vector<std::uint32_t>& indices = mesh.slots[slot];
        const auto normalAt = [&](std::size_t first) {
            const Vec3 a = mesh.vertices[indices[first]].position;
            const Vec3 cross = glm::cross(mesh.vertices[indices[first + 1]].position - a,
                                          mesh.vertices[indices[first + 2]].position - a);
            const float area = glm::length(cross);
            return area > 0.0f ? cross / area : Vec3(0.0f);
        };
        Bounds extent;
        for (const std::uint32_t index : indices) extent.Include(mesh.vertices[index].position);
        triangles.clear();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a = mesh.vertices[indices[i]].position;
            const Vec3 b = mesh.vertices[indices[i + 1]].position;
            const Vec3 c = mesh.vertices[indices[i + 2]].position;
            const Vec3 normal = normalAt(i);
            const Vec2 cell =
                pieces ? Vec2(pieces->ofTriangle[slot][i / 3])
                       : glm::floor((Vec2((a + b + c).x, (a + b + c).z) / 3.0f - Vec2(extent.min.x, extent.min.z)) /
                                    cellSide);
            const auto column = static_cast<std::uint64_t>(std::max(cell.x, 0.0f));
            const auto row = static_cast<std::uint64_t>(std::max(cell.y, 0.0f));
            const auto facing = static_cast<std::uint64_t>(FacingOf(normal));
            triangles.push_back({(facing << 40) | (row << 20) | column, static_cast<std::uint32_t>(i)});
        }
        // In their old order within a part; a stable sort would want a buffer as large again.
        std::sort(triangles.begin(), triangles.end(), [](const Triangle& x, const Triangle& y) {
            return x.key != y.key ? x.key < y.key : x.first < y.first;
        });

        sorted.clear();
        for (std::size_t start = 0; start < triangles.size();) {
            std::size_t end = start;
            Vec3 sum(0.0f);
            bool degenerate = false;
            while (end < triangles.size() && triangles[end].key == triangles[start].key) {
                const Vec3 normal = normalAt(triangles[end].first);
                sum += normal;
                degenerate = degenerate || normal == Vec3(0.0f);
                ++end;
            }
            const auto partNumber = static_cast<std::uint32_t>(mesh.parts.size());
            MeshPart& part = mesh.parts.emplace_back();
            part.slot = static_cast<std::uint32_t>(slot);
            const Vec2 low = (pieces ? pieces->origin : Vec2(extent.min.x, extent.min.z)) +
                             Vec2(triangles[start].key & 0xFFFFF, (triangles[start].key >> 20) & 0xFFFFF) * cellSide;
            part.cell = {Vec3(low.x, -kInfinity, low.y), Vec3(low.x + cellSide, kInfinity, low.y + cellSide)};
            part.firstIndex = static_cast<std::uint32_t>(sorted.size());
            part.indexCount = static_cast<std::uint32_t>((end - start) * 3);
            float cosine = 1.0f;
            part.facing = UnitNormal(sum);
            for (std::size_t i = start; i < end; ++i) {
                for (int corner = 0; corner < 3; ++corner) {
                    const std::uint32_t index = indices[triangles[i].first + static_cast<std::uint32_t>(corner)];
                    if (numberedIn[index] != partNumber) {
                        numberedIn[index] = partNumber;
                        renumbered[index] = static_cast<std::uint32_t>(sourceOf.size());
                        sourceOf.push_back(index);
                    }
                    sorted.push_back(renumbered[index]);
                    part.bounds.Include(mesh.vertices[index].position);
                }
                cosine = std::min(cosine, glm::dot(normalAt(triangles[i].first), part.facing));
            }
            cosine -= kSpreadMargin;
            part.spread = degenerate || cosine <= 0.0f ? 1.0f : std::sqrt(1.0f - cosine * cosine);
            start = end;
        }
        indices.assign(sorted.begin(), sorted.end());
    }
    // Made to measure: the meshes of a track are many, and what a heap once held it keeps.
    std::vector<Vertex> vertices(sourceOf.size());
    for (std::size_t i = 0; i < sourceOf.size(); ++i) vertices[i] = mesh.vertices[sourceOf[i]];
    mesh.vertices = std::move(vertices);
    mesh.parts.shrink_to_fit();
    mesh.Changed();
}

}  // namespace

void SortIntoParts(Mesh& mesh, float cellSide) {
    SortIntoParts(mesh, cellSide, nullptr);
}

void SortIntoParts(Mesh& mesh, float cellSide, const PieceSquares& pieces) {
    SortIntoParts(mesh, cellSide, &pieces);
}

Vec3 UnitNormal(Vec3 direction) {
    const float length = glm::length(direction);
    return length > 0.0f ? direction / length : kUp;
}

}  // namespace kv
