/*
 * Checks three effects by what they report of themselves: how many particles live, which mark
 * numbers come back, and how far along its path a trail takes its head to be. Time moves through
 * Run and Frames, and where a drawn frame matters to the particles, Graphics::BeforeDraw is raised
 * by hand, so no picture is needed.
 */
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/ground_marks.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using RenderEffectsTest = EngineTest;

TEST_F(RenderEffectsTest, ParticlesKeepTheirRateAndLimitWithoutAContextOrTheGamesLuck) {
    RandomGenerator luck = Random::Generator();
    // Each particle lives exactly 2 s at 20 a second, so after the second drawn second 40 would be
    // alive but for the limit of 30 set below.
    auto& smoke = Object::Create("Wheel").Add<ParticleSystem>(ParticleSettings{.rate = 20, .lifetime = {2, 2}});
    smoke.settings.maxParticles = 30;
    smoke.emitting = true;
    const auto runShown = [this](double seconds) {
        Run(seconds);
        Graphics::BeforeDraw.Raise();
    };

    // Undrawn frames leave the births to the next drawn one, which catches up on all of them.
    Run(1.0);
    EXPECT_EQ(smoke.LiveCount(), 0);
    Graphics::BeforeDraw.Raise();
    EXPECT_NEAR(smoke.LiveCount(), 20, 1);
    runShown(1.0);
    EXPECT_EQ(smoke.LiveCount(), 30);
    smoke.emitting = false;
    // A little over the 2 s lifetime, so that even the youngest has died.
    runShown(2.1);
    EXPECT_EQ(smoke.LiveCount(), 0);

    // The copy taken at the start still matches, so the particles drew nothing from the shared
    // generator.
    EXPECT_EQ(Random::Generator().Next(), luck.Next());
    EXPECT_EQ(Window::Current(), nullptr);
}

TEST_F(RenderEffectsTest, MarksSkipTinyStepsAndSurviveTheReuseOfAnOldStrip) {
    auto& marks = Object::Create("Marks").Add<GroundMarks>(8);
    const int old = marks.Add({}, kUp, 1.0f, GroundMarks::kNone);
    EXPECT_EQ(marks.Add({0, 0, 0.01f}, kUp, 1.0f, old), old);

    int last = GroundMarks::kNone;
    // Sixteen marks in a ring of eight: those from z = 7 down to 0 remain, and `old` names a mark
    // long overwritten.
    for (int i = 0; i < 16; ++i) last = marks.Add({0, 0, 15 - i}, kUp, 1.0f, last);
    EXPECT_EQ(marks.Count(), 8);
    EXPECT_GT(marks.Add({0, 0, 7.0f}, kUp, 1.0f, old), last) << "its place in the ring now holds a mark just there";

    marks.Clear();
    EXPECT_EQ(marks.Count(), 0);
}

TEST_F(RenderEffectsTest, ATrailsHeadStaysOnItsBranchThroughACrossing) {
    Object& head = Object::Create("Trail");
    auto& trail = head.Add<Trail>();
    // A figure of eight that drifts 0.05 in x per radian, so the second lap runs about 0.31 beside
    // the first.
    for (float angle = 0.0f; angle < 2.4f * kPi; angle += 0.1f) {
        trail.AddKnot({30.0f * std::sin(angle) + angle * 0.05f, 0.0f, 15.0f * std::sin(2.0f * angle)});
    }
    trail.Reparametrize();

    float before = 0.0f;
    for (const Vec3& knot : trail.Knots()) {
        // Pushed 0.3 aside, a head on the first lap lies almost on the second, so the nearest
        // point alone would pick the wrong lap.
        head.SetPosition(knot + Vec3(0.3f, 0.0f, 0.0f));
        Frames(1);
        // Knots lie roughly 2 to 4.2 apart, so the allowed step, from -0.5 to 5.5, admits each
        // true one but no jump to another branch.
        ASSERT_NEAR(trail.HeadDistance(), before + 2.5f, 3.0f);
        before = trail.HeadDistance();
    }
    EXPECT_NEAR(before, trail.Length(), 1.0f);
}

}  // namespace
}  // namespace kv
