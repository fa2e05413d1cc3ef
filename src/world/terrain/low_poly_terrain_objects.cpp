/*
 * Shows and hides the objects of terrain chunks as the camera comes and goes. OnStart pairs the
 * chunks with the terrain's by index and hides the far ones at once. From then on LookAtCamera
 * picks the chunks to change, and OnFrame moves their objects between Objects and HiddenObjects
 * until the transition time is up. Whether a chunk counts as shown depends on its root being
 * active.
 */
#include "world/terrain/low_poly_terrain_objects.h"

#include "engine/base/containers.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/time/time.h"
#include "world/terrain/low_poly_terrain.h"

namespace kv {
namespace {

using ObjectList = std::vector<Ref<Object>>;

/// Shows or hides one object and moves it to the other list.
void Move(ObjectList& from, int index, ObjectList& to, bool show) {
    from[index]->SetActive(show);
    to.push_back(from[index]);
    // The last entry fills the gap, which is quick but does not keep the order of the list.
    from[index] = from.back();
    from.pop_back();
}

void MoveAll(ObjectList& from, ObjectList& to, bool show) {
    while (!from.empty()) Move(from, 0, to, show);
}

}  // namespace

void LowPolyTerrainObjects::SetStoredChunks(std::vector<ChunkRuntimeData> chunks) {
    storedChunks = std::move(chunks);
    // Both lists hold indices into the chunks that were just replaced.
    pairedChunks.clear();
    chunksInTransition.clear();
}

void LowPolyTerrainObjects::ClearObjects() {
    for (ChunkRuntimeData& chunk : storedChunks) {
        for (const Ref<Object>& object : chunk.Objects) object->Destroy();
        for (const Ref<Object>& object : chunk.HiddenObjects) object->Destroy();
    }
    SetStoredChunks({});
}

void LowPolyTerrainObjects::OnStart() {
    terrain = Owner().Find<LowPolyTerrain>();
    if (storedChunks.empty() || !terrain) return;
    camera = Camera::Main();
    terrain->ComputeCenters();
    for (int i = 0; i < std::min(Count(storedChunks), Count(terrain->Chunks)); ++i) {
        ChunkRuntimeData& chunk = storedChunks[i];
        // A bare chunk has no root to ask for its state, so it must stay out of the pairs.
        if (!chunk.ObjectRoot) continue;
        chunk.Timer = 0.0f;
        chunk.HiddenObjects.clear();
        chunk.HiddenObjects.reserve(chunk.Objects.size());
        if (CameraDistance(i) > LODDistance * (1.0f + FlipFlopPercent)) chunk.ObjectRoot->SetActive(false);
        chunk.TargetActive = chunk.CurrentActive();
        pairedChunks.push_back(i);
    }
    chunksInTransition.reserve(pairedChunks.size());
}

void LowPolyTerrainObjects::OnEnable() {
    nextLookAt = Time::PreciseNow();
    Listen(Graphics::BeforeDraw, &LowPolyTerrainObjects::LookAtCamera);
}

void LowPolyTerrainObjects::LookAtCamera() {
    const double now = Time::PreciseNow();
    if (now < nextLookAt) return;
    nextLookAt = now + LowPolyTerrain::kSlowUpdateInterval;
    // A race changes cameras, and the objects belong around the one that draws.
    if (!camera || !camera->IsRunning()) camera = Camera::Main();
    for (const int i : pairedChunks) {
        // A chunk that is being hidden keeps its root active and still counts as shown. With 1000
        // m and 3%, hiding begins beyond 1030 m and showing below 970 m.
        const bool shown = storedChunks[i].CurrentActive();
        const float distance = CameraDistance(i);
        if (shown && distance > LODDistance * (1.0f + FlipFlopPercent)) StartTransition(i, false);
        if (!shown && distance < LODDistance * (1.0f - FlipFlopPercent)) StartTransition(i, true);
    }
}

float LowPolyTerrainObjects::CameraDistance(int chunkIndex) const {
    return camera ? terrain->Chunks[chunkIndex].DistanceTo(camera->Owner().Position()) : 0.0f;
}

void LowPolyTerrainObjects::StartTransition(int chunkIndex, bool show) {
    ChunkRuntimeData& chunk = storedChunks[chunkIndex];
    if (!chunk.CurrentActive()) {
        // The objects go off before the root goes on, or they would all appear at once. A
        // transition that begins with the root active keeps the lists and the timer as they stand.
        MoveAll(chunk.Objects, chunk.HiddenObjects, false);
        chunk.ObjectRoot->SetActive(true);
        chunk.Timer = 0.0f;
    }
    chunk.TargetActive = show;
    // A chunk that is listed twice advances twice a frame, so hiding gathers pace.
    chunksInTransition.push_back(chunkIndex);
}

void LowPolyTerrainObjects::OnFrame() {
    std::erase_if(chunksInTransition, [this](int chunkIndex) { return Advance(storedChunks[chunkIndex]); });
}

bool LowPolyTerrainObjects::Advance(ChunkRuntimeData& chunk) {
    chunk.Timer += Time::Delta();
    if (chunk.Timer > LODTransitionTime) {
        // Hiding ends this way too: the objects are switched back on just before the root goes
        // off, so that Objects is complete again between transitions.
        MoveAll(chunk.HiddenObjects, chunk.Objects, true);
        chunk.ObjectRoot->SetActive(chunk.TargetActive);
        return true;
    }
    ObjectList& waiting = chunk.TargetActive ? chunk.HiddenObjects : chunk.Objects;
    ObjectList& done = chunk.TargetActive ? chunk.Objects : chunk.HiddenObjects;
    // With 40 objects, 0.25 s into a transition of 1 s, 10 are due. Rounding up moves the first
    // one as soon as the timer is above zero.
    const int due = CeilToInt(chunk.Timer / LODTransitionTime * static_cast<float>(waiting.size() + done.size()));
    while (Count(done) < due && !waiting.empty()) {
        Move(waiting, picks.Range(0, Count(waiting)), done, chunk.TargetActive);
    }
    return false;
}

}  // namespace kv
