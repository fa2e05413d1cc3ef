/*
 * Holds scene helpers that change the objects they are pointed at: texture repeats, terrain
 * heights, loose bodies, planted copies and texts. Some work once on creation, others wait for a
 * direct call. A pointer press in temp1 raises a static event, which reaches temp2 through the
 * subscription that temp2 makes when it is created.
 */
#include "tools/samples/scene_samples.h"

#include "core/my_math.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/record.h"
#include "engine/ui/text.h"
#include "tools/editing.h"

namespace kv::samples {

void TextureResize::OnCreate() {
    if (!mat) return;
    auto& renderer = Owner().Get<MeshRenderer>();
    // Works on a copy of the mesh, so other objects that share the original keep their own texture
    // coordinates.
    const auto tiled = std::make_shared<Mesh>(*renderer.mesh);
    // The object's z scale drives u and its x scale drives v. A scale of 20 in x and 10 in z with
    // a factor of 5 gives 2 repeats in u and 4 in v.
    const Vec2 repeats = Vec2(Owner().LocalScale().z, Owner().LocalScale().x) / scaleFactor;
    for (Vertex& vertex : tiled->vertices) vertex.uv *= repeats;
    renderer.mesh = tiled;
}

void TextureResize::UpdateHeightsOfTerrain() {
    TerrainData& map = *heightmap;
    const Collider::Extent extent = Owner().Get<Collider>().WorldExtent();
    const glm::ivec2 footprint(extent.max.x - extent.min.x, extent.max.z - extent.min.z);
    // Measured from the terrain's position, so that dividing by the map's size below gives a
    // fraction of the map.
    const Vec3 centre = Owner().Get<MeshRenderer>().WorldBounds().Center() - terr->Position();

    const glm::ivec2 samples(map.columns, map.rows);
    // Turns the centre into a sample index and steps back half the footprint. At 50 along a side
    // of 200 with 400 samples the index is 100, and a footprint of 10 puts the corner at 95.
    const glm::ivec2 corner = glm::ivec2(Vec2(centre.x, centre.z) / map.size * Vec2(samples)) - footprint / 2;
    const glm::ivec2 end = glm::min(corner + footprint, samples);
    // Clamping both ends keeps the writes inside the grid. A corner of -3 with a footprint of 8
    // ends at 5, so rows 0 to 4 are written; an object wholly off the map gives an empty range.
    for (int z = std::max(corner.y, 0); z < end.y; ++z) {
        for (int x = std::max(corner.x, 0); x < end.x; ++x)
            map.heights[z * map.columns + x] = std::trunc(centre.y) - 1.0f;
    }
}

void PhysicsSimulation::StartSimulation() {
    constexpr int kSteps = 1000;
    SettlePhysics(kSteps);
}

void PhysicsSimulation::PrepareForBaking() {
    for (RigidBody* body : Owner().FindAllInChildren<RigidBody>()) {
        for (Collider* collider : body->Owner().FindAllInChildren<Collider>()) collider->Destroy();
        body->Destroy();
    }
}

void MassInstantiator::OnCreate() {
    for (int i = 0; i < Amount; ++i) {
        const Vec2 spot = Random::Generator().InsideUnitCircle() * Radius;
        Object& plant = Object::Instantiate("Plant", &Owner(), VegetationPrefab);
        plant.SetPose({{spot.x, 0.0f, spot.y}, Quat()});
        plant.SetLocalScale({1.0f, Random::Range(1.0f, 3.0f), 1.0f});
    }
}

void DonutMaker::OnCreate() {
    rigid->SetCenterOfMass({0.0f, -2.5f, 0.0f});
}

void ReplaceTextMesh::UpdateFont() {
    for (Text* old : target->FindAllInChildren<Text>()) {
        auto& plain = old->Owner().Add<Text>();
        plain.SetText(old->GetText());
        plain.size = old->size;
        // The new text has taken its words and size from the old one by now, so the old one can
        // go.
        old->Destroy();
    }
}

void temp1::OnFrame() {
    if (Input::PointerPressed()) OnRaceFinished.Raise(1);
}

std::string TestLog::Pr() {
    std::string line = ToJson(MyMath::GetValuesFromRange(0, 10, 4));
    Log::Info("{}", line);
    return line;
}

}  // namespace kv::samples
