/*
 * Runs the sample components in small scenes built by the tests. Place makes an object, adds the
 * sample and applies the test's settings before the sample wakes, then hands back a reference to
 * it. Many tests go on to feed input or step frames and compare the result with numbers that
 * follow from those settings.
 */
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "tools/samples/camera_samples.h"
#include "tools/samples/motion_samples.h"
#include "tools/samples/placeholders.h"
#include "tools/samples/scene_samples.h"

namespace kv::samples {
namespace {

class SamplesTest : public EngineTest {
protected:
    /// Set up before it wakes.
    template <class Sample, class Setup>
    static Sample& Place(Setup setup) {
        return Object::Instantiate("Sample", nullptr, [&](Object& object) { setup(object.Add<Sample>()); })
            .template Get<Sample>();
    }
};

TEST_F(SamplesTest, TheOrbitFollowsTheMouseWithinItsLimits) {
    auto& orbit = Place<CameraOrbit>([](auto& sample) { sample.target = Object::Create("Target"); });
    // The first frame gives the sample a pointer position to move from, and the jump back then
    // runs into its 80 degree limit.
    Input::FeedHover(Vec2(0, 5000));
    Frames(1);
    Input::FeedHover(Vec2(0, 0));
    Input::FeedWheel(2.0f);
    Frames(1);
    EXPECT_NEAR(EulerAngles(orbit.Owner().Rotation()).x, 80.0f, 0.01f);
    // The target is at the origin, so the length of the position is the orbit's distance.
    EXPECT_NEAR(glm::length(orbit.Owner().Position()), 4.0f, 1e-4f);
}

TEST_F(SamplesTest, TheRecorderKeepsEverySecondFrameOfTheLastFourSeconds) {
    const auto& recorder = Place<temp_GIF_Recorder>([](auto& sample) { sample.Record = true; });
    Frames(61);
    // One frame in two is kept, so 61 give 30.
    EXPECT_EQ(recorder.GetGIF().size(), 30u);
    Run(5.0);
    // At 60 frames a second, 120 kept frames span four seconds, so older ones were dropped.
    EXPECT_EQ(recorder.GetGIF().size(), 120u);
}

TEST_F(SamplesTest, DetailFallsWithDistanceUnlessItIsForced) {
    Object& camera = Object::Create("Camera").Add<Camera>().Owner();
    auto& group = Place<testlod>([](auto&) {});
    const auto shown = [&](float distance) {
        camera.SetPosition({0, 0, -distance});
        Frames(1);
        return std::pair(group.Owner().FindChild("Cube")->IsActive(), group.Owner().FindChild("Capsule")->IsActive());
    };
    EXPECT_EQ(shown(2), std::pair(true, false));
    EXPECT_EQ(shown(6), std::pair(false, true));
    EXPECT_EQ(shown(50), std::pair(false, false));
    group.forcedLevel = 0;
    EXPECT_EQ(shown(50), std::pair(true, false));
}

TEST_F(SamplesTest, MotionSamplesMoveAsTheySay) {
    EXPECT_EQ(OffsetTest::GetOffsetByRotation(135), Vec2(0.5f, -0.5f));
    EXPECT_EQ(OffsetTest::GetOffsetByRotation(-45), Vec2(-0.5f, 0.5f));
    EXPECT_EQ(OffsetTest::GetOffsetByRotation(200), Vec2());

    auto& mover = Place<InterpolationTest>([](auto& sample) { sample.to = {0, 0, 3}; });
    auto& circler = Place<OffsetTest>([](auto& sample) { sample.angle = kPi / 2.0f; });
    // Refers to the mover and the circler, so both must be placed first.
    const auto& ruler = Place<DistanceTest>([&](auto& sample) {
        sample.cube = mover.Owner();
        sample.sphere = circler.Owner();
        sample.targetDistance = 1.5f;
    });
    const auto& leaner = Place<GyroTest>([](auto&) {});
    Input::FeedAcceleration({0.5f, 0, 0});
    Run(1.0);
    // Both flags are still off before mover.Run(); after it and one frame they must both be on.
    EXPECT_FALSE(ruler.VectorDistance || ruler.Magnitude);
    EXPECT_NEAR(EulerAngles(leaner.Owner().Rotation()).z, 0.5f, 0.01f);
    mover.Run();
    Frames(1);
    EXPECT_TRUE(ruler.VectorDistance && ruler.Magnitude);
}

TEST_F(SamplesTest, SplinesAreHalvedAndMeasured) {
    const BezierSpline bend{{{0, 0, 0}, {0, 0, 4}, {4, 0, 8}, {8, 0, 8}}};
    const auto& cutter = Place<samples::Test>([&](auto& sample) { sample.Spline = bend; });
    // Each half runs over 0 to 1 again: 0.5 on the first is 0.25 on the whole, and 0.5 on the
    // second is 0.75.
    EXPECT_LT(glm::distance(cutter.Spline.PointOn(0, 0.5f), bend.PointOn(0, 0.25f)), 1e-5f);
    EXPECT_LT(glm::distance(cutter.copy.PointOn(0, 0.5f), bend.PointOn(0, 0.75f)), 1e-5f);

    const auto& follower = Place<Test2>([](auto& sample) {
        sample.spline.controlPoints = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 10}};
    });
    // With these points z is 3t + 7t^3, so 3.4 lies near t = 0.61, past the 2.375 reached at t =
    // 0.5.
    EXPECT_NEAR(follower.Owner().Position().z, 3.4f, 0.06f);
}

TEST_F(SamplesTest, PlantedBodiesSettleAndAreBaked) {
    // The ground's top is at y = -5, so a sphere of radius 0.1 rests near -4.9, inside the
    // tolerance below.
    Object::Create("Ground").Add<BoxCollider>(Vec3(100, 2, 100), Vec3(0, -6, 0));
    Object& field = Place<MassInstantiator>([](auto& sample) {
                        sample.VegetationPrefab = [](Object& plant) {
                            plant.Add<SphereCollider>(0.1f);
                            plant.Add<RigidBody>();
                        };
                    }).Owner();
    ASSERT_EQ(field.Children().size(), 10u);
    auto& physics = field.Add<PhysicsSimulation>();
    // No frames are run before the check, so the bodies must have settled when this call returns.
    physics.StartSimulation();
    auto& body = *field.FindInChildren<RigidBody>();
    EXPECT_NEAR(body.Position().y, -4.8f, 0.25f);

    Place<DonutMaker>([&](auto& sample) { sample.rigid = body; });
    EXPECT_EQ(body.CenterOfMass().y, -2.5f);
    physics.PrepareForBaking();
    Frames(1);
    EXPECT_EQ(field.FindInChildren<Collider>(), nullptr);
}

TEST_F(SamplesTest, APadLevelsTheTerrainUnderItAndStopsAtTheEdge) {
    const auto map = std::make_shared<TerrainData>(TerrainData{Vec2(10), 10, 10, std::vector(100, 9.0f)});
    auto& pad = Place<TextureResize>([&](TextureResize& sample) {
        sample.Owner().SetPosition({0.5f, 3.7f, 5.5f});
        sample.Owner().Add<BoxCollider>(Vec3(4.5f));
        sample.Owner().Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(4.5f)).Build());
        sample.terr = Object::Create("Terrain");
        sample.heightmap = map;
        sample.mat = Material::Matte();
    });
    pad.UpdateHeightsOfTerrain();
    // Samples lie one unit apart. The pad is 4.5 wide and centred on x = 0.5, so it hangs over the
    // edge at x = 0: four samples along z but just two along x are left to level.
    EXPECT_EQ(std::count(map->heights.begin(), map->heights.end(), 2.0f), 2 * 4);
}

TEST_F(SamplesTest, SmallSamplesReport) {
    int presses = 0;
    auto& replacer = Place<ReplaceTextMesh>([](auto& sample) { sample.target = sample.Owner(); });
    auto& old = replacer.Owner().Add<Text>();
    old.SetText("Go");
    old.bold = true;
    replacer.UpdateFont();
    replacer.Owner().Add<temp2>();
    // Values are added up, so a touch reported again in a later frame would push the total past 1.
    temp1::OnRaceFinished.Subscribe(&replacer.Owner().Add<temp1>(), [&](int value) { presses += value; });
    Input::FeedTouchDown(0, {});
    Frames(3);

    EXPECT_EQ(presses, 1);
    // Fetched anew rather than through `old`, so the check covers whichever text component the
    // object holds now.
    EXPECT_EQ(replacer.Owner().Get<Text>().GetText(), "Go");
    EXPECT_FALSE(replacer.Owner().Get<Text>().bold);
    EXPECT_THAT(TestLog::Pr(), testing::MatchesRegex(R"(\[0,[0-9]+,[0-9]+,[0-9]+\])"));
}

}  // namespace
}  // namespace kv::samples
