/*
 * Moves mesh vertices where the car is hit and eases them back on repair. InitDamage settles which
 * renderers can be dented; Dent turns a collision into a local push and hands each active mesh to
 * DeformMesh, and Repair brings the vertices back over many calls. They share originalMeshData,
 * which runs parallel to deformableMeshFilters and keeps the undented positions and normals beside
 * the car's own copy of the mesh. Dent clears the repaired flag, without which Repair would find
 * nothing to do.
 */
#include "engine/base/containers.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {
namespace {

using Original = CarDamage::originalMeshVerts;

constexpr float kSpeedPerDentMetre = 50.0f;  ///< m/s.
constexpr float kCrumpleDivisor = 500.0f;
constexpr float kRepairRate = 2.0f;  ///< 1/s.

/// Gives the renderer a mesh of its own, since all cars of a model share theirs.
Original TakeOver(MeshRenderer* renderer) {
    Original original;
    if (renderer == nullptr || renderer->mesh == nullptr) return original;
    original.dented = std::make_shared<Mesh>(*renderer->mesh);
    renderer->mesh = original.dented;
    for (const Vertex& vertex : original.dented->vertices) {
        original.meshVerts.push_back(vertex.position);
        original.meshNormals.push_back(vertex.normal);
    }
    return original;
}

/// Only the dents get new normals: the rest keeps the shading that it was modelled with.
void Reshade(Original& original, float tolerance) {
    original.dented->RecalculateNormals();
    std::vector<Vertex>& vertices = original.dented->vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (glm::distance(vertices[i].position, original.meshVerts[i]) < tolerance)
            vertices[i].normal = original.meshNormals[i];
    }
}

// The direction follows from the position alone, so vertices that share a spot, as along a hard
// edge, move together and leave no gap.
Vec3 Crumple(Vec3 position) {
    return Normalized(
        Vec3(std::sin(position.y * 1000.0f), std::sin(position.z * 1000.0f), std::sin(position.x * 100.0f)));
}

}  // namespace

void Kivo_CarControllerV3::InitDamage() {
    if (deformableMeshFilters.empty()) {
        const std::array wheels = WheelModels();
        for (MeshRenderer* renderer : Owner().FindAllInChildren<MeshRenderer>()) {
            const auto holdsIt = [renderer](const Object* wheel) { return wheel && renderer->Owner().IsUnder(*wheel); };
            if (!FindIf(wheels, holdsIt)) deformableMeshFilters.emplace_back(renderer);
        }
    }
    LoadOriginalMeshData();
}

// A second call would take the dented shape as the original, since it copies the mesh that the
// renderer holds now.
void Kivo_CarControllerV3::LoadOriginalMeshData() {
    originalMeshData.clear();
    for (const auto& renderer : deformableMeshFilters) originalMeshData.push_back(TakeOver(renderer.Get()));
}

void Kivo_CarControllerV3::Dent(const Collision& collision) {
    const ContactPoint& first = collision.contacts.front();
    CollisionParticles(first.point);
    // The closer the contact normal is to the car's up axis, the less counts: a level landing on
    // flat ground gives 0, a hit square on the door the full velocity.
    const Vec3 blow = collision.relativeVelocity * (1.0f - std::abs(glm::dot(Owner().Up(), first.normal)));
    const float cosine = std::abs(glm::dot(first.normal, Normalized(blow)));
    // A glancing hit is discounted: 10 m/s at a cosine of 0.5 counts as 5 against the threshold.
    if (glm::length(blow) * cosine < minimumCollisionForce) return;

    repaired = false;
    localVector = Owner().DirectionToLocal(blow) * (damageMultiplier / kSpeedPerDentMetre);
    // Each mesh is copied only when it is first dented: most of them are styling parts that are not fitted.
    originalMeshData.resize(deformableMeshFilters.size());
    for (std::size_t i = 0; i < originalMeshData.size(); ++i) {
        MeshRenderer* renderer = deformableMeshFilters[i].Get();
        if (renderer == nullptr || renderer->mesh == nullptr || !renderer->Owner().IsActive()) continue;
        // The pointers differ when the renderer holds a mesh that is not yet the car's own copy,
        // such as one fitted since.
        if (renderer->mesh != originalMeshData[i].dented) originalMeshData[i] = TakeOver(renderer);
        DeformMesh(*renderer, originalMeshData[i], collision, cosine);
    }
}

void Kivo_CarControllerV3::DeformMesh(MeshRenderer& renderer, Original& original, const Collision& collision,
                                      float cosine) {
    std::vector<Vertex>& vertices = original.dented->vertices;
    bool moved = false;
    for (const ContactPoint& contact : collision.contacts) {
        const Vec3 point = renderer.Owner().PointToLocal(contact.point);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            Vec3& position = vertices[i].position;
            const float distance = glm::distance(point, position);
            if (distance >= damageRadius) continue;
            // Fades linearly to nothing at damageRadius: with a radius of 0.5, a vertex 0.25 away
            // and a cosine of 0.8 takes 0.5 * 0.8 = 0.4 of localVector.
            const Vec3 dent = localVector * ((damageRadius - distance) / damageRadius * cosine);
            position += rot * (dent + Crumple(position) * (randomizeVertices / kCrumpleDivisor));
            // Measured from the original position, so that repeated hits cannot add up beyond the
            // limit; zero or less means no limit.
            if (maximumDamage > 0.0f)
                position = original.meshVerts[i] + ClampLength(position - original.meshVerts[i], maximumDamage);
            moved = true;
        }
    }
    if (!moved) return;
    // Its parts no longer bound the triangles that moved, nor say which way they face: it is drawn whole.
    original.dented->parts.clear();
    Reshade(original, minimumVertDistanceForDamagedMesh);
}

void Kivo_CarControllerV3::CollisionParticles(Vec3 point) {
    for (const Ref<ParticleSystem>& spark : contactSparkeList) {
        if (spark->LiveCount() > 0) return;
        spark->Owner().SetPosition(point);
        spark->Emit(spark->settings.maxParticles);
    }
}

void Kivo_CarControllerV3::Repair() {
    if (!repairNow || repaired) return;
    repaired = true;
    for (Original& original : originalMeshData) {
        if (original.dented == nullptr) continue;
        for (std::size_t i = 0; i < original.meshVerts.size(); ++i) {
            Vec3& position = original.dented->vertices[i].position;
            // Covers a share of what is left, 4 % in a frame of 0.02 s, so it nears the original
            // without quite landing on it; hence the tolerance below.
            position += (original.meshVerts[i] - position) * (kRepairRate * Time::Delta());
            if (glm::distance(position, original.meshVerts[i]) >= minimumVertDistanceForDamagedMesh) repaired = false;
        }
        Reshade(original, minimumVertDistanceForDamagedMesh);
    }
    if (repaired) repairNow = false;
}

}  // namespace kv
