/*
 * Checks the level-building tools on small scenes made in the tests: mesh batching, rock
 * scattering, layouts and road markers. The fixture supplies one tool object to carry components
 * under test, and crates that share a mesh and a material. Results are read mainly from the scene,
 * as children of the tool, their positions, and renderers switched on or off.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "support/engine_test.h"
#include "tools/level/layouts.h"
#include "tools/level/level_objects_spawner.h"
#include "tools/level/mesh_combiner.h"
#include "tools/level/placeholders.h"
#include "tools/level/road_tools.h"

namespace kv {
namespace {

class LevelToolsTest : public EngineTest {
protected:
    MeshRenderer& Crate(float x) {
        Object& crate = Object::Create("Crate");
        crate.SetPosition({x, 0, 0});
        crate.Add<StaticObject>();
        return crate.Add<MeshRenderer>(box, stone);
    }

    MeshPtr box = MeshBuilder().Box({}, Vec3(1.0f)).Build();
    MaterialPtr stone = Material::Matte();
    Object& tool = Object::Create("Tool");
};

TEST_F(LevelToolsTest, BatchesHoldTheirSourcesGeometryAndNoneIsEmpty) {
    auto& combiner = tool.Add<MeshCombiner>();
    // The tool is moved and turned, so the batches must allow for its pose to stay over the
    // crates.
    tool.SetPose({{5, 5, 5}, Euler(0, 30, 0)});
    for (int i = 0; i < 10; ++i) combiner.meshesToCombine.emplace_back(Crate(2.0f * static_cast<float>(i)));

    combiner.Batches = 3;
    combiner.Combine();
    // Ten crates in three batches fall 4, 4 and 2, so the last holds those at x = 16 and 18, with
    // its centre at 17.
    const auto& last = tool.FindChild("Batch 2")->Get<MeshRenderer>();
    EXPECT_EQ(last.mesh->vertices.size(), 2 * box->vertices.size());
    EXPECT_LT(glm::distance(last.WorldBounds().Center(), Vec3(17, 0, 0)), 1e-3f);
    EXPECT_FALSE(combiner.meshesToCombine[0]->IsEnabled());

    combiner.Batches = 40;
    combiner.Combine();
    // More batches than meshes gives one each; ten rather than thirteen also shows that the
    // earlier three were replaced.
    EXPECT_EQ(tool.FindAllInChildren<MeshRenderer>().size(), 10u);
    combiner.Batches = 0;
    EXPECT_THROW(combiner.Combine(), std::invalid_argument);

    combiner.CancelCombine();
    EXPECT_TRUE(tool.Children().empty());
    EXPECT_TRUE(combiner.meshesToCombine[0]->IsEnabled());
}

TEST_F(LevelToolsTest, AMeshThatTouchesTwoZonesJoinsTheFirst) {
    auto& combiner = tool.Add<MeshCombinerZones>();
    combiner.targetMaterial = stone;
    for (const float x : {-5.0f, 5.0f}) {
        Object& zone = Object::Create("Zone");
        // The zones cover x from -10 to 0 and from 0 to 10, so the crate at 0 touches both.
        zone.Add<BoxCollider>(Vec3(10.0f), Vec3(x, 0, 0));
        combiner.zones.emplace_back(zone.Add<MeshCombineZone>());
    }
    const MeshRenderer &onTheBorder = Crate(0), &faraway = Crate(50);
    Crate(5);
    // Inside the second zone but of another material, so it must stay out of the batch.
    Crate(6).materials = {Material::Matte()};

    combiner.FindAllMeshes();
    combiner.AssignMeshesToZones();
    combiner.CombineZones();
    // One box, the crate at 5: the border crate went to the first zone.
    EXPECT_EQ(tool.FindChild("Zone 1")->Get<MeshRenderer>().mesh->vertices.size(), box->vertices.size());
    EXPECT_FALSE(onTheBorder.IsEnabled());
    EXPECT_TRUE(faraway.IsEnabled());
    combiner.Cancel();
    EXPECT_TRUE(onTheBorder.IsEnabled());
}

TEST_F(LevelToolsTest, RocksEndUpWhereTheirCubesSettled) {
    // The ground's top is at y = 0, so a unit cube settles with its centre near 0.5.
    Object::Create("Ground").Add<BoxCollider>(Vec3(100, 2, 100), Vec3(0, -1, 0));
    tool.SetPosition({0, 4, 0});
    auto& spawner = tool.Add<LevelObjectsSpawner>();
    spawner.Rocks = {[](Object&) {}};
    spawner.minDistanceBetween = 2.0f;
    spawner.MaxSimulationSteps = 200;

    const std::vector<Object*>& rocks = spawner.SpawnMe().Children();
    EXPECT_THAT(rocks.size(), testing::AllOf(testing::Gt(5u), testing::Lt(31u)));
    for (const Object* rock : rocks) EXPECT_NEAR(rock->Position().y, 0.5f, 0.15f);
    spawner.minDistanceBetween = 0.0f;
    EXPECT_THROW(spawner.SpawnMe(), std::invalid_argument);
}

TEST_F(LevelToolsTest, LayoutsPlaceAndTurnTheirChildren) {
    auto& grid = tool.Add<GridLayout3D>();
    grid.Prefab = [](Object&) {};
    grid.layout = {4, 2, 1};
    grid.Calculate();
    // The second call must rebuild, not add: 4 x 2 x 1 stays 8 children.
    grid.Calculate();
    ASSERT_EQ(tool.Children().size(), 8u);
    EXPECT_EQ(tool.Children()[0]->LocalPosition().x, -1.0f / 16.0f);
    EXPECT_EQ(tool.Children()[5]->LocalPosition().x, 2.0f / 16.0f);

    auto& line = tool.Add<Layout3D>();
    line.SetOffset({0, 0, 3});
    const std::vector<Object*> before = tool.Children();
    line.RandomizeIerarhcy();
    line.RandomizeRotation();
    EXPECT_NE(tool.Children(), before);
    // Positions follow the new order: the child now at index 7 stands at 7 x 3 = 21.
    EXPECT_EQ(tool.Children()[7]->LocalPosition(), Vec3(0, 0, 21));
    for (const Object* child : before) EXPECT_NEAR(std::abs(child->Forward().z), 1.0f, 1e-5f);

    auto& turner = Object::Create("Turret").Add<lay>();
    turner.target = tool.AddChild("Target", {10, 0, 0});
    Run(1.0);
    // One second of turning covers one radian, about 57 of the 90 degrees towards the target.
    EXPECT_NEAR(EulerAngles(turner.Owner().Rotation()).y, kRadToDeg, 0.5f);
}

TEST_F(LevelToolsTest, MarkersBecomeWaypointsAndComeBackReversed) {
    auto& converter = tool.Add<RoadImportExport>();
    converter.road = Object::Create("Road").Add<MarkedRoad>();
    converter.road->markers = {{0, 0, 0}, {0, 0, 30}, {30, 0, 30}, {30, 0, 0}};
    converter.ExportFromRoad();
    // The last marker faces the first one, along -x, so the road is treated as a loop.
    EXPECT_NEAR(tool.FindChild("Marker 3")->Forward().x, -1.0f, 1e-4f);
    EXPECT_TRUE(tool.FindChild("Marker 0")->Get<Collider>().IsTrigger());

    converter.Reorder();
    converter.ImportToRoad();
    EXPECT_EQ(converter.road->markers, (std::vector<Vec3>{{30, 0, 0}, {30, 0, 30}, {0, 0, 30}, {0, 0, 0}}));

    auto& editor = tool.Add<OffRoadEditor>();
    editor.AllBlocks = {Object::Create("RoadEnd"), Object::Create("TurnShort")};
    editor.Type = OffRoadEditor::BlockType::TurnShort;
    EXPECT_EQ(editor.GetBlockID(), 1);
    // No block has this name, so the index falls back to 0.
    editor.Type = OffRoadEditor::BlockType::CrossRoad4;
    EXPECT_EQ(editor.GetBlockID(), 0);
}

}  // namespace
}  // namespace kv
