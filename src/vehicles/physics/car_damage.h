#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"

namespace kv {

class Mesh;
class MeshRenderer;
class Object;
class ParticleSystem;

/// The car controller's dents.
struct CarDamage {
    struct originalMeshVerts {
        std::vector<Vec3> meshVerts;
        std::vector<Vec3> meshNormals;
        std::shared_ptr<Mesh> dented;  ///< This car's own copy of the mesh.
    };

    bool useDamage = true;
    std::vector<Ref<MeshRenderer>> deformableMeshFilters;
    LayerMask damageFilter = kAllLayers;  ///< What dents the body.
    float damageRadius = 0.5f;            ///< m.
    float damageMultiplier = 1.0f;
    float maximumDamage = 0.5f;  ///< The farthest that a vertex moves (m); 0 for no limit.
    float randomizeVertices = 1.0f;
    int maximumContactSparkle = 5;

    bool repairNow = false;
    bool repaired = true;

protected:
    std::vector<originalMeshVerts> originalMeshData;   ///< One for each of `deformableMeshFilters`.
    float minimumVertDistanceForDamagedMesh = 0.002f;  ///< m.
    float minimumCollisionForce = 5.0f;                ///< The least relative speed of an impact (m/s).
    Vec3 localVector;                                  ///< The last impact's dent, in the car's axes.
    Quat rot;                                          ///< Turns every dent.
    Ref<Object> allContactParticles;
    std::vector<Ref<ParticleSystem>> contactSparkeList;
};

}  // namespace kv
