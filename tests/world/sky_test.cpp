/*
 * Builds small scenes around the sky and lighting components, lets simulated time pass with Frames
 * or Run, or calls a component directly, and reads back what changed. Some effects land on the
 * object itself, others in state shared beyond it: Sky::Current, Graphics::Options and the
 * SettingsEvents signals. References such as the sun's light and flare are assigned by hand before
 * time advances.
 */
#include "engine/render/environment.h"
#include "engine/render/flare.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "support/engine_test.h"
#include "world/sky/fire_light_control.h"
#include "world/sky/light_controller.h"
#include "world/sky/pivot_scale.h"
#include "world/sky/scenery_motion.h"
#include "world/sky/sun.h"

namespace kv {
namespace {

using SkyTest = EngineTest;

TEST_F(SkyTest, TheSunStartsAsDayAndHidesAtNight) {
    Object& object = Object::Create("Sun");
    Sun& sun = object.Add<Sun>();
    sun.sun = object.Add<Light>();
    sun.sunFlare = object.Add<Flare>();
    sun.sunSprite = object.Add<Sky>();
    Frames(1);
    // Read before SetupSun is called, so 0.25 belongs to the starting state.
    EXPECT_EQ(sun.sunFlare->brightness, 0.25f);

    sun.SetupSun(0.7f, Sun::sunState::evening);
    sun.SetupSun(0.1f, Sun::sunState::night);
    EXPECT_FALSE(Sky::Current().sunDisc);
    EXPECT_FALSE(sun.sunFlare->IsRunning());
    EXPECT_EQ(sun.sun->intensity, 0.1f);
    EXPECT_EQ(sun.sun->color, Color({0.85f, 0.85f, 0.75f, 1.0f}));
}

TEST_F(SkyTest, SceneryMovesInItsOwnAxes) {
    Object& object = Object::Create("Clouds");
    object.SetRotation(Euler(0.0f, 90.0f, 0.0f));
    object.Add<CloudsControl>().cloudsMoveSpeed_z = 3.0f;
    Object& wheel = object.AddChild("Wheel");
    wheel.Add<PivotRotation2>().rotationSpeed = 10.0f;
    Run(2.0);
    // A yaw of 90 degrees turns local z onto world x, so 3 units per second for 2 seconds gives x
    // = 6.
    EXPECT_NEAR(object.Position().x, 6.0f, 0.1f);
    // The wheel inherits 90 degrees from its parent and adds 10 * 2 of its own.
    EXPECT_NEAR(EulerAngles(wheel.Rotation()).y, 110.0f, 0.3f);
}

TEST_F(SkyTest, AFireFlickersWithinItsRange) {
    Object& object = Object::Create("Fire");
    const Light& light = object.Add<Light>();
    object.Add<FireLightControl>();
    Run(0.3);
    const float before = light.intensity;
    Run(0.3);
    EXPECT_NE(light.intensity, before);
    EXPECT_NEAR(light.intensity, 2.0f, 0.5f);
}

TEST_F(SkyTest, SpreadingByZeroDoesNotLoseTheChildrensPlaces) {
    Object& object = Object::Create("Group");
    const Object& child = object.AddChild("Child", {100.0f, 0.0f, 0.0f});
    PivotScale& spread = object.Add<PivotScale>();
    spread.multiplyer = 0.0f;
    spread.OnValidate();
    // Zero must not collapse the child onto the pivot: a position of 0 would leave nothing for a
    // later multiplier to scale.
    EXPECT_FLOAT_EQ(child.LocalPosition().x, -1.0f);
}

TEST_F(SkyTest, ALampFollowsTheShadowsOptionWhileEnabledAndTheSunTurns) {
    Object& object = Object::Create("Lamp");
    auto& controller = object.Add<LightController>();
    controller.light = object.Add<Light>();
    SettingsEvents::ShadowsWasChanged.Raise(true);
    EXPECT_EQ(Graphics::Options().shadowDistance, 20.0f);
    controller.SetEnabled(false);
    SettingsEvents::ShadowsWasChanged.Raise(false);
    // The light keeps the value from the first Raise, because a disabled controller ignores the
    // second.
    EXPECT_TRUE(controller.light->shadows);

    object.Add<SunControl>().sunRotationSpeed_x = 15.0f;
    Run(2.0);
    EXPECT_LT(Angle(object.Rotation(), Euler(30.0f, 0.0f, 0.0f)), 0.3f);
}

}  // namespace
}  // namespace kv
