/*
 * Draws small scenes and judges them by what comes out: pixels read back from screenshots,
 * pictures and targets, and the counters of the last frame and of Gpu. RenderTest gives its scenes
 * a common root, camera and screen, and its Seen leads from a point of the world to the colour
 * drawn there. The tests of pacing, of most pictures and of contexts start an Application of their
 * own, because they choose its data folder or run several in turn. A first frame also makes things
 * that later frames keep, such as shadow maps and shaders, so where draw calls are counted it
 * matters which frame is the first.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <string_view>
#include <thread>
#include <tuple>

#include "engine/platform/pacing.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/flare.h"
#include "engine/render/graphics.h"
#include "engine/render/ground_marks.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/passes/patterns.h"
#include "engine/render/passes/renderer.h"
#include "engine/render/picture.h"
#include "engine/render/static_batch.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f};

// The cube is two units along each side and centred on its object, so one at the origin has its
// top face at kUp, where several tests look. It has 12 triangles, two for each face.
MeshRenderer& AddCube(Object& parent, Vec3 position, MaterialPtr material) {
    return parent.AddChild("Cube", position).Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(2.0f)).Build(), material);
}

/// A camera that looks down at the origin from behind, on black.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::SetSize({160, 120});
        camera.background = Camera::Background::Color;
        camera.Owner().SetPosition({0, 8, -10});
        camera.Owner().LookAt({});
        // The camera stands about 12.8 from the origin (the root of 8² + 10²), so what is looked
        // at near the origin lies well within this reach.
        Graphics::Options().shadowDistance = 30.0f;
    }

    /// What a new screenshot shows at a point of the world.
    Color Seen(Vec3 point) const {
        // Each call draws a frame of its own, so Graphics::LastFrameStats() afterwards speaks of
        // this one, and two calls in a row show what the second frame kept from the first. The
        // point must lie in view, or the pixel looked up is outside the bitmap; whatever stands
        // nearer to the camera on the same line is what is seen.
        const Bitmap shot = Graphics::Screenshot();
        const Vec3 pixel = camera.WorldToScreen(point);
        // WorldToScreen counts y upwards while a screenshot's rows run down from the top. On a
        // screen 120 high, a point at y = 0.5 is in row 119.
        return shot.At(FloorToInt(pixel.x), shot.height - 1 - FloorToInt(pixel.y)).Unpacked();
    }

    void AddFloor() { scene.AddChild("Floor").Add<MeshRenderer>(MeshBuilder().Plane({}, {40, 40}).Build()); }

    // These initializers run before the constructor's body, which is why it can already place the
    // camera.
    Object& scene = Object::Create("Scene");
    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(RenderTest, ThingsAreDrawnWhereTheCameraSaysWithAnyLens) {
    const Vec3 place{4, 0, 2};
    AddCube(scene, place, Material::Unlit(kRed));
    EXPECT_GT(camera.WorldToViewport(place).x, 0.5f);
    EXPECT_GT(camera.WorldToViewport(place).y, 0.5f);
    // Behind the camera, which stands at z = -10 and looks towards the origin, so the depth comes
    // out negative.
    EXPECT_LT(camera.WorldToViewport({0, 8, -20}).z, 0.0f);

    for (const Lens& lens : {Lens{}, Lens{.lensShift = {-0.3f, 0.2f}}, Lens{.orthographic = true}}) {
        // Assigning through the Lens base replaces the lens alone: the black background and the
        // place of the camera stay for each round.
        static_cast<Lens&>(camera) = lens;
        EXPECT_EQ(Seen(place), kRed);
        // The cube covers x from 3 to 5 and z from 1 to 3, so this point shows the bare
        // background.
        EXPECT_EQ(Seen({0, 0, -2}), kBlack);
        // The round trip holds only if both directions use the same shifted or orthographic
        // projection.
        EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen(place)), place), 1e-3f);
    }
}

TEST_F(RenderTest, WhatCannotBeSeenCostsNoDrawCall) {
    // Drawing a shadow map costs draw calls too, and would upset the exact counts below.
    Graphics::Options().shadows = false;
    AddCube(scene, {}, nullptr);
    AddCube(scene, {0, 0, -30}, nullptr);
    // This cube is about 17 from the camera: too far for its drawDistance of 10, while the next
    // one, in the same place, is too near for its minDrawDistance of 100. The others are left out
    // for lying behind the camera, for being disabled and for their layer, whose bit 3 the mask
    // clears. Only the first cube is left, with its 12 triangles.
    AddCube(scene, {0, 0, 5}, nullptr).drawDistance = 10.0f;
    AddCube(scene, {0, 0, 5}, nullptr).minDrawDistance = 100.0f;
    AddCube(scene, {}, nullptr).SetEnabled(false);
    AddCube(scene, {}, nullptr).Owner().layer = 3;
    camera.layerMask = ~(1u << 3);
    // A second camera must neither add draw calls nor become the main one, since its depth is
    // lower.
    Object::Create("Hidden camera").Add<Camera>().depth = -1;

    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrameStats().drawCalls, 1);
    EXPECT_EQ(Graphics::LastFrameStats().triangles, 12);
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(RenderTest, AFarFormStandsInFromItsDistanceOnMeasuredToTheMeshItself) {
    Graphics::Options().shadows = false;
    MeshRenderer& cube = AddCube(scene, {}, nullptr);
    const std::shared_ptr<Mesh> near = MeshBuilder().Box({}, Vec3(2.0f)).Build();
    const std::shared_ptr<Mesh> far = MeshBuilder().Plane({}, {1, 1}).Build();
    near->DrawOnly();
    far->DrawOnly();
    cube.mesh = near;
    cube.farMesh = far;
    // Measured to the box, not to its middle. From (0, 8, -10) the nearest point of the cube is 7
    // below and 9 ahead, about 11.4 away, while its middle is 12.8 away. With farFrom at 11.5 the
    // near form must still be drawn, which a distance to the middle would get wrong.
    const float distance = cube.WorldBounds().DistanceTo(camera.Owner().Position());
    for (const auto& [from, triangles] : {std::pair(distance - 0.1f, 2), std::pair(distance + 0.1f, 12)}) {
        cube.farFrom = from;
        Graphics::DrawFrame();
        EXPECT_EQ(Graphics::LastFrameStats().triangles, triangles) << from;
        // Sent together, so that coming nearer sends nothing: a mesh that draws only lets go of its vertices then.
        EXPECT_TRUE(near->vertices.empty() && far->vertices.empty());
    }
}

TEST_F(RenderTest, ShadowsFallAlongTheSunFromOutOfViewAndCanBeSwitchedOff) {
    AddFloor();
    // The sun shines along (1, -1, 0), so a cube 30 up and 30 to the left throws its shadow on the
    // origin, though it is itself far outside the view. Along that slope the shadow reaches 2 to
    // either side of the origin, which leaves x = 4 in the sun.
    AddCube(scene, {-30, 30, 0}, nullptr);
    auto& sun = scene.AddChild("Sun", {}, LookRotation({1, -1, 0})).Add<Light>();
    const float sunny = Seen({4, 0, 0}).r;
    EXPECT_LT(Seen({}).r, sunny - 0.2f);

    sun.shadows = false;
    EXPECT_NEAR(Seen({}).r, sunny, 0.01f);
    EXPECT_NEAR(Seen({4, 0, 0}).r, sunny, 0.01f) << "the floor must not shade itself";
}

TEST_F(RenderTest, AFrameHandedOverInPartsIsTheFrameHandedOverWhole) {
    AddFloor();
    scene.AddChild("Sun", {}, LookRotation({1, -1, 0.5f})).Add<Light>();
    for (int i = 0; i < 6; ++i) AddCube(scene, {i * 2.0f - 5.0f, 1, i % 2 * 3.0f}, nullptr);
    // Gpu is used directly below and no frame has been drawn yet, so the renderer is brought up
    // first.
    Renderer::Get();
    Gpu::HandOverEvery(0);
    const Bitmap whole = Graphics::Screenshot();
    // Each cube and the floor a part of its own, so that parts wait for the ones before them; then parts of a few
    // draws, each handed over early whenever the threads have drawn the last.
    for (const int triangles : {1, 40}) {
        Gpu::HandOverEvery(triangles);
        EXPECT_TRUE(Graphics::Screenshot().pixels == whole.pixels) << triangles;
        // The second shot starts from whatever the first one in parts left behind, and must come
        // out the same, pixel for pixel.
        EXPECT_TRUE(Graphics::Screenshot().pixels == whole.pixels) << triangles;
    }
}

// Counts the showings of held frames; CountShown is handed to Gpu::HoldUntilBound in place of a
// real showing. The counter outlives each test, so whoever uses it sets it to zero first.
int shown = 0;
void CountShown() {
    ++shown;
}

TEST_F(RenderTest, AHeldFrameIsShownOnceJustBeforeTheScreenIsNextDrawnOn) {
    Renderer::Get();
    Gpu::Target screen;
    Gpu::Target other;
    screen.Prepare({8, 8}, Gpu::Target::Kind::ColorAndDepth);
    other.Prepare({8, 8}, Gpu::Target::Kind::ColorAndDepth);
    shown = 0;
    Gpu::HoldUntilBound(screen, CountShown);
    // Drawing elsewhere, and reading the screen, leave it held.
    other.Bind();
    std::array<PackedColor, 64> pixels{};
    screen.ReadPixels(pixels.data());
    screen.CopyTo(other);
    EXPECT_EQ(shown, 0);
    // Copying onto the screen draws on it, so the held frame must go out before. After that
    // nothing is held, and the Bind below shows nothing more.
    other.CopyTo(screen);
    EXPECT_EQ(shown, 1);
    screen.Bind();
    EXPECT_EQ(shown, 1);

    // A frame held while another is shows that one first; one that is drawn is shown without a wait.
    Gpu::HoldUntilBound(screen, CountShown);
    // The second hold pushes out the first, which takes the count from 1 to 2, while the new frame
    // stays held.
    Gpu::HoldUntilBound(screen, CountShown);
    EXPECT_EQ(shown, 2);
    // Once the card has finished, the held frame can be shown even with no time allowed for
    // waiting. The second ShowHeld finds nothing held: it still answers true, and the count stays
    // at 3.
    Gpu::Finish();
    EXPECT_TRUE(Gpu::ShowHeld(0.0));
    EXPECT_TRUE(Gpu::ShowHeld(0.0));
    EXPECT_EQ(shown, 3);
}

TEST(FramePacingTest, TheLastFrameIsShownByAFrameThatDrawsNothingBeforeASceneIsBuiltAndOnAPause) {
    Application application({});
    Scenes::Register("Next", [] {});
    Screen::SetSize({16, 16});
    application.SetDrawing(true);
    Pacing::Requested().stillPicture = true;
    // The first frame is drawn even with a still picture requested, as there is nothing on the
    // screen to keep. The later call in the first step draws nothing and returns false.
    EXPECT_TRUE(application.Frame(1.0 / 60.0));
    const Gpu::Target screen;
    // Holds a fresh frame, runs one step and returns how often the frame was shown during it.
    // Exactly 1 is wanted: 0 would leave the last frame held back while nothing follows it, and 2
    // would show it twice.
    const auto heldAndThen = [&screen](const std::function<void()>& step) {
        shown = 0;
        Gpu::HoldUntilBound(screen, CountShown);
        step();
        return shown;
    };
    EXPECT_EQ(heldAndThen([&] { EXPECT_FALSE(application.Frame(1.0 / 60.0)); }), 1) << "a still frame";
    EXPECT_EQ(heldAndThen([] {
                  Scenes::Load("Next");
                  Scenes::ApplyPendingLoad();
              }),
              1)
        << "a load";
    EXPECT_EQ(heldAndThen([&] { application.SetPaused(true); }), 1) << "a pause";
    // Undone before the last step, so that it is the lack of drawing, and not the pause, that lets
    // the frame go there.
    application.SetPaused(false);
    EXPECT_EQ(heldAndThen([&] {
                  application.SetDrawing(false);
                  application.Frame(1.0 / 60.0);
              }),
              1)
        << "a frame not drawn";
}

TEST_F(RenderTest, ACoarseShadowCostsFewerTrianglesAndFallsInThePlaceOfTheFullOne) {
    AddFloor();
    // Almost straight down: from a height of 2 the shadow slips only 0.02 along z. With a radius
    // of 0.6, the ball shades the points at x = 0 and 0.4 and leaves the one at 0.9 in the sun.
    scene.AddChild("Sun", {}, LookRotation({0, -1, 0.01f})).Add<Light>();
    // Finer than the shadow map's texels.
    auto& ball = scene.AddChild("Ball", {0, 2, 0}).Add<MeshRenderer>(MeshBuilder().Sphere({}, 0.6f, 128).Build());
    const auto shadeAt = [this](Vec3 point) { return Seen(point).r; };
    const std::array<Vec3, 3> points{Vec3(0, 0, 0), Vec3(0.4f, 0, 0), Vec3(0.9f, 0, 0)};

    // The first frame of each draws the shadow map, which the others keep.
    std::array<float, 3> full{};
    for (std::size_t i = 0; i < points.size(); ++i) full[i] = shadeAt(points[i]);
    ball.coarseShadow = true;
    EXPECT_NEAR(shadeAt(points[0]), full[0], 0.02f);
    // Read straight after the first frame with the coarse shadow, the one that draws the map anew.
    // The frames after it keep the map and would count too few triangles to compare.
    const int coarseTriangles = Graphics::LastFrameStats().triangles;
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_NEAR(shadeAt(points[i]), full[i], 0.02f) << i;
    ball.coarseShadow = false;
    // Switching back makes the map be drawn again with the full ball, so that this frame and the
    // coarse one both count a shadow pass.
    shadeAt(points[0]);
    // The ball itself is in view and costs the same in both frames, so the difference lies in the
    // shadow alone. It must save more than half of the ball's triangles.
    EXPECT_LT(coarseTriangles, Graphics::LastFrameStats().triangles - ball.mesh->TriangleCount() / 2);
    EXPECT_LT(full[1], full[2] - 0.2f) << "the ball's shadow ends between the points";
}

TEST_F(RenderTest, AShadowMapIsKeptWhileItsCastersStandStillAndDrawnAgainWhenTheyMoveOrChangeOrTheSceneDoes) {
    AddFloor();
    scene.AddChild("Sun", {}, LookRotation({0, -1, 0.01f})).Add<Light>();
    // A copy of its own that stays open to edits while the renderer shares it; the second change
    // below moves its vertices.
    auto cube = std::make_shared<Mesh>(*MeshBuilder().Box({}, Vec3(2.0f)).Build());
    auto& caster = scene.AddChild("Caster", {0, 3, 0}).Add<MeshRenderer>(cube);
    const Vec3 here(0, 0, 0);
    const Vec3 there(4, 0, 0);
    const float lit = Seen(there).r;
    // The first frame of the scene also draws the caster into the shadow map, so its count is the
    // mark of a frame that drew the map. The next frame, with nothing moved, must stay below it.
    const int drawnWithMap = Graphics::LastFrameStats().drawCalls;
    const float shaded = Seen(here).r;
    ASSERT_LT(shaded, lit - 0.2f);
    EXPECT_LT(Graphics::LastFrameStats().drawCalls, drawnWithMap) << "the map is kept";
    caster.Owner().SetPosition({1e-4f, 3, 0});
    Seen(here);
    EXPECT_LT(Graphics::LastFrameStats().drawCalls, drawnWithMap) << "and kept for a creep far within a texel";

    // One reason to draw the map again, with the points that must be in shadow and in the sun
    // afterwards.
    struct Change {
        std::string_view what;
        std::function<void()> make;
        Vec3 shadedNow;
        Vec3 litNow;
    };
    // The changes build on one another, so their order matters. First the caster goes to x = 4 and
    // takes its shadow there; then its vertices move by -4, which brings the shadow back to 0
    // although the object stays at 4; the last change moves nothing, and the shadow must stay
    // where it is.
    const Change changes[] = {
        {"a caster that moves",
         [&] {
             caster.Owner().SetPosition({4, 3, 0});
         },
         there, here},
        {"a mesh edited in place",
         [&] {
             for (Vertex& vertex : cube->vertices) vertex.position.x -= 4.0f;
             cube->Changed();
         },
         here, there},
        {"a change of scene, which lets the maps go", [] { Renderer::LetLastSceneGo(); }, here, there},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_NEAR(Seen(change.shadedNow).r, shaded, 0.02f) << change.what;
        // Just as many draws as in the very first frame means that the map was drawn again. The
        // look at litNow comes after this, since it draws another frame, which may keep the map.
        EXPECT_EQ(Graphics::LastFrameStats().drawCalls, drawnWithMap) << change.what;
        EXPECT_NEAR(Seen(change.litNow).r, lit, 0.02f) << change.what << ": the shadow has left where it was";
    }
}

TEST_F(RenderTest, AMeshSortedIntoPartsDrawsTheSamePictureAndShadowsWithFewerTriangles) {
    AddFloor();
    scene.AddChild("Sun", {}, LookRotation({1, -1, 0.5f})).Add<Light>();
    MeshBuilder kit;
    for (int i = 0; i < 25; ++i) {
        // Five rows of five trees, 7 apart, from -14 to 14. Tree 7, for example, has i % 5 = 2 and
        // i / 5 = 1 in whole numbers, and stands at (0, -7).
        const Vec2 place = Vec2(static_cast<float>(i % 5), static_cast<float>(i / 5)) * 7.0f - 14.0f;
        kit.Blob({place.x, 2.2f, place.y}, {1.4f, 1.6f, 1.4f}, 0.2f, static_cast<std::uint64_t>(i), 1);
        kit.Box({place.x, 0.5f, place.y}, {0.4f, 1.0f, 0.4f});
    }
    const MeshPtr whole = kit.Build();
    // Sorting rearranges the mesh in place, so it works on a copy and the whole one stays as the
    // measure.
    auto sorted = std::make_shared<Mesh>(*whole);
    SortIntoParts(*sorted, 8.0f);
    MeshRenderer& woods = scene.AddChild("Woods", {2, 0, 1}).Add<MeshRenderer>(whole);

    // From above and behind; among the trees looking along them; and the same, mirrored.
    const struct {
        Vec3 eye;
        Vec3 target;
        Vec3 scale;
    } kViews[] = {{{0, 8, -10}, {}, Vec3(1.0f)},
                  {{3.5f, 2, -3.5f}, {20, 0, -3.5f}, Vec3(1.0f)},
                  {{3.5f, 2, -3.5f}, {20, 0, -3.5f}, {-1, 1, 1}}};
    for (const auto& [eye, target, scale] : kViews) {
        camera.Owner().SetPosition(eye);
        camera.Owner().LookAt(target);
        woods.Owner().SetLocalScale(scale);
        woods.mesh = whole;
        const Bitmap full = Graphics::Screenshot();
        const int fullTriangles = Graphics::LastFrameStats().triangles;
        // Only the mesh differs between the two shots, so any differing pixel comes from the
        // sorting: a part wrongly left out of the view or the shadow, or a triangle lost. The
        // count must fall below four fifths, or the parts out of sight were drawn after all.
        woods.mesh = sorted;
        EXPECT_TRUE(Graphics::Screenshot().pixels == full.pixels) << eye.x;
        EXPECT_LT(Graphics::LastFrameStats().triangles, fullTriangles * 4 / 5) << eye.x;
    }
}

TEST_F(RenderTest, AMirroredObjectShowsItsOutside) {
    MeshRenderer& cube = AddCube(scene, {}, nullptr);
    const Color top = Seen(kUp);
    // A negative scale reverses the winding of every triangle. Unless culling turns with it, the
    // top face is dropped and the inside of the cube shows through.
    cube.Owner().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen(kUp), top);
}

TEST_F(RenderTest, AnEditedMeshIsDrawnAnew) {
    const std::shared_ptr<Mesh> mesh = MeshBuilder().Tint(kRed).Plane({}, {2, 2}).Build();
    scene.Add<MeshRenderer>(mesh, Material::Unlit());
    ASSERT_EQ(Seen({}), kRed);
    for (Vertex& vertex : mesh->vertices) vertex.position.x += 4.0f;
    // The vertices were written directly, so this call is what tells the renderer that its copy on
    // the card is out of date. The square moves from around x = 0 to between 3 and 5.
    mesh->Changed();
    EXPECT_EQ(Seen({}), kBlack);
    EXPECT_EQ(Seen({4, 0, 0}), kRed);
}

TEST_F(RenderTest, ADrawOnlyMeshLetsGoOfItsVerticesButIsStillDrawnAndCulled) {
    const std::shared_ptr<Mesh> mesh = MeshBuilder().Tint(kRed).Plane({4, 0, 0}, {2, 2}).Build();
    mesh->DrawOnly();
    // Taken while the vertices are still there. Once drawn they are gone, and the bounds can no
    // longer be worked out from them, so they must have been kept; without them the square could
    // not be culled rightly, as it lies 4 away from its object's origin.
    const Vec3 middle = mesh->LocalBounds().Center();
    scene.Add<MeshRenderer>(mesh, Material::Unlit());
    ASSERT_EQ(Seen({4, 0, 0}), kRed);
    EXPECT_TRUE(mesh->vertices.empty());
    EXPECT_EQ(mesh->LocalBounds().Center(), middle);
    EXPECT_EQ(mesh->TriangleCount(), 2);
    // This second frame is drawn from what the card holds, as the mesh has no vertices left to
    // send.
    EXPECT_EQ(Seen({4, 0, 0}), kRed);
    EXPECT_EQ(Seen({}), kBlack);
}

TEST_F(RenderTest, ABatchThatOnlyDrawsSendsEachChunkAsItIsBuiltAndLetsGoOfItsVertices) {
    ASSERT_EQ(Seen({}), kBlack);  // The window is open.
    StaticBatch batch(4.0f);
    const Mesh square = *MeshBuilder().Plane({}, {2, 2}).Build();
    const Mesh coarse = *MeshBuilder().Plane({}, {1, 1}).Build();
    for (const float x : {-4.0f, 4.0f}) {
        // The squares lie 8 apart and chunks are 4 wide, so each gets a chunk of its own. They are
        // about 13.4 from the camera, well short of the 100 from which the coarse square would
        // stand in.
        batch.Add(square, {Material::Unlit(x < 0 ? kGreen : kRed)}, TransformMatrix({x, 0, 0}), {.farFrom = 100.0f},
                  kWhite, &coarse);
    }
    const std::vector<MeshRenderer*> chunks = batch.Build(scene, /*drawOnly=*/true);
    ASSERT_EQ(chunks.size(), 2u);
    // Before any frame, even the far forms, which this one will not draw.
    for (const MeshRenderer* chunk : chunks) {
        EXPECT_TRUE(chunk->mesh->vertices.empty() && chunk->farMesh->vertices.empty());
        EXPECT_EQ(chunk->mesh->TriangleCount(), 2);
    }
    EXPECT_EQ(Seen({-4, 0, 0}), kGreen);
    EXPECT_EQ(Seen({4, 0, 0}), kRed);
}

/// A green square at x = -4 in slot 0 and a red one at x = 4 in slot 1, from the first and the last four of `count`
/// vertices: the rest lie unused.
std::shared_ptr<Mesh> TwoSquares(std::uint32_t count) {
    auto mesh = std::make_shared<Mesh>();
    // The filler vertices sit far below the view and no index refers to them. They only push the
    // second square's indices up: with 8 vertices it uses 4 to 7, with 100,000 it uses 99,996 to
    // 99,999.
    mesh->vertices.resize(count, Vertex{.position = {0, -100, 0}});
    for (const auto& [slot, first, x] : {std::tuple{0u, 0u, -4.0f}, std::tuple{1u, count - 4, 4.0f}}) {
        const Vec3 corners[] = {{x - 1, 0, -1}, {x - 1, 0, 1}, {x + 1, 0, 1}, {x + 1, 0, -1}};
        for (std::uint32_t i = 0; i < 4; ++i) mesh->vertices[first + i].position = corners[i];
        mesh->slots.resize(2);
        // Two triangles that share the diagonal from the first corner to the third.
        mesh->slots[slot] = {first, first + 1, first + 2, first, first + 2, first + 3};
    }
    return mesh;
}

TEST_F(RenderTest, EachSlotDrawsItsOwnTrianglesWhetherTheMeshHasFewVerticesOrVeryManyAndWhenItOnlyDraws) {
    for (const bool drawOnly : {false, true}) {
        // The counts lie on both sides of what 16-bit indices reach. With 65,536 vertices the
        // greatest index is 65,535, the last that fits; one vertex more needs wider ones, and an
        // index cut to 16 bits would draw the wrong corners.
        for (const std::uint32_t count : {8u, 65'536u, 65'537u, 100'000u}) {
            const std::shared_ptr<Mesh> mesh = TwoSquares(count);
            if (drawOnly) mesh->DrawOnly();
            Object& holder = scene.AddChild("Squares");
            holder.Add<MeshRenderer>(mesh, std::vector{Material::Unlit(kGreen), Material::Unlit(kRed)});
            // The second time, one that only draws has let go of its vertices and indices.
            for (int time = 0; time < 2; ++time) {
                EXPECT_EQ(Seen({-4, 0, 0}), kGreen) << count << " " << drawOnly;
                EXPECT_EQ(Seen({4, 0, 0}), kRed) << count << " " << drawOnly;
            }
            EXPECT_EQ(mesh->TriangleCount(), 4);
            EXPECT_EQ(mesh->AllIndices().empty(), drawOnly);
            // Hidden as well as destroyed, so that the next round's squares, which lie in the same
            // place, are seen alone whenever the destruction takes effect.
            holder.SetActive(false);
            holder.Destroy();
        }
    }
}

TEST_F(RenderTest, AMeshKeptCompactOnTheCardLooksAsOneSentInFull) {
    scene.AddChild("Sun", {}, LookRotation({1, -1, 0.5f})).Add<Light>();
    auto textured = Material::Matte();
    textured->texture = Texture::FromBitmap(Bitmap::Painted(64, 64, [](int x, int y) {
        return PackedColor(Color((x % 3) / 2.0f, (y % 5) / 4.0f, ((x + y) % 2) * 0.5f + 0.5f));
    }));
    const std::vector<MaterialPtr> materials{Material::Glossy(kRed, 0.3f, 0.8f), textured};
    Mesh compact = *MeshBuilder().Sphere({0, 2, 0}, 2.0f, 24).Build();
    const Mesh square = *MeshBuilder().Plane({}, {12, 12}).Build();
    compact.slots.push_back({});
    // The square's indices count from its own first vertex, so they are moved past the sphere's.
    // This has to come before the vertices are joined on, because the offset is the number of
    // vertices the mesh has at this moment.
    for (std::uint32_t index : square.slots.front())
        compact.slots.back().push_back(index + static_cast<std::uint32_t>(compact.vertices.size()));
    compact.vertices.insert(compact.vertices.end(), square.vertices.begin(), square.vertices.end());
    ASSERT_TRUE(std::ranges::all_of(compact.vertices, FitsCompact));
    // A vertex that nothing uses, with a normal that does not fit, sends the whole mesh as it is.
    Mesh full = compact;
    // One vertex decides for the whole mesh: this one keeps all the others from being packed, yet
    // changes no pixel, as no triangle uses it. That makes the two meshes comparable in looks and
    // different only in how they are sent.
    full.vertices.push_back(Vertex{.normal = {2, 0, 0}});

    std::vector<std::pair<Bitmap, std::int64_t>> shots;
    for (const Mesh* mesh : {&full, &compact}) {
        Object& holder = scene.AddChild("Mesh");
        const auto drawn = std::make_shared<Mesh>(*mesh);
        drawn->DrawOnly();
        holder.Add<MeshRenderer>(drawn, materials);
        const std::int64_t before = Gpu::RunningTotals().uploadedBytes;
        // Taken in a statement of its own. The order in which the arguments of a call are
        // evaluated is not fixed, so inside emplace_back the total could be read before the frame
        // had sent anything.
        Bitmap shot = Graphics::Screenshot();
        shots.emplace_back(std::move(shot), Gpu::RunningTotals().uploadedBytes - before);
        holder.SetActive(false);
        holder.Destroy();
    }
    const auto& [fullShot, fullBytes] = shots[0];
    const auto& [compactShot, compactBytes] = shots[1];
    EXPECT_LT(compactBytes, fullBytes * 3 / 4) << "the texture went with the first";
    std::set<std::tuple<int, int, int>> colours;
    int most = 0;
    for (std::size_t i = 0; i < fullShot.pixels.size(); ++i) {
        const PackedColor a = fullShot.pixels[i];
        const PackedColor b = compactShot.pixels[i];
        colours.emplace(a.r, a.g, a.b);
        most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    // Guards the comparison itself: two flat or empty pictures would agree however badly the
    // normals and texture coordinates were packed.
    EXPECT_GT(colours.size(), 200u) << "shaded and textured";
    EXPECT_LE(most, 3) << "levels of 255";
}

TEST_F(RenderTest, EffectsShowOnTheGround) {
    AddFloor();
    const Color bare = Seen({});

    auto& marks = scene.Add<GroundMarks>();
    // Seven marks follow along z from -3 to 3, each joined to the one before by the number that
    // Add returned, and so make a strip one unit wide through the origin.
    marks.width = 1.0f;
    int last = GroundMarks::kNone;
    for (int z = -3; z <= 3; ++z) last = marks.Add({0, 0, z}, kUp, 1.0f, last);
    scene.AddChild("Lamp", {4, 1, 0}).Add<Flare>().color = kGreen;
    auto& smoke = scene.AddChild("Smoke", {-4, 1, 0}).Add<ParticleSystem>();
    smoke.settings = {.speed = {0, 0}, .size = {2, 2}, .colorA = kRed, .colorB = kRed};
    smoke.Emit(5);
    Run(0.2);

    // Green tells all three apart from the bare floor: dark marks and red smoke take it away, and
    // a green flare adds to it.
    EXPECT_LT(Seen({}).g, bare.g - 0.3f);
    EXPECT_GT(Seen({4, 1, 0}).g, bare.g + 0.05f);
    EXPECT_LT(Seen({-4, 1, 0}).g, bare.g - 0.3f);
}

TEST_F(RenderTest, SmokeThatIsOnlyToComeShowsNothing) {
    AddFloor();
    Graphics::Screenshot();
    // Once the shadow map is drawn, and kept.
    const std::vector<PackedColor> bare = Graphics::Screenshot().pixels;
    const auto drawn = Graphics::LastFrameStats().drawCalls;

    auto& smoke = scene.AddChild("Smoke", {0, 1, 0}).Add<ParticleSystem>();
    smoke.settings = {.size = {2, 2}, .colorA = kRed, .colorB = kRed};
    EXPECT_EQ(Graphics::Screenshot().pixels, bare);
    // The draw calls go from `drawn` to one more and back again, while the pixels never change: a
    // system without particles costs a draw in its first frame alone.
    EXPECT_EQ(Graphics::LastFrameStats().drawCalls, drawn + 1) << "its pass is drawn once, for its shader";
    EXPECT_EQ(Graphics::Screenshot().pixels, bare);
    EXPECT_EQ(Graphics::LastFrameStats().drawCalls, drawn) << "and not again";

    smoke.Emit(5);
    Run(0.2);
    EXPECT_NE(Graphics::Screenshot().pixels, bare);
}

TEST(PatternsTest, ABillboardShapeHasNoMoreThanATraceBeyondItsReach) {
    // Billboards are drawn only as far out as the reach, with a hard edge there.
    constexpr int kSize = Patterns::kBillboardShapeSize;
    // The shapes lie side by side in one image, so a row of texels runs through all of them. Texel
    // (x, y) of a shape is at y * kRow + shape * kSize + x.
    constexpr int kRow = kSize * Patterns::kBillboardShapeCount;
    constexpr int kTrace = 13;
    const std::vector<std::uint8_t> texels = Patterns::BillboardShapeTexels();
    ASSERT_EQ(texels.size(), static_cast<std::size_t>(kRow * kSize));
    for (int shape = 0; shape < Patterns::kBillboardShapeCount; ++shape) {
        int beyond = 0;
        int within = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Maps the texels from 0 to kSize - 1 onto -1 to 1, so the distance is 0 in the
                // middle of the shape, 1 at the middle of an edge and about 1.41 in a corner.
                const float distance = glm::length(Vec2(x, y) * (2.0f / (kSize - 1)) - 1.0f);
                // Refers to whichever of the two maxima this texel belongs to, so the next
                // statement raises the right one.
                int& most =
                    distance > Patterns::kBillboardShapeReach[static_cast<std::size_t>(shape)] ? beyond : within;
                most = std::max<int>(most, texels[static_cast<std::size_t>(y * kRow + shape * kSize + x)]);
            }
        }
        EXPECT_LE(beyond, kTrace) << "shape " << shape;
        EXPECT_GE(within, 200) << "shape " << shape << " shows nothing";
    }
}

TEST_F(RenderTest, MarksThatAreOnlyToComeShowNothingButAreDrawnForTheirShader) {
    AddFloor();
    Graphics::Screenshot();
    // Once the shadow map is drawn, and kept.
    const std::vector<PackedColor> bare = Graphics::Screenshot().pixels;
    const auto drawn = Graphics::LastFrameStats().drawCalls;

    auto& marks = scene.Add<GroundMarks>();
    marks.width = 1.0f;
    EXPECT_EQ(Graphics::Screenshot().pixels, bare);
    EXPECT_EQ(Graphics::LastFrameStats().drawCalls, drawn + 1);
    int last = GroundMarks::kNone;
    for (int z = -3; z <= 3; ++z) last = marks.Add({0, 0, z}, kUp, 1.0f, last);
    EXPECT_NE(Graphics::Screenshot().pixels, bare);
    marks.Clear();
    // Clearing must take the whole strip out of the picture, not merely set the count to zero.
    EXPECT_EQ(Graphics::Screenshot().pixels, bare);
}

TEST_F(RenderTest, AFineTextureSeenFromAfarShowsTheMeanOfItsTexels) {
    // Columns of red and green, one texel wide, on a plane a few pixels across: only the smaller levels of the
    // mipmap can show it, and each of them must be the mean of the one above, down to a single texel.
    for (const auto& [width, place] : {std::pair{256, Vec3(-3, 0, 0)}, std::pair{255, Vec3(3, 0, 0)}}) {
        auto material = Material::Unlit();
        material->texture = Texture::FromBitmap(
            Bitmap::Painted(width, width, [](int x, int /*y*/) { return PackedColor(x % 2 == 0 ? kRed : kGreen); }));
        scene.AddChild("Plane", place).Add<MeshRenderer>(MeshBuilder().Plane({}, {3, 3}).Build(), material);
        const Color seen = Seen(place);
        // Of 256 columns half are red. Of 255, 128 are red and 127 green, and the first halving
        // leaves a column over; the mean is still about 0.5 of each. A level made by picking
        // texels rather than averaging would be nearly all one colour.
        EXPECT_NEAR(seen.r, 0.5f, 0.1f) << width;
        EXPECT_NEAR(seen.g, 0.5f, 0.1f) << width;
        EXPECT_LT(seen.b, 0.05f) << width;
    }
}

TEST_F(RenderTest, TheSkyShowsAboveTheHorizonAndItsColourBelowItAtAnyTilt) {
    Environment plain;
    // Without clouds or a sun, nothing but the height above the horizon changes the sky's colour,
    // so each pixel can be judged by its direction alone.
    plain.cloudCover = 0.0f;
    plain.sunDisc = false;
    scene.Add<Sky>(plain);
    camera.background = Camera::Background::Sky;
    // With the camera at the origin, a point of the world is also the direction in which it is
    // seen, which the rise below depends on.
    camera.Owner().SetPosition({});
    const Color horizon = plain.horizon;
    // The first frames make the sky's shader, and draw it only once it is made.
    Graphics::Screenshot();

    // Level, tilted, on its side, upside down, and with the horizon wholly above or below the view.
    for (const Vec3& angles :
         {Vec3(0, 0, 0), Vec3(-20, 30, 35), Vec3(0, 0, 90), Vec3(10, 0, 180), Vec3(-80, 0, 0), Vec3(80, 0, 0)}) {
        camera.Owner().SetRotation(Euler(angles));
        const Bitmap shot = Graphics::Screenshot();
        int above = 0;
        int below = 0;
        for (int y = 2; y < shot.height; y += 5) {
            for (int x = 2; x < shot.width; x += 5) {
                // The middle of the pixel, with y counted upwards as ScreenToWorld takes it: in a
                // shot 120 high, row 2 has its middle at 117.5.
                const Vec3 screen(static_cast<float>(x) + 0.5f, static_cast<float>(shot.height - y) - 0.5f, 1.0f);
                const float rise = glm::normalize(camera.ScreenToWorld(screen)).y;
                const Color seen = shot.At(x, y).Unpacked();
                const float fromHorizon = std::max(
                    {std::abs(seen.r - horizon.r), std::abs(seen.g - horizon.g), std::abs(seen.b - horizon.b)});
                // The rise is the sine of the angle above the horizon. Between -0.01 and 0.05
                // nothing is judged, as the sky there still differs too little from the horizon's
                // colour. Below that band the colour may be off by rounding only.
                if (rise < -0.01f) {
                    ++below;
                    EXPECT_LE(fromHorizon, 1.5f / 255.0f) << angles.x << " " << angles.z << " at " << x << "," << y;
                } else if (rise > 0.05f) {
                    ++above;
                    EXPECT_GT(fromHorizon, 0.03f) << angles.x << " " << angles.z << " at " << x << "," << y;
                }
            }
        }
        // Some views hold only sky or only ground, so neither count has to be positive by itself,
        // but a view in which no pixel was judged would prove nothing.
        EXPECT_GT(above + below, 0);
    }
}

TEST_F(RenderTest, EveryKindOfMaterialHasAShaderThatCompiles) {
    using Detail = Material::Detail;
    scene.Add<Sky>(Environment::Studio());
    scene.AddChild("Lamp", {0, 3, 0}).Add<Light>().type = Light::Type::Point;
    // The renderer's own material, held by reference: writing to it in the loop changes what the
    // cube is drawn with.
    Material& material = AddCube(scene, {}, nullptr).OwnMaterial(0);
    const Material everything{.blend = Material::Blend::Additive,
                              .detail = Detail::Water,
                              .texture = Texture::FromBitmap(Bitmap(2, 2, kWhite)),
                              .twoSided = true};
    for (const float gloss : {-1.0f, 0.0f, 0.8f}) {
        for (const Material& features : {Material(), everything}) {
            material = features;
            // The assignment above resets every field, so lighting and gloss are set after it. A
            // gloss of -1 stands for an unlit material here, which makes three kinds of surface,
            // each plain and with every feature.
            material.lit = gloss >= 0.0f;
            material.gloss = gloss;
            EXPECT_GT(Seen(kUp).g, 0.3f) << gloss;
        }
    }
}

TEST_F(RenderTest, AntialiasingAndRadialBlurSoftenEdgesOnly) {
    // Away from the middle of the picture, which a radial blur leaves sharp.
    AddCube(scene, {7, 0, 0}, Material::Unlit());
    const auto greyPixels = [] {
        const std::vector<PackedColor> pixels = Graphics::Screenshot().pixels;
        // White on black gives only 0 and 255 in green, and both leave no remainder by 255, so
        // what is counted are the shades in between. A hard edge has none.
        return std::count_if(pixels.begin(), pixels.end(), [](PackedColor pixel) { return pixel.g % 255 != 0; });
    };
    EXPECT_EQ(greyPixels(), 0);
    for (const auto& [antialiasing, blur] : {std::pair(true, 0.0f), {false, 0.05f}, {true, 0.05f}}) {
        camera.antialiasing = antialiasing;
        camera.radialBlur = blur;
        EXPECT_GT(greyPixels(), 10);
        // The middle of the cube stays pure white: only its edges may soften.
        EXPECT_EQ(Seen({7, 0, 0}), kWhite);
    }

    camera.antialiasing = false;
    camera.radialBlur = 0.0f;
    Graphics::WarmEffects();
    EXPECT_EQ(greyPixels(), 0) << "warming the effects leaves no trace";
}

TEST_F(RenderTest, StreaksBlendedOverAPictureAreThoseMixedIntoItsCopy) {
    const glm::ivec2 size(160, 120);
    const Bitmap checks = Bitmap::Painted(size.x, size.y, [](int x, int y) {
        return (x / 4 + y / 4) % 2 ? PackedColor(kWhite) : PackedColor(Color{0.2f, 0.4f, 0.1f});
    });
    Renderer& renderer = Renderer::Get();
    Gpu::Target streaked;
    streaked.Prepare(size, Gpu::Target::Kind::Color);
    streaked.Contents().UploadPart({0, 0}, size, checks.pixels.data());
    Gpu::Target copied;
    copied.Prepare(size, Gpu::Target::Kind::Color);

    constexpr float kBlur = 0.05f;
    // Must come before StreakOver, which draws into the very picture that is read here. The other
    // way round, the copy would be blurred twice.
    renderer.Post().ApplyEffects(streaked.Contents(), copied, /*antialias=*/false, kBlur);
    renderer.Post().StreakOver(streaked, kBlur);
    const Bitmap over = Renderer::Read(streaked);
    const Bitmap mixed = Renderer::Read(copied);

    int most = 0;
    int changed = 0;
    for (std::size_t i = 0; i < over.pixels.size(); ++i) {
        const PackedColor a = over.pixels[i];
        const PackedColor b = mixed.pixels[i];
        most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    Bitmap original = checks;
    // UploadPart took the rows of the checks as they stood, while Read gives them in the opposite
    // order, so the original is turned over before they are compared.
    original.FlipRows();
    for (std::size_t i = 0; i < over.pixels.size(); ++i) changed += over.pixels[i].g != original.pixels[i].g;
    EXPECT_LE(most, 1) << "the same but for rounding";
    // More than 4,800 of the 19,200 pixels must have changed. Without this, two passes that both
    // did nothing would count as equal.
    EXPECT_GT(changed, size.x * size.y / 4) << "the edges are streaked";
    EXPECT_EQ(over.At(size.x / 2, size.y / 2), original.At(size.x / 2, size.y / 2)) << "the middle stays sharp";
}

TEST_F(RenderTest, TheBlurredCopyKeepsColoursAwayFromAnEdgeAndMixesThemAcrossIt) {
    const glm::ivec2 size(160, 120);
    const Bitmap halves =
        Bitmap::Painted(size.x, size.y, [&size](int x, int) { return PackedColor(x < size.x / 2 ? kRed : kGreen); });
    Renderer& renderer = Renderer::Get();
    Gpu::Target source;
    source.Prepare(size, Gpu::Target::Kind::Color);
    source.Contents().UploadPart({0, 0}, size, halves.pixels.data());
    const Gpu::Texture& blurred = renderer.Post().Blur(source);
    Gpu::Target read;
    // Half the size of the blurred copy, so the blur is read as a pass that samples it would see
    // it, not texel by texel.
    read.Prepare(blurred.Size() / 2, Gpu::Target::Kind::Color);
    renderer.Post().Resolve(blurred, read);
    const Bitmap seen = Renderer::Read(read);

    const int middle = seen.height / 2;
    EXPECT_EQ(seen.At(1, middle).Unpacked(), kRed);
    EXPECT_EQ(seen.At(seen.width - 2, middle).Unpacked(), kGreen);
    // The column where red meets green. Any mix of the two keeps red and green adding up to 255,
    // as 128 and 127 do, so a sum that strays means that the blur lost or gained light.
    const PackedColor edge = seen.At(seen.width / 2, middle);
    EXPECT_GT(edge.r, 60);
    EXPECT_GT(edge.g, 60);
    EXPECT_NEAR(edge.r + edge.g, 255, 4) << "neither darker nor brighter";
}

TEST_F(RenderTest, ACaptureHoldsItsFrameTheRightWayUp) {
    Object& cube = AddCube(scene, {0, 3, 0}, Material::Unlit(kRed)).Owner();
    // The same 4 to 3 shape as the screen, so the capture fills the view without being stretched.
    const TexturePtr capture = Texture::RenderTarget(80, 60);
    Graphics::CaptureNextFrame(capture);
    Graphics::DrawFrame();
    // With the cube gone, the red seen below can only come from the captured texture.
    cube.SetActive(false);

    const auto corner = [&](float x, float y) { return camera.ViewportToWorld({x, y, 5.0f}); };
    // The corners go from the bottom left up, across and down again at a depth of 5, so the card
    // covers the whole view. A point of the capture then falls on the same pixel as in the frame
    // it was taken from, and a capture upside down would show the cube at y = -3.
    const MeshPtr card = MeshBuilder().Quad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)).Build();
    scene.Add<MeshRenderer>(card, Material::Unlit()).OwnMaterial(0).texture = capture;
    EXPECT_EQ(Seen({0, 3, 0}), kRed);
    EXPECT_EQ(Seen({0, -3, 0}), kBlack);
}

TEST_F(RenderTest, APictureIsMadeOnceWhenFirstDrawnAndLeavesNoTrace) {
    int builds = 0;
    const auto stage = [&](Object& root, PictureView& view) {
        builds += 1;
        // Draws on the shared generator on purpose. The comparison with `luck` at the end holds
        // only if it is put back after staging.
        Random::Value();
        AddCube(root, {}, Material::Unlit(kGreen));
        // The one drawable is the plane below, which shows the picture.
        EXPECT_EQ(Drawable::All().size(), 1u) << "the staged cube must not wake";
        view.Frame(BoundsOfMeshes(root), kUp);
    };
    const TexturePtr picture = Picture::Cached("cube", 32, 32, stage);
    EXPECT_EQ(Picture::Cached("cube", 32, 32, stage), picture);
    scene.Add<MeshRenderer>(MeshBuilder().Plane({}, {4, 4}).Build(), Material::Unlit()).OwnMaterial(0).texture =
        picture;
    // These frames advance the scene but draw nothing, so the picture is not yet wanted and not
    // even a window is opened.
    Frames(3);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(Window::Current(), nullptr);

    RandomGenerator luck = Random::Generator();
    const std::size_t roots = Scenes::Roots().size();
    EXPECT_EQ(Seen({}), kGreen);
    EXPECT_EQ(Seen({}), kGreen);
    Frames(1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Scenes::Roots().size(), roots);
    EXPECT_EQ(Random::Generator().Next(), luck.Next());
}

/// A red box on a clear ground, lit, so that its pixels hold runs of one colour and shades that differ.
void StageBox(Object& root, PictureView& view) {
    root.Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(1.0f)).Build(), Material::Glossy(kRed, 0.3f, 0.6f));
    view.transparent = true;
    view.Frame(BoundsOfMeshes(root), {1, 1, 1}, 1.6f);
}

// Reads the target itself instead of going through Bind, which would count as drawing the picture
// and so change which pictures may go. The rows come in the order ReadPixels gives them, so the
// result is meant for comparison with another call of this.
std::vector<PackedColor> PixelsOf(Texture& picture) {
    Bitmap bitmap(picture.Width(), picture.Height());
    picture.Target().ReadPixels(bitmap.pixels.data());
    return bitmap.pixels;
}

TEST(PictureTest, APictureLetGoIsTheSameWhenNextDrawnAndIsNotPaintedAgain) {
    int paintings = 0;
    const auto stage = [&](Object& root, PictureView& view) {
        ++paintings;
        StageBox(root, view);
    };
    const TempFolder folder;
    const auto stored = [&] {
        return Picture::Stored(
            "stored", 48, 32, [] { return "1"; }, stage);
    };
    const auto cached = [&] { return Picture::Cached("cached", 48, 32, stage); };
    {
        // The first run paints and stores the stored picture.
        const Application application({.dataFolder = folder.Path()});
        // The first application ends with this block, so the second finds the stored picture only
        // through its file.
        Picture::Complete(*stored());
    }
    const Application application({.dataFolder = folder.Path()});
    const TexturePtr held = Picture::Cached("held", 48, 32, stage);
    for (const TexturePtr& picture : {stored(), cached(), held}) Picture::Complete(*picture);
    const auto storedPixels = PixelsOf(*stored()), cachedPixels = PixelsOf(*cached());
    // One painting for the stored picture in the first run, then one each for the cached and the
    // held picture in the second. The stored one was read from its file and adds none.
    EXPECT_EQ(paintings, 3);
    EXPECT_EQ(PixelsOf(*held), cachedPixels);
    // The clear ground is long runs of one colour, and the lit box is shades that differ.
    const auto clear = std::count(cachedPixels.begin(), cachedPixels.end(), PackedColor(kClear));
    EXPECT_GT(clear, 48 * 4);
    EXPECT_GT(std::set(cachedPixels.begin(), cachedPixels.end(),
                       [](PackedColor a, PackedColor b) {
                           return std::tie(a.r, a.g, a.b, a.a) < std::tie(b.r, b.g, b.b, b.a);
                       })
                  .size(),
              20u);

    // What the cache alone holds goes, what else holds stays while it is drawn, and a picture drawn again is made
    // from what was kept, to the bit.
    EXPECT_TRUE(held->Bind(0));
    Picture::LetUnusedGo();
    EXPECT_TRUE(held->IsPainted());
    for (const TexturePtr& picture : {stored(), cached()}) EXPECT_FALSE(picture->IsPainted());
    // Painted again within the same call: what was kept is unpacked at once, so Bind answers true
    // and no stage is built.
    EXPECT_TRUE(stored()->Bind(0));
    EXPECT_TRUE(cached()->Bind(0));
    EXPECT_EQ(PixelsOf(*stored()), storedPixels);
    EXPECT_EQ(PixelsOf(*cached()), cachedPixels);
    EXPECT_EQ(paintings, 3);

    // A held picture goes once it was not drawn since the last time, as on a screen that closed or scrolled past it.
    Picture::LetUnusedGo();
    EXPECT_FALSE(held->IsPainted());
    EXPECT_TRUE(held->Bind(0));
    EXPECT_EQ(PixelsOf(*held), cachedPixels);
    EXPECT_EQ(paintings, 3);

    // Without its file, a stored picture is painted again, as at first.
    std::filesystem::remove(folder.Path() / "pictures" / "stored.rgba");
    // The call before this let the picture go from the card, and now its file is gone too. Bind
    // has nothing to make it from and answers false, and Complete has to paint it a fourth time.
    EXPECT_FALSE(stored()->Bind(0));
    Picture::Complete(*stored());
    EXPECT_EQ(PixelsOf(*stored()), storedPixels);
    EXPECT_EQ(paintings, 4);
}

TEST(PictureTest, PicturesLetGoWaitInFilesOfTheirRunOrWithoutADataFolderInMemory) {
    const TempFolder folder;
    const std::filesystem::path waiting = folder.Path() / "pictures" / "waiting";
    const auto filesWaiting = [&] {
        // While the folder does not exist the iterator reports an error instead of throwing, and
        // that counts as no files.
        std::error_code error;
        const auto files = std::filesystem::directory_iterator(waiting, error);
        return error ? 0 : static_cast<int>(std::distance(files, std::filesystem::directory_iterator()));
    };
    for (const bool stored : {true, false}) {
        const Application application({.dataFolder = stored ? folder.Path() : std::filesystem::path()});
        for (const std::string key : {"one", "two"}) {
            const TexturePtr picture = Picture::Cached(key, 48, 32, StageBox);
            Picture::Complete(*picture);
            const auto pixels = PixelsOf(*picture);
            Picture::LetUnusedGo();
            ASSERT_FALSE(picture->IsPainted()) << key;
            EXPECT_TRUE(picture->Bind(0)) << key;
            EXPECT_EQ(PixelsOf(*picture), pixels) << key;
        }
        // The first round leaves two files, one for each key. The second has no data folder and
        // keeps its pictures in memory, so the same two files are still there and no more.
        EXPECT_EQ(filesWaiting(), 2);
    }
    // A later run clears the files of those before it as it lets its first picture go.
    const Application application({.dataFolder = folder.Path()});
    const TexturePtr picture = Picture::Cached("three", 48, 32, StageBox);
    Picture::Complete(*picture);
    Picture::LetUnusedGo();
    EXPECT_TRUE(picture->Bind(0));
    // The two files of the first run are gone, and the one for "three" has taken their place.
    EXPECT_EQ(filesWaiting(), 1);

    // A waiting file cut short, or one whose first run claims the whole picture but holds a few pixels, is not
    // unpacked: the picture is painted again.
    const auto pixels = PixelsOf(*picture);
    for (const bool cutShort : {true, false}) {
        Picture::LetUnusedGo();  // Drawn since the last time, so this one marks it.
        Picture::LetUnusedGo();
        ASSERT_FALSE(picture->IsPainted());
        for (const auto& file : std::filesystem::directory_iterator(waiting)) {
            std::string bytes = *Files::Read(file.path());
            if (cutShort) {
                // A single byte is enough: the file then holds less than its contents announce.
                bytes.pop_back();
            } else {
                // Keeps the first line and replaces all that follows by one run of 48 * 32 = 1,536
                // pixels and three more words, far too little for what the run claims.
                bytes.resize(bytes.find('\n') + 1);
                const std::uint32_t words[] = {48 * 32, 1, 2, 3};
                bytes.append(reinterpret_cast<const char*>(words), sizeof(words));
            }
            // The stream is a temporary that closes at the end of this statement, so the whole
            // file is on disk before Bind looks for it.
            std::ofstream(file.path(), std::ios::binary | std::ios::trunc) << bytes;
        }
        EXPECT_FALSE(picture->Bind(0)) << cutShort;
        Picture::Complete(*picture);
        EXPECT_EQ(PixelsOf(*picture), pixels) << cutShort;
    }
}

TEST_F(RenderTest, BehindAStillPicturePicturesThatOnlyTheCacheHoldsGoAndThoseHeldStay) {
    App().SetDrawing(true);
    Pacing::Requested().stillPicture = true;
    // Draws the picture that then stands still. The sixty frames below, a second in all, must draw
    // nothing.
    App().Frame(1.0 / 60.0);
    const TexturePtr held = Picture::Cached("held", 48, 32, StageBox);
    // Asks the cache each time and keeps no pointer, so nothing but the cache holds this picture.
    const auto alone = [] { return Picture::Cached("alone", 48, 32, StageBox); };
    for (const TexturePtr& picture : {held, alone()}) Picture::Complete(*picture);
    int drawn = 0;
    for (int frame = 0; frame < 60; ++frame) drawn += App().Frame(1.0 / 60.0) ? 1 : 0;
    Pacing::Requested().stillPicture = false;
    EXPECT_EQ(drawn, 0);
    EXPECT_FALSE(alone()->IsPainted());
    // A screen that stands still is not drawn, and keeps what it shows.
    EXPECT_TRUE(held->IsPainted());
}

TEST(PictureTest, TheTargetsForPicturesGoOnlyOnceNoneWasDrawnSinceTheLastLook) {
    const Application application({});
    const auto paint = [](const std::string& key) {
        const TexturePtr picture = Picture::Cached(key, 48, 32, StageBox);
        Picture::Complete(*picture);
        return PixelsOf(*picture);
    };
    const auto kept = paint("before");
    // The first look finds that a picture was painted and leaves the targets; the second finds
    // none painted since and lets them go. After "after" is painted, the count starts over and the
    // next look leaves them again.
    EXPECT_FALSE(Picture::LetIdleTargetsGo());
    EXPECT_TRUE(Picture::LetIdleTargetsGo());
    // Made anew, they draw the same picture.
    EXPECT_EQ(paint("after"), kept);
    EXPECT_FALSE(Picture::LetIdleTargetsGo());
}

TEST(PictureTest, APictureMadeAgainInTheMiddleOfDrawingLeavesTheDrawingWhereItWas) {
    const Application application({});
    const auto picture = [] { return Picture::Cached("box", 48, 32, StageBox); };
    Picture::Complete(*picture());
    const auto painted = PixelsOf(*picture());
    // The picture has not been drawn and nothing but the cache holds it, so one call is enough to
    // let it go.
    Picture::LetUnusedGo();

    Gpu::Target target;
    target.Prepare({8, 8}, Gpu::Target::Kind::Color);
    target.Bind();
    // Remaking the picture draws into a target of its own. Unless the one bound before is bound
    // again, the Clear below would paint the picture green and leave `target` as it was.
    EXPECT_TRUE(picture()->Bind(0));
    Gpu::Clear(kGreen);
    EXPECT_EQ(Renderer::Read(target).At(4, 4).Unpacked(), kGreen);
    EXPECT_EQ(PixelsOf(*picture()), painted);
}

TEST(StoredPictureTest, ALaterRunPaintsItAgainOnlyForANewRecipeOrADamagedFile) {
    const TempFolder folder;
    int paintings = 0;
    // One whole run of a program: it starts an application on the shared folder, asks for the
    // picture and ends. Only the files and the count of paintings pass from one run to the next.
    const auto launch = [&](const std::string& recipe) {
        const Application application({.dataFolder = folder.Path()});
        const auto stage = [&](Object& root, PictureView& view) {
            ++paintings;
            root.Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(1.0f)).Build(), Material::Unlit(kRed));
            view.Frame(BoundsOfMeshes(root), {1, 1, 1});
        };
        const TexturePtr picture = Picture::Stored(
            "cube", 32, 32, [&] { return recipe; }, stage);
        Picture::Complete(*picture);
        Bitmap bitmap(32, 32);
        picture->Target().ReadPixels(bitmap.pixels.data());
        return bitmap.pixels;
    };

    const auto painted = launch("first");
    EXPECT_EQ(launch("first"), painted);
    EXPECT_EQ(paintings, 1);
    launch("second");
    EXPECT_EQ(paintings, 2);
    // Cut to 100 bytes, far less than 32 * 32 pixels need, so the file cannot be used although its
    // recipe still matches.
    std::filesystem::resize_file(folder.Path() / "pictures" / "cube.rgba", 100);
    EXPECT_EQ(launch("second"), painted);
    EXPECT_EQ(paintings, 3);
}

TEST(StoredPictureTest, APictureMadeInStepsIsTheOneMadeAtOnceAndIsStored) {
    const auto stage = [](Object& root, PictureView& view) {
        root.Add<MeshRenderer>(MeshBuilder().Plane({}, {6, 6}).Build(),
                               Material::Matte(kWhite, Material::Detail::Sand));
        root.AddChild("Box", {0, 0.5f, 0})
            .Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(1.0f)).Build(), Material::Glossy(kRed, 0.3f, 0.6f));
        // Further off, so that it is drawn with the second half of the view, in shade of its own.
        root.AddChild("Yard", {-7, 0, -7}).Add<MeshRenderer>(MeshBuilder().Plane({}, {6, 6}).Build());
        root.AddChild("Shed", {-7, 1, -7}).Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(2.0f)).Build());
        // The game's luck is drawn on while the stage is built, and must be as it was afterwards.
        static_cast<void>(Random::Generator().Next());
        view.Frame(BoundsOfMeshes(root), {1, 1, 1});
    };
    const auto pixels = [](Texture& picture) {
        Bitmap bitmap(64, 48);
        picture.Target().ReadPixels(bitmap.pixels.data());
        return bitmap.pixels;
    };
    // The measure for all the cases below: the same picture made in one go, in a folder that is
    // gone afterwards, so that no later run can read it from there.
    const auto atOnce = [&] {
        const TempFolder folder;
        const Application application({.dataFolder = folder.Path()});
        const TexturePtr picture = Picture::Stored(
            "scene", 64, 48, [] { return "1"; }, stage);
        Picture::Complete(*picture);
        return pixels(*picture);
    }();

    // Some pictures are finished at once when they are wanted midway, as a menu that shows one first does; and
    // between the steps of others the screen is drawn, with shadows of its own.
    for (const auto& [stepsBeforeWanted, screenBetween] :
         {std::pair{1000, false}, std::pair{1, false}, std::pair{2, false}, std::pair{1000, true}}) {
        const TempFolder folder;
        int steps = 0;
        {
            const Application application({.dataFolder = folder.Path()});
            if (screenBetween) {
                Screen::SetSize({32, 24});
                Object& camera = Object::Create("Camera");
                camera.Add<Camera>().background = Camera::Background::Color;
                camera.SetPosition({0, 20, -30});
                camera.LookAt({});
                Object& towers = Object::Create("Towers");
                for (const float x : {-4.0f, 0.0f, 4.0f, 8.0f}) AddCube(towers, {x, 1, 0}, Material::Matte(kGreen));
            }
            const TexturePtr picture = Picture::Stored(
                "scene", 64, 48, [] { return "1"; }, stage);
            // Copied after the scene is set up and before the first step, so it covers the stage,
            // which draws on the generator, and whatever is drawn between the steps.
            RandomGenerator luck = Random::Generator();
            // Step answers true once the picture is finished, and the loop ends before counting
            // that step. A limit of 1,000 therefore means that the steps finish it by themselves,
            // while 1 and 2 leave the rest to Complete.
            for (; steps < stepsBeforeWanted && !Picture::Step(*picture); ++steps) {
                // A picture that is asked for is finished as the screen is drawn.
                if (screenBetween) {
                    Graphics::DrawFrame();
                } else {
                    EXPECT_FALSE(picture->Bind(0)) << "a picture shows nothing until it is finished";
                }
            }
            Picture::Complete(*picture);
            EXPECT_EQ(Random::Generator().Next(), luck.Next());
            EXPECT_EQ(pixels(*picture), atOnce) << stepsBeforeWanted << screenBetween;
        }
        if (stepsBeforeWanted == 1000) {
            EXPECT_GE(steps, 1 + Renderer::PartDraw::kParts) << "the stage, and the drawing in parts";
        }

        // A new run on the same folder. The picture must come from its file in a single step,
        // without its stage being built.
        const Application application({.dataFolder = folder.Path()});
        int built = 0;
        const TexturePtr picture = Picture::Stored(
            "scene", 64, 48, [] { return "1"; },
            [&](Object& root, PictureView& view) {
                ++built;
                stage(root, view);
            });
        EXPECT_TRUE(Picture::Step(*picture)) << "a stored picture is read in one step";
        EXPECT_EQ(built, 0);
        EXPECT_EQ(pixels(*picture), atOnce) << stepsBeforeWanted;
    }
}

TEST(RendererTest, AShaderTrialDrawsEachKindOfSkyOnceWhicheverCameFirst) {
    const Application application({});
    Renderer& renderer = Renderer::Get();
    Gpu::Target target;
    target.Prepare({8, 8}, Gpu::Target::Kind::ColorAndDepth);
    Shot studio;
    studio.view = View({}, Lens{}, 1.0f);
    studio.environment = Environment::Studio();
    Shot cloudy = studio;
    cloudy.environment = Environment{};
    ASSERT_GT(cloudy.environment.cloudCover, 0.0f);

    // With nothing else in view, a trial draws the sky, or waits for its clouds, until its program has been drawn.
    const auto trials = [&](const Shot& shot) {
        // DrawNewShader answers true as long as it drew or waited for something, so this counts
        // the calls needed until nothing is new. The limit, at a millisecond a turn, ends a trial
        // that would never settle after some five seconds.
        int count = 0;
        for (; count < 5'000 && renderer.DrawNewShader(shot, target); ++count) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return count;
    };
    // The first call draws the studio's sky and the second finds nothing new, which makes 1. Once
    // each kind has been drawn, going back to either costs nothing.
    EXPECT_EQ(trials(studio), 1);
    EXPECT_GE(trials(cloudy), 1) << "a cloudy sky has a program of its own";
    EXPECT_EQ(trials(cloudy), 0);
    EXPECT_EQ(trials(studio), 0);
}

TEST_F(RenderTest, FramesGiveTheDriverWhatHasShadowsAsItIsBeyondTheirReachAndAShaderTrialADecalApart) {
    const MaterialPtr ground = Material::Matte(kRed, Material::Detail::Asphalt);
    Object& cube = AddCube(scene, {}, ground).Owner();
    const auto linked = [] { return Gpu::RunningTotals().programsLinked; };
    for (int frame = 0; frame < 3; ++frame) Graphics::Screenshot();
    const int under = linked();
    // About 70 from the camera, far beyond the 30 that shadows reach, so the cube is now drawn
    // with the shader that leaves them out.
    cube.SetPosition({0, 0, 60});
    ASSERT_GT(glm::length(cube.Position() - camera.Owner().Position()), Graphics::Options().shadowDistance + 2.0f);
    Graphics::Screenshot();
    EXPECT_EQ(linked(), under) << "its shader beyond the shadows' reach was drawn before it went there";

    // A shader trial draws a decal apart from the same material without its bias.
    Renderer& renderer = Renderer::Get();
    Gpu::Target target;
    target.Prepare({8, 8}, Gpu::Target::Kind::ColorAndDepth);
    Shot shot;
    shot.view = View({{0, 4, -10}, LookRotation({0, -4, 10})}, Lens{}, 1.0f);
    shot.background = Camera::Background::Color;
    const auto trials = [&] {
        // Gathered anew for each trial, since the decal joins the scene between two of them.
        shot.drawables = Drawable::All();
        int count = 0;
        for (; count < 5'000 && renderer.DrawNewShader(shot, target); ++count) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return count;
    };
    cube.SetPosition({});
    // The cube's material was drawn in the frames above, so the trial has nothing left to do and
    // the next count belongs to the decal alone.
    EXPECT_EQ(trials(), 0);
    AddCube(scene, {0, 1, 0}, std::make_shared<Material>(Material{.detail = Material::Detail::Asphalt, .decal = true}));
    EXPECT_EQ(trials(), 1);
    EXPECT_EQ(trials(), 0);
}

TEST(StoredPictureTest, AFrameMakesOneThatItWantsAStepAFrameAndTheQuickOnesMeanwhile) {
    const auto atOnce = [] {
        const Application application({});
        const TexturePtr picture = Picture::Stored(
            "box", 48, 32, [] { return "1"; }, StageBox);
        Picture::Complete(*picture);
        return PixelsOf(*picture);
    }();

    const Application application({});
    Screen::SetSize({32, 24});
    // Both pictures have the same stage and size, so it is Stored against Cached that decides
    // which is made in steps and which at once.
    const TexturePtr slow = Picture::Stored(
        "box", 48, 32, [] { return "1"; }, StageBox);
    const TexturePtr quick = Picture::Cached("quick", 48, 32, StageBox);
    // Wanted once, as a screen that shows them asks for them; the slow one first.
    EXPECT_FALSE(slow->Bind(0));
    EXPECT_FALSE(quick->Bind(0));
    Graphics::DrawFrame();
    EXPECT_TRUE(quick->IsPainted()) << "a quick picture does not wait for a slow one";
    int frames = 1;
    // Starts from 1 for the frame drawn above, and is limited so that a picture that never
    // finishes fails the test instead of hanging it.
    for (; frames < 10'000 && !slow->IsPainted(); ++frames) {
        EXPECT_FALSE(slow->Bind(0)) << "a picture shows nothing until it is finished";
        Graphics::DrawFrame();
    }
    EXPECT_GE(frames, 1 + Renderer::PartDraw::kParts) << "the stage, and the drawing in parts";
    EXPECT_EQ(PixelsOf(*slow), atOnce);
}

TEST_F(RenderTest, ASceneThatIsUncoveredAgainIsDrawnInFullAtOnce) {
    scene.Add<MeshRenderer>(MeshBuilder().Plane({}, {4, 4}).Build(), Material::Unlit(kRed));
    const Bitmap open = Graphics::Screenshot();
    // The overlay paints over everything and says so, which allows the scene beneath to be left
    // out. By the second frame the first has already reported it.
    Graphics::SetOverlay([] {
        Gpu::Clear(kGreen);
        Graphics::NoteSceneCovered();
    });
    Graphics::DrawFrame();
    Graphics::DrawFrame();
    // An empty function takes the overlay away. The next frame must not show a scene that was
    // skipped or is out of date.
    Graphics::SetOverlay({});
    EXPECT_TRUE(Graphics::Screenshot().pixels == open.pixels);
}

TEST_F(RenderTest, AFailureToWriteAPictureIsReported) {
    const TempFolder folder;
    EXPECT_THROW(Bitmap(2, 2).SavePng(folder.Path() / "missing" / "shot.png"), std::runtime_error);
    // This device opens like any file but refuses every write for want of space, so the error
    // appears only when the bytes are written, unlike the missing folder above.
    EXPECT_THROW(Bitmap(2, 2).SavePng("/dev/full"), std::runtime_error);
}

TEST(BitmapTest, APaintedBitmapIsShadedRowByRowFromTheTopLeft) {
    const Bitmap painted = Bitmap::Painted(3, 2, [](int x, int y) {
        return Color{static_cast<float>(x) * 0.5f, static_cast<float>(y), 0.0f};
    });
    ASSERT_EQ(painted.pixels.size(), 6u);
    // Pixels count along the rows, y * 3 + x: number 2 is the last of the top row, at x = 2, and
    // number 4 is the middle of the second, at x = 1 and y = 1.
    EXPECT_EQ(painted.pixels[2], PackedColor(Color{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(painted.pixels[4], PackedColor(Color{0.5f, 1.0f, 0.0f}));
}

TEST_F(RenderTest, ABrokenShaderIsNamed) {
    // Has the renderer load its own shaders while the assets still come from their usual folder.
    // After SetFolder only the broken ones can be found.
    Graphics::DrawFrame();
    const TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "shaders");
    std::ofstream(folder.Path() / "shaders" / "bad.vert") << "void main() { nonsense; }";
    // Each stage compiles, but they disagree on what passes between them.
    std::ofstream(folder.Path() / "shaders" / "unlinked.vert")
        << "out vec2 shade;\nvoid main() { shade = vec2(0.0); gl_Position = vec4(0.0); }";
    std::ofstream(folder.Path() / "shaders" / "unlinked.frag")
        << "in vec3 shade;\nout vec4 color;\nvoid main() { color = vec4(shade, 1.0); }";
    Assets::SetFolder(folder.Path());
    EXPECT_THAT([] { Gpu::Program("bad"); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("bad.vert")));
    // A vec2 goes out and a vec3 comes in under the same name, which only linking can notice. The
    // error names the fragment file.
    EXPECT_THAT([] { Gpu::Program("unlinked"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("unlinked.frag")));
}

TEST(RenderContextTest, AMeshOutlivesTheApplicationThatDrewIt) {
    const MeshPtr cube = MeshBuilder().Box({}, Vec3(1.0f)).Build();
    // The mesh lives through both rounds while the graphics context of the first ends with its
    // application. The second round must send the mesh again instead of using a buffer of a
    // context that is gone.
    for (int boot = 0; boot < 2; ++boot) {
        const Application application({});
        const Bitmap picture = Picture::Render(32, 32, [&](Object& root, PictureView& view) {
            root.Add<MeshRenderer>(cube, Material::Unlit(kRed));
            view.transparent = true;
            view.Frame(BoundsOfMeshes(root), {1, 1, 1});
        });
        EXPECT_EQ(picture.At(16, 16).Unpacked(), kRed);
        EXPECT_EQ(picture.At(0, 0).a, 0);
        // Where the cube's edge covers a pixel in part, only its alpha may fall. Mixed with the
        // colour of the clear ground, the red would drop too and show as a dark rim wherever the
        // picture is laid over something bright.
        for (const PackedColor& pixel : picture.pixels) ASSERT_TRUE(pixel.a == 0 || pixel.r > 250) << "a dark fringe";
    }
    EXPECT_EQ(Window::Current(), nullptr);
}

}  // namespace
}  // namespace kv
