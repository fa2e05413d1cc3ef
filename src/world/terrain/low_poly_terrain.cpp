/*
 * Finds the chunks of a terrain by place and picks a level of detail for each by its distance from
 * the camera. SlowUpdate readies the centres, distances and base colour before it starts to go
 * over the chunks. ChooseLevel passes over a chunk that is not Idle, and StartTransition takes a
 * chunk out of that state and announces its new level.
 */
#include "world/terrain/low_poly_terrain.h"

#include "engine/base/containers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "world/terrain/low_poly_heightmap.h"

namespace kv {
namespace {

constexpr float kFallbackDistance = 500.0f;

}  // namespace

int LowPolyTerrain::GetChunkIndex(float u, float v) const {
    const int side = ChunkPerSide();
    const auto cell = [side](float place) {
        return std::max(0, std::min(FloorToInt(static_cast<float>(side) * place), side - 1));
    };
    // With 16 chunks a side, u = 0.5 and v = 0.25 give 4 + 16 * 8 = 132. ComputeCenters takes the
    // index apart in the same way, so the two must change together.
    return cell(v) + side * cell(u);
}

void LowPolyTerrain::ComputeCenters() {
    const int side = std::max(1, ChunkPerSide());
    for (int i = 0; i < Count(Chunks); ++i) {
        const Vec2 centre = (Vec2(i / side, i % side) + 0.5f) * static_cast<float>(ChunkSize);
        Chunks[i].Center = Owner().PointToWorld({centre.x, 0.0f, centre.y});
    }
}

float LowPolyTerrain::SampleHeight(float x, float z) const {
    return Heightmap ? Heightmap->SampleHeight(x, z) : 0.0f;
}

void LowPolyTerrain::GenerateTransitionDistances(float base) {
    // Doubling would never get away from zero, so a zero base is replaced.
    Distances = {base == 0.0f ? kFallbackDistance : base};
    UpdateDistances();
}

void LowPolyTerrain::UpdateDistances() {
    // The call puts in a first entry and comes back here with a list that is not empty, so the two
    // do not go round in circles. From 300 m, five levels get 300, 600, 1200, 2400 and 4800.
    if (Distances.empty()) return GenerateTransitionDistances(DefaultLODDistance);
    while (Count(Distances) < LODLevels) Distances.push_back(Distances.back() * 2.0f);
    Distances.resize(std::max(0, LODLevels));
}

void LowPolyTerrain::OnValidate() {
    if (Distances.empty()) GenerateTransitionDistances(DefaultLODDistance);
}

Routine LowPolyTerrain::SlowUpdate() {
    ComputeCenters();
    UpdateDistances();
    if (TerrainAlphaMaterial) baseColor = TerrainAlphaMaterial->color;
    while (true) {
        if (!camera) camera = Camera::Main();
        for (int i = 0; camera && i < Count(Chunks); ++i) ChooseLevel(i, camera->Owner().Position());
        co_await Seconds(kSlowUpdateInterval);
    }
}

void LowPolyTerrain::ChooseLevel(int chunkIndex, Vec3 viewer) {
    const ChunkRuntimeData& chunk = Chunks[chunkIndex];
    if (chunk.State != ChunkRuntimeData::ChunkState::Idle) return;
    const float distance = chunk.DistanceTo(viewer);
    const int level = chunk.CurrentLOD;
    // The margin keeps a chunk near a border from flipping to and fro: at 300 m and 3%, level 0
    // gives way beyond 309 m and returns below 291 m.
    if (level > 0 && distance < Distances.at(level - 1) * (1.0f - FlipFlopPercent)) {
        StartTransition(chunkIndex, level - 1);
    } else if (level < Count(chunk.Renderers) - 1 && distance > Distances.at(level) * (1.0f + FlipFlopPercent)) {
        StartTransition(chunkIndex, level + 1);
    }
}

void LowPolyTerrain::StartTransition(int chunkIndex, int level) {
    ChunkRuntimeData& chunk = Chunks[chunkIndex];
    chunk.TargetLOD = level;
    chunk.Timer = 0.0f;
    chunk.State = ChunkRuntimeData::ChunkState::Transitionning_In;

    MeshRenderer& renderer = *chunk.Renderers[level];
    renderer.SetEnabled(true);
    renderer.materials = {TerrainAlphaMaterial};
    // The new level starts out invisible, and CurrentLOD still names the old one.
    renderer.OwnMaterial(0).color = baseColor.WithAlpha(0.0f);

    chunksInTransition.push_back(chunkIndex);
    OnChunkLODChange.Raise(chunk, level);
}

}  // namespace kv
