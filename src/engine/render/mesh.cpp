#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/app_local.h"
#include "engine/render/gpu.h"

namespace kv {
namespace {

AppLocal<bool> keepDrawOnlyVertices;

}  // namespace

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

std::size_t Mesh::SlotSize(std::size_t slot) const {
    return derived.letGo ? derived.slotSizes.at(slot) : slots.at(slot).size();
}

std::vector<std::uint32_t> Mesh::AllIndices() const {
    std::vector<std::uint32_t> all;
    all.reserve(static_cast<std::size_t>(TriangleCount()) * 3);
    for (const auto& indices : slots) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void Mesh::Draw(std::size_t firstSlot, std::size_t count) const {
    if (!derived.geometry) derived.geometry = std::make_unique<Gpu::Geometry>();
    if (!derived.uploaded || !derived.geometry->IsUploaded()) {
        // Its vertices went with the context they were sent to.
        if (derived.letGo) return;
        Upload();
    }

    std::size_t first = 0;
    std::size_t length = 0;
    for (std::size_t slot = 0; slot < firstSlot + count; ++slot) (slot < firstSlot ? first : length) += SlotSize(slot);
    derived.geometry->Draw(first, length);
}

void Mesh::Upload() const {
    using Type = Gpu::Attribute::Type;
    // Meshes that change every frame have one slot, and so allocate nothing here.
    const std::vector<std::uint32_t> joined = slots.size() == 1 ? std::vector<std::uint32_t>() : AllIndices();
    derived.geometry->Upload(vertices, slots.size() == 1 ? slots.front() : joined,
                             {{3, Type::Float, offsetof(Vertex, position)},
                              {3, Type::Float, offsetof(Vertex, normal)},
                              {4, Type::UnitByte, offsetof(Vertex, color)},
                              {2, Type::Float, offsetof(Vertex, uv)}});
    derived.uploaded = true;
    if (!derived.drawOnly || *keepDrawOnlyVertices) return;
    LocalBounds();
    // Only a mesh that was not made constant can have been marked with `DrawOnly`.
    Mesh& self = *const_cast<Mesh*>(this);
    std::vector<Vertex>().swap(self.vertices);
    derived.slotSizes.clear();
    for (std::vector<std::uint32_t>& indices : self.slots) {
        derived.slotSizes.push_back(indices.size());
        std::vector<std::uint32_t>().swap(indices);
    }
    derived.letGo = true;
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

Vec3 UnitNormal(Vec3 direction) {
    const float length = glm::length(direction);
    return length > 0.0f ? direction / length : kUp;
}

}  // namespace kv
