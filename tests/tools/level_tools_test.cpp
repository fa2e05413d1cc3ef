#include "engine/render/mesh_builder.h"
#include "support/engine_test.h"
#include "tools/level/editor_types.h"
#include "tools/level/mesh_combiner.h"
#include "tools/level/placement_tools.h"

namespace kv {
namespace {

using LevelToolsTest = EngineTest;

TEST_F(LevelToolsTest, BatchesHoldTheGeometryOfTheirSources) {
    auto& tool = Object::Create("Tool").Add<MeshCombiner>();
    for (int i = 0; i < 10; ++i) {
        tool.meshesToCombine.emplace_back(
            tool.Owner().AddChild("Box", Vec3(i, 0, 0)).Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(1)).Build()));
    }
    tool.Batches = 3;
    tool.Combine();
    EXPECT_NEAR(tool.Owner().FindChild("Batch 2")->Get<MeshRenderer>().WorldBounds().Size().x, 2.0f, 0.01f);
    tool.Batches = 20;
    tool.Combine();
    EXPECT_EQ(tool.finalMeshes.size(), 10u);
}

TEST_F(LevelToolsTest, MarkersBecomeWaypointsAndComeBackReversed) {
    auto& tool = Object::Create("Tool").Add<RoadImportExport>();
    tool.road = &tool.Owner().Add<RoadMarkers>();
    tool.road->positions = {Vec3(0), kForward, kRight};
    tool.ExportFromRoad();
    EXPECT_NEAR(tool.Owner().FindChild("Marker 2")->Forward().x, -1.0f, 0.01f);
    tool.Reorder();
    tool.ImportToRoad();
    EXPECT_THAT(tool.road->positions, testing::ElementsAre(kRight, kForward, Vec3(0)));
}

}  // namespace
}  // namespace kv
