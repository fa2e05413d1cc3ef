/*
 * Covers the terrain from raw height samples, through stored heightmaps and chunk indexing, to the
 * detail levels and scattered objects that depend on camera distance. The fixture supplies a
 * camera at its starting position and a terrain, and tests replace the terrain's chunk list when
 * they need fewer chunks. Detail levels advance through the SlowUpdate routine, while scatter
 * needs both a BeforeDraw signal and elapsed time.
 */
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "world/terrain/low_poly_heightmap.h"
#include "world/terrain/low_poly_terrain.h"
#include "world/terrain/low_poly_terrain_objects.h"

namespace kv {
namespace {

using testing::ElementsAre;

class Terrain : public EngineTest {
protected:
    Terrain() { camera.Add<Camera>(); }

    Object& camera = Object::Create("Camera");
    Object& ground = Object::Create("Terrain");
    // Members initialise in declaration order, so ground must stay above terrain, which is created
    // on it.
    LowPolyTerrain& terrain = ground.Add<LowPolyTerrain>();
};

TEST_F(Terrain, SamplesBlendNeighboursAndHoldAtTheEdges) {
    Grid<float> grid(4, 2);
    grid.cells = {0, 1, 2, 3, 10, 11, 12, 13};
    // The coordinates scale by the grid size: 0.375 * 4 = 1.5 and 0.25 * 2 = 0.5. That lies midway
    // between cells 1, 2, 11 and 12, whose mean is 6.5.
    EXPECT_FLOAT_EQ(LowPolyUtils::Sample(grid, 0.375f, 0.25f), 6.5f);
    EXPECT_FLOAT_EQ(LowPolyUtils::Sample(grid, -1.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(LowPolyUtils::Sample(grid, 1.0f, 1.0f), 13.0f);

    // A grid one cell wide has no pair of columns to blend, so Sample logs the indices and returns
    // 0 instead of the stored 5.
    EXPECT_EQ(LowPolyUtils::Sample(Grid<float>(1, 3, 5.0f), 0.5f, 0.5f), 0.0f);
    EXPECT_THAT(Log::RecentErrors(), ElementsAre("xPrev: -1, yPrev: 1, xNext: 0, yNext: 2, rawFloats: 1, 3"));
}

TEST_F(Terrain, AHeightmapSurvivesBeingStored) {
    LowPolyHeightmap map;
    map.Initialize(64, 100, 8, 32, 3);
    // A 64-unit map with 32-unit chunks has 2 chunks per side, so 8 quads give 4 per chunk, halved
    // to 2 and then 1 at level 2.
    EXPECT_EQ(map.Sizes[2].quadPerChunkSide, 1);
    EXPECT_EQ(map.Sizes[2].stride, 4);
    map.Heights(0, 8) = 0.5f;
    map.Store();
    // Eight quads need nine heights per row, which puts (0, 8) at index 8 * 9 + 0 = 72.
    EXPECT_EQ(map._HeightsSerialized[8 * 9], 0.5f);

    map.Heights = {};
    map.Load();
    EXPECT_TRUE(map._HeightsSerialized.empty());
    EXPECT_EQ(map.Chunks(1, 0).originalVertOffsetX, 4);
    // GetVertex takes its indices in the opposite order to Heights: vertex (8, 0) reads Heights(0,
    // 8), and 0.5 * 100 gives the height 50.
    EXPECT_EQ(map.GetVertex(8, 0), Vec3(64.0f, 50.0f, 0.0f));
    EXPECT_EQ(map.SampleHeight(64.0f, 0.0f), 50.0f);
}

TEST_F(Terrain, ChunkIndicesAreClampedAndDistancesDouble) {
    // With 16 chunks per side, 0.5 and 0.25 become 8 and 4, and the first coordinate is the major
    // one: 8 * 16 + 4 = 132.
    EXPECT_EQ(terrain.GetChunkIndex(0.5f, 0.25f), 132);
    EXPECT_EQ(terrain.GetChunkIndex(1.0f, 7.0f), 255);
    EXPECT_EQ(terrain.GetChunkIndex(-3.0f, -0.1f), 0);

    terrain.GenerateTransitionDistances(0.0f);
    EXPECT_THAT(terrain.Distances, ElementsAre(500, 1000, 2000, 4000, 8000));
    terrain.SetDistances({10.0f, 15.0f});
    terrain.UpdateDistances();
    // Given distances are kept, and the missing ones double from the last: 15, 30, 60, 120.
    EXPECT_THAT(terrain.Distances, ElementsAre(10, 15, 30, 60, 120));
}

TEST_F(Terrain, AFarChunkStartsFadingToItsNextLevel) {
    terrain.Chunks.resize(3);
    for (LowPolyTerrain::ChunkRuntimeData& chunk : terrain.Chunks) {
        chunk.Renderers = {ground.Add<MeshRenderer>(), ground.Add<MeshRenderer>()};
    }
    terrain.StartRoutine(terrain.SlowUpdate());
    // No frame runs in between, so the routine's first step must already happen inside
    // StartRoutine.
    EXPECT_EQ(terrain.Chunks[0].TargetLOD, 0);
    EXPECT_EQ(terrain.Chunks[2].TargetLOD, 1);
    EXPECT_EQ(terrain.Chunks[2].Renderers[1]->MaterialOf(0).color.a, 0.0f);
}

TEST_F(Terrain, ScatterFollowsTheCameraChunkByChunkAndAppearsGradually) {
    terrain.Chunks.resize(16);
    std::vector<LowPolyTerrainObjects::ChunkRuntimeData> chunks(16);
    for (const int index : {0, 15}) {
        chunks[index].ObjectRoot = ground.AddChild("Chunk");
        for (int i = 0; i < 40; ++i) chunks[index].Objects.emplace_back(chunks[index].ObjectRoot->AddChild("Stone"));
    }
    // The local list stays usable for counting because its references name the same stones.
    ground.Add<LowPolyTerrainObjects>().SetStoredChunks(chunks);
    const auto shown = [&chunks](int index) {
        const std::vector<Ref<Object>>& objects = chunks[index].Objects;
        return std::count_if(objects.begin(), objects.end(), [](const Ref<Object>& each) { return each->IsActive(); });
    };
    // Chunks are 256 units wide, so chunk 15 is centred at 15 * 256 + 128 = 3968 along z.
    const Vec3 lastCentre(128.0f, 0.0f, 3968.0f);

    Frames(1);
    EXPECT_EQ(shown(0), 40);
    EXPECT_EQ(shown(15), 0);

    // The camera is looked at only before a frame is drawn.
    camera.SetPosition(lastCentre - kForward * 980.0f);
    Run(1.5);
    EXPECT_EQ(shown(0), 40);
    Graphics::BeforeDraw.Raise();
    Run(1.5);
    EXPECT_EQ(shown(0), 0);
    EXPECT_EQ(shown(15), 0) << "nothing changes this near the limit";

    camera.SetPosition(lastCentre - kForward * 960.0f);
    Graphics::BeforeDraw.Raise();
    Run(0.5);
    // Half of the 40 stones after half a second means a chunk fills in about one second.
    EXPECT_NEAR(shown(15), 20, 3);
    Run(0.6);
    EXPECT_EQ(shown(15), 40);
}

}  // namespace
}  // namespace kv
