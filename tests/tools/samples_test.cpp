#include "tools/samples/samples.h"

#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "tools/level/placement_tools.h"
#include "tools/vehicles/vehicle_tools.h"

namespace kv {
namespace {

using SamplesTest = EngineTest;

TEST_F(SamplesTest, OffsetsLieOnADiamond) {
    EXPECT_EQ(OffsetTest::GetOffsetByRotation(135), Vec2(0.5f, -0.5f));
    EXPECT_EQ(OffsetTest::GetOffsetByRotation(200), Vec2(0));
}

TEST_F(SamplesTest, WheelPricesRoundDownAndNeedTwoSteps) {
    EXPECT_EQ(WheelsManager::GetPriceForStep(1, 4, 1000, 2000), 1330);
    EXPECT_THROW(WheelsManager::GetPriceForStep(0, 1, 1000, 2000), std::invalid_argument);
}

TEST_F(SamplesTest, ScatteredRocksRestOnTheGround) {
    Object::Create("Ground").Add<BoxCollider>(Vec3(50, 1, 50), Vec3(0, -5, 0));
    auto& tool = Object::Create("Tool").Add<LevelObjectsSpawner>();
    Object* rock = nullptr;
    tool.Rocks = {[&rock](Object& made) { rock = &made; }};
    tool.sensetivity = 0.0f;
    tool.minDistanceBetween = 5.0f;
    tool.MaxSimulationSteps = 200;
    tool.SpawnMe();
    ASSERT_NE(rock, nullptr);
    EXPECT_NEAR(rock->Position().y, -4.0f, 0.1f);
}

}  // namespace
}  // namespace kv
