/*
 * Checks the tracks as plans, as physics worlds and as drawn meshes. The parameterised tests run
 * once for each listed track: they follow its route and compare road, barriers, land, props and
 * the needs of its modes with the plan. The others take single tracks or props, for switching
 * presets, building looks late or on another thread, and the way distant forms replace full ones.
 * Looks are made only on demand, so the tests of meshes build them directly or raise the drawing
 * event.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <future>
#include <map>
#include <set>
#include <tuple>

#include "content/tracks/looks/land.h"
#include "content/tracks/looks/road_looks.h"
#include "content/tracks/looks/scenery_batches.h"
#include "content/tracks/props/props.h"
#include "content/tracks/track_looks.h"
#include "content/tracks/track_world.h"
#include "engine/base/containers.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "world/all_levels.h"
#include "world/layers.h"
#include "world/presets/track_manager.h"
#include "world/presets/track_preset_manager.h"
#include "world/track_course.h"

namespace kv {
namespace {

// A location, a dot and the preset within it. The part after the dot must equal the plan's layout
// id, which MeetsTheNeedsOfItsModes checks.
const std::string kLevelIds[] = {
    "Vuzoz_Map.valley", "Vuzoz_Map.lake", "Vuzoz_Map.pass", "Vuzoz_Map.summit", "Coast.village",    "Coast.cliffs",
    "Coast.lighthouse", "Forest.maple",   "Forest.sawmill", "Forest.crests",    "Forest.hollow",    "Harbour.quay",
    "Harbour.cranes",   "Harbour.stacks", "Harbour.slalom", "Harbour.knot",     "Airfield.quarter", "Airfield.half"};

class EveryTrack : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    // The plan must be declared before the route, which is a reference into it: members are
    // initialised in the order of their declaration.
    const std::shared_ptr<const TrackPlan> plan = LoadTrackPlan(GetParam());
    const Route& route = plan->route;
};

TEST_P(EveryTrack, HasASmoothSolidRoadBetweenUnbrokenBarriers) {
    const TrackWorld world = BuildTrackWorld(GetParam());
    Frames(2);
    for (float distance = 1.0f; distance < route.Length() - 1.0f; distance += 2.3f) {
        SCOPED_TRACE(distance);
        const RoutePoint point = route.At(distance);
        // Curvature is one over the radius, so bends must be wider than 30 m, or 13 m on a cone
        // course. The next limit keeps the slope under about 9 degrees, for a forward of unit
        // length.
        ASSERT_LT(std::abs(point.curvature), plan->IsConeCourse() ? 1.0f / 13.0f : 1.0f / 30.0f);
        ASSERT_LT(std::abs(point.forward.y), 0.16f);
        for (const float side : kBothSides) {
            // From 3 m above the road the ray reaches 3 m below it, so a missing surface and one
            // at the wrong height fail on different lines.
            const auto ground = Physics::Raycast(point.Beside(side * point.halfWidth * 0.7f, 3.0f), -kUp, 6.0f);
            ASSERT_TRUE(ground);
            ASSERT_EQ(ground->collider->Owner().layer, Layer::kDriftSurface);
            ASSERT_NEAR(ground->point.y, point.position.y, 0.02f);
            if (plan->IsConeCourse()) continue;
            // Cast 4 m above the middle of the road, so the barrier's collider must reach at least
            // that high. In a gap the ray would fly on and miss, or hit something too far away.
            const auto wall = Physics::Raycast(point.Beside(0.0f, 4.0f), point.right * side, 50.0f);
            ASSERT_TRUE(wall);
            ASSERT_NEAR(wall->distance, point.Corridor(), 0.1f);
        }
    }
}

TEST_P(EveryTrack, APointBesideTheRoadIsTheCrossSectionsToTheLastBit) {
    // Runs past both ends, to negative distances and beyond the length, so the two ways of finding
    // a point have to agree there too.
    for (float distance = -7.1f; distance < route.Length() + 7.1f; distance += 3.7f) {
        for (const float across : {-0.0f, 0.0f, -4.3f, 2.9f}) {
            const Vec3 cut = route.At(distance).Beside(across);
            const Vec3 beside = route.Beside(distance, across);
            for (int axis = 0; axis < 3; ++axis) {
                // Compared as bits, because == takes 0.0 and -0.0 for equal. Both zeros are among
                // the offsets above.
                ASSERT_EQ(std::bit_cast<std::uint32_t>(beside[axis]), std::bit_cast<std::uint32_t>(cut[axis]))
                    << distance << " m, " << across << " m across";
            }
        }
    }
}

TEST_P(EveryTrack, MeetsTheNeedsOfItsModes) {
    const TrackWorld world = BuildTrackWorld(GetParam());
    const LevelTargetResults* level = AllLevels::Shared().Find(GetParam());
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(plan->layout.id, Split(GetParam(), '.').back());
    EXPECT_GT(world.spawnPoints[0]->Forward().z, 0.99f);
    EXPECT_LT(world.spawnPoints[0]->Position().x, world.spawnPoints[1]->Position().x - 4.0f);

    const bool timed = level->ContainGameMode(GameModes::Time) || level->ContainGameMode(GameModes::Drag);
    EXPECT_EQ(world.finish->IsActive(), timed);
    if (timed) {
        EXPECT_GT(route.Length() - plan->finishDistance, 250.0f) << "room to stop";
    }
    if (level->ContainGameMode(GameModes::Drift)) {
        // 170 km/h is 47.2 m/s, which makes about 2830 m in a minute. A loop does not run out.
        EXPECT_TRUE(route.loop || route.Length() > 2800.0f) << "a minute at 170 km/h";
    }
    EXPECT_EQ(!world.course->guidePoints.empty(), level->ContainGameMode(GameModes::Gymkhana));
    if (!plan->IsConeCourse()) return;

    // One more than a multiple of three, such as 4 or 7, so an empty list fails too.
    EXPECT_EQ(world.course->guidePoints.size() % 3, 1u);
    ASSERT_GT(world.course->cones.size(), 50u);
    for (const Ref<Object>& cone : world.course->cones) {
        // Locate gives the distance along the route that belongs to the cone, so this is how far
        // the cone stands from the route's own line.
        EXPECT_GT(glm::distance(route.At(route.Locate(cone->Position())).position, cone->Position()), 4.0f);
    }
}

TEST_P(EveryTrack, KeepsItsLandUnderTheRoadAndNamesOnlyKnownProps) {
    const Land land(*plan, MapArea::Everywhere());
    for (const RoutePoint& point : route.points) {
        for (const float side : kBothSides) {
            // At the edge of the corridor the land must be lower than the road, or it would poke
            // through, yet less than 2.5 m lower.
            const float above = land.HeightAt(OnMap(point.Beside(side * point.Corridor()))) - point.position.y;
            ASSERT_THAT(above, testing::AllOf(testing::Lt(0.0f), testing::Gt(-2.5f))) << point.distance;
        }
    }
    const auto makeAll = [this](const auto& list) {
        for (const auto& entry : list) EXPECT_NO_THROW(MakeProp(entry.prop, plan->palette));
    };
    makeAll(plan->layout.rows);
    makeAll(plan->layout.landmarks);
    makeAll(plan->scene->rows);
    makeAll(plan->scatter);
}

TEST_P(EveryTrack, LeavesOutOnlyTheLandThatTheRoadAndItsVergesCover) {
    if (plan->layout.kind != LayoutKind::Road) GTEST_SKIP() << "only a road is known to cover what lies under it";
    const Land land(*plan, MapArea::Everywhere());
    Object& root = Object::Create("Track");
    land.Build(root);

    // The full forms' facets across the ground, in each square of the map that their boxes reach.
    constexpr float kSquare = 16.0f;
    using Facet = std::array<Vec2, 3>;
    // Looking up a place tests just the facets listed for its square. A facet from x = 10 to x =
    // 20 is listed in squares 0 and 1, so it is found from either.
    std::map<std::pair<int, int>, std::vector<Facet>> facets;
    for (const MeshRenderer* chunk : root.FindChild("Land")->FindAllInChildren<MeshRenderer>()) {
        const Mesh& mesh = *chunk->mesh;
        for (const std::vector<std::uint32_t>& slot : mesh.slots) {
            for (std::size_t i = 0; i + 2 < slot.size(); i += 3) {
                const Facet facet = {OnMap(mesh.vertices[slot[i]].position), OnMap(mesh.vertices[slot[i + 1]].position),
                                     OnMap(mesh.vertices[slot[i + 2]].position)};
                // Floor rounds down on both sides of zero: x = -3 belongs to square -1, where a
                // plain cast would give 0 and mix it with x = 3.
                const glm::ivec2 low(glm::floor(glm::min(facet[0], glm::min(facet[1], facet[2])) / kSquare));
                const glm::ivec2 high(glm::floor(glm::max(facet[0], glm::max(facet[1], facet[2])) / kSquare));
                for (int x = low.x; x <= high.x; ++x) {
                    for (int z = low.y; z <= high.y; ++z) facets[{x, z}].push_back(facet);
                }
            }
        }
    }
    const auto covered = [&](Vec2 place) {
        const glm::ivec2 square(glm::floor(place / kSquare));
        const auto found = facets.find({square.x, square.y});
        if (found == facets.end()) return false;
        // The sign tells on which side of the line from a to b the point lies. A point with no two
        // opposite signs is inside, whichever way round the facet winds, and one on an edge counts
        // as covered, so a seam between facets does not read as a hole.
        const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        return std::any_of(found->second.begin(), found->second.end(), [&](const Facet& f) {
            const float ab = side(f[0], f[1], place), bc = side(f[1], f[2], place), ca = side(f[2], f[0], place);
            return (ab >= 0.0f && bc >= 0.0f && ca >= 0.0f) || (ab <= 0.0f && bc <= 0.0f && ca <= 0.0f);
        });
    };

    int bare = 0;
    for (const RoutePoint& point : route.points) {
        SCOPED_TRACE(point.distance);
        // Where the verge may dip below the land, and just inside it, there is land to meet it.
        for (const float side : kBothSides) {
            // Half a metre inside the corridor's edge and one metre outside it. With a corridor of
            // 8 m these are 7.5 m and 9 m from the middle.
            for (const float beyond : {-0.5f, 1.0f})
                ASSERT_TRUE(covered(OnMap(point.Beside(side * (point.Corridor() + beyond)))));
        }
        if (!covered(OnMap(point.position))) ++bare;
    }
    // Nor does anything open up around the road's ends, which the road does not reach beyond.
    if (!route.loop) {
        // At the first point outwards is against the route's direction, at the last along it. With
        // a corridor of 8 m the places are 4 m beyond the end, at -4, 0 and 4 m across.
        for (const float outwards : {-1.0f, 1.0f}) {
            const RoutePoint& end = outwards < 0.0f ? route.points.front() : route.points.back();
            for (const float across : {-0.5f, 0.0f, 0.5f}) {
                const Vec3 place = end.position + end.forward * (outwards * end.Corridor() * 0.5f) +
                                   end.right * (across * end.Corridor());
                EXPECT_TRUE(covered(OnMap(place))) << end.distance << " " << across;
            }
        }
    }
    // Most of the middle of the road has nothing drawn under it.
    EXPECT_GT(bare, Count(route.points) / 2);
}

TEST_P(EveryTrack, DrawsItsFarLandCoarserAndWithoutACrackWhereTheFormsMeet) {
    const Land land(*plan, MapArea::Everywhere());
    Object& root = Object::Create("Track");
    land.Build(root);
    const std::vector<MeshRenderer*> chunks = root.FindChild("Land")->FindAllInChildren<MeshRenderer>();

    // Corners to the millimetre, and the chunks whose full forms have each.
    const auto key = [](Vec3 point) {
        // Rounded, so corners that two chunks worked out with tiny differences can still get one
        // key.
        const glm::i64vec3 mm(glm::round(point * 1000.0f));
        return std::tuple(mm.x, mm.y, mm.z);
    };
    // A set, because a chunk may hold one corner as several vertices where its facets meet, and
    // must count as one owner.
    std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, std::set<const MeshRenderer*>> owners;
    // Chunks with no far form are owners as well, so the edge towards them is held in place too.
    for (const MeshRenderer* chunk : chunks) {
        for (const Vertex& vertex : chunk->mesh->vertices) owners[key(vertex.position)].insert(chunk);
    }
    int full = 0;
    int far = 0;
    for (const MeshRenderer* chunk : chunks) {
        // Land that is coarse throughout has no far form.
        if (!chunk->farMesh) continue;
        full += chunk->mesh->TriangleCount();
        far += chunk->farMesh->TriangleCount();
        const Bounds& bounds = chunk->mesh->LocalBounds();
        std::set<std::tuple<std::int64_t, std::int64_t, std::int64_t>> corners;
        for (const Vertex& vertex : chunk->farMesh->vertices) {
            // Coarser facets may reach further under the water than the full ones, and out to half a coarse cell
            // along the shore.
            if (plan->layout.water.empty() || vertex.position.y > plan->layout.waterLevel) {
                ASSERT_LE(bounds.DistanceTo(vertex.position), 16.0f) << vertex.position.x << ", " << vertex.position.z;
            }
            corners.insert(key(vertex.position));
        }
        // Any corner that another chunk shares lies on the edge between them, which must stay as it is.
        for (const Vertex& vertex : chunk->mesh->vertices) {
            // A single owner means a corner inside a chunk or on the outer rim, which the far form
            // may drop. With two or more, the neighbour may be drawn in its other form, and a
            // missing corner could open a crack.
            if (owners.at(key(vertex.position)).size() < 2) continue;
            ASSERT_TRUE(corners.contains(key(vertex.position))) << vertex.position.x << ", " << vertex.position.z;
        }
    }
    EXPECT_LE(far, full / 2);
}

INSTANTIATE_TEST_SUITE_P(Tracks, EveryTrack, testing::ValuesIn(kLevelIds),
                         [](const auto& level) { return ReplaceAll(level.param, ".", "_"); });

using TrackWorldTest = EngineTest;

TEST_F(TrackWorldTest, ChoosingAnotherPresetMovesTheFinishAndRefillsTheCourse) {
    const TrackWorld world = BuildTrackWorld("Airfield");
    EXPECT_NEAR(world.finish->Position().z, 402.0f, 0.1f);

    TrackPresetManager& presets = *world.trackManager->presetManager;
    presets.ChoosePreset(presets.IndexOf("half"));
    Frames(2);
    EXPECT_NEAR(world.finish->Position().z, 805.0f, 0.1f);
    EXPECT_NEAR(world.course->route.At(world.course->finishDistance).position.z, 805.0f, 0.1f);
    // 1200 m out there is ground only with the longer preset. The ray starts 1 m above zero and
    // ends 1 m below it.
    EXPECT_TRUE(Physics::Raycast({1.0f, 1.0f, 1200.0f}, -kUp, 2.0f));

    // Going back has to take the ground of the longer preset away again, as the missing hit below
    // shows.
    presets.PrevPreset();
    Frames(2);
    EXPECT_FALSE(Physics::Raycast({1.0f, 1.0f, 1200.0f}, -kUp, 2.0f));
}

TEST_F(TrackWorldTest, BuildsItsLooksOnceAndOnlyWhenDrawn) {
    BuildTrackWorld("Airfield.quarter");
    Frames(3);
    EXPECT_TRUE(Scenes::FindAll<MeshRenderer>().empty());

    Graphics::BeforeDraw.Raise();
    const std::size_t renderers = Scenes::FindAll<MeshRenderer>().size();
    EXPECT_GT(renderers, 0u);
    Graphics::BeforeDraw.Raise();
    EXPECT_EQ(Scenes::FindAll<MeshRenderer>().size(), renderers);
}

TEST_F(TrackWorldTest, TheRoadFromAfarCoversWhatItDoesNearWithFewerTrianglesHoweverItIsParcelledOut) {
    const std::shared_ptr<const TrackPlan> plan = LoadTrackPlan("Forest.hollow");
    struct Cover {
        double nearArea = 0.0;
        double farArea = 0.0;
        std::size_t nearTriangles = 0;
        std::size_t farTriangles = 0;
    };
    const auto areaOf = [](const Mesh& mesh) {
        double area = 0.0;
        for (const std::vector<std::uint32_t>& indices : mesh.slots) {
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Vec3 a = mesh.vertices[indices[i]].position;
                // Half the length of the cross product of two edges. The sum is a double, since
                // many small areas would lose digits in a float.
                area += 0.5 * glm::length(glm::cross(mesh.vertices[indices[i + 1]].position - a,
                                                     mesh.vertices[indices[i + 2]].position - a));
            }
        }
        return area;
    };
    const auto cover = [&](std::initializer_list<MapArea> parcels) {
        Cover sum;
        for (const MapArea& focus : parcels) {
            Object& root = Object::Create("Looks");
            BuildRoadLooks(PrepareRoadLooks(*plan, focus), root);
            for (const MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
                // Parts without a far form are left out of both sums, so the near and far figures
                // speak of the same parts.
                if (!renderer->farMesh) continue;
                sum.nearArea += areaOf(*renderer->mesh);
                sum.farArea += areaOf(*renderer->farMesh);
                sum.nearTriangles += renderer->mesh->TriangleCount();
                sum.farTriangles += renderer->farMesh->TriangleCount();
            }
        }
        return sum;
    };
    const Cover whole = cover({MapArea::Everywhere()});
    ASSERT_GT(whole.nearTriangles, 1000u);
    EXPECT_LT(whole.farTriangles, whole.nearTriangles / 2);
    EXPECT_NEAR(whole.farArea, whole.nearArea, whole.nearArea * 1e-3);

    // Where the focus cuts the road, neither side leaves a gap nor covers what the other does.
    const Vec2 middle = OnMap(plan->route.At(plan->route.Length() * 0.3f).position);
    // The second parcel starts at the next float above the first one's edge, so no place falls
    // between them and the edge itself belongs to the first alone.
    const Cover parcelled = cover({{Vec2(-kInfinity), Vec2(middle.x, kInfinity)},
                                   {Vec2(std::nextafter(middle.x, kInfinity), -kInfinity), Vec2(kInfinity)}});
    EXPECT_NEAR(parcelled.nearArea, whole.nearArea, whole.nearArea * 1e-4);
    EXPECT_NEAR(parcelled.farArea, whole.farArea, whole.nearArea * 3e-4);
}

TEST_F(TrackWorldTest, LooksPreparedOnAThreadOfTheirOwnBuildWhatBuildingAtOnceBuilds) {
    // A picture's focus on a track with every kind of looks: land, water, road paint, barriers, scenery, undergrowth.
    const std::shared_ptr<const TrackPlan> plan = LoadTrackPlan("Coast.village");
    const Vec2 start = OnMap(plan->route.At(plan->startDistance).position);
    const MapArea focus = MapArea{start, start}.Grown(220.0f);
    const Land land(*plan, focus);

    // Each renderer's place in the tree, and what it draws.
    const auto built = [](Object& root) {
        std::vector<std::string> found;
        root.Walk([&](Object& object) {
            const MeshRenderer* renderer = object.Find<MeshRenderer>();
            if (!renderer) return;
            std::string row = object.Parent() ? object.Parent()->name + "/" + object.name : object.name;
            row += fmt::format(" {} {}", renderer->mesh->vertices.size(), renderer->mesh->TriangleCount());
            for (const MaterialPtr& material : renderer->materials) row += material->decal ? " decal" : " plain";
            found.push_back(std::move(row));
        });
        return found;
    };
    Object& atOnce = Object::Create("Looks");
    BuildTrackLooks(land, atOnce, focus);
    const std::size_t renderers = Scenes::FindAll<MeshRenderer>().size();

    // get() waits for the thread, so the land and the focus that it refers to outlive it, and an
    // exception thrown there comes out here.
    PreparedLooks prepared = std::async(std::launch::async, [&] { return PrepareTrackLooks(land, focus); }).get();
    EXPECT_EQ(Scenes::FindAll<MeshRenderer>().size(), renderers) << "preparing builds nothing";
    Object& later = Object::Create("Looks");
    BuildTrackLooks(land, std::move(prepared), later);

    const std::vector<std::string> expected = built(atOnce);
    // Two empty lists would be equal, so there must be enough rows, and plants among them, for the
    // comparison to mean something.
    EXPECT_GT(expected.size(), 20u);
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [](const std::string& row) { return row.starts_with("Chunk/Plants "); }));
    EXPECT_EQ(built(later), expected);
}

TEST_F(TrackWorldTest, AFastBodyGlancesOffTheBarrierAndKeepsGoing) {
    const TrackWorld world = BuildTrackWorld("Vuzoz_Map.valley");
    Object& object = Object::Create("Sledge");
    object.SetPosition({0.0f, 1.0f, 0.0f});
    object.Add<BoxCollider>(Vec3(1.8f, 1.0f, 4.2f));
    RigidBody& body = object.Add<RigidBody>(1200.0f);
    // Without gravity or rotation the body slides at a fixed height and cannot tumble, so the loss
    // of speed comes from the barrier.
    body.useGravity = false;
    // At more than 50 m/s a body covers much ground in one physics step and could pass through a
    // thin barrier between two of them.
    body.continuousCollision = true;
    body.frozenRotation = {true, true, true};
    body.SetVelocity({12.0f, 0.0f, 50.0f});
    Run(2.5);
    EXPECT_LT(body.Position().x, world.course->route.points.front().Corridor());
    // The barrier scrubs off about a quarter of the speed, and does not snag.
    EXPECT_NEAR(body.Velocity().z, 38.0f, 3.0f);
}

TEST(PropTest, ATreesDistantFormHasFewerSidesAndTheHeightAndMeanWidthOfItsSimpleForm) {
    const PaletteData& palette = LoadTrackPlan("Forest.maple")->palette;
    // Across the ground, the mean over the ways it may be seen from.
    const auto meanWidth = [](const Mesh& mesh) {
        // Opposite directions give the same width, so half a turn is enough: 36 ways, 5 degrees
        // apart.
        constexpr int kWays = 36;
        float sum = 0.0f;
        for (int way = 0; way < kWays; ++way) {
            const float angle = kPi * static_cast<float>(way) / kWays;
            const Vec3 across(std::cos(angle), 0.0f, std::sin(angle));
            float low = kInfinity;
            float high = -kInfinity;
            for (const Vertex& vertex : mesh.vertices) {
                low = std::min(low, glm::dot(vertex.position, across));
                high = std::max(high, glm::dot(vertex.position, across));
            }
            sum += high - low;
        }
        return sum / kWays;
    };
    for (const std::string_view name : {"pine", "maple", "birch", "cypress", "stone_pine", "palm", "boulder"}) {
        for (const PropVariant& variant : MakeProp(name, palette).variants) {
            ASSERT_TRUE(variant.distant) << name;
            EXPECT_LT(variant.distant->TriangleCount(), variant.simple->TriangleCount()) << name;
            EXPECT_NEAR(variant.distant->LocalBounds().max.y, variant.simple->LocalBounds().max.y, 0.01f) << name;
            EXPECT_NEAR(meanWidth(*variant.distant) / meanWidth(*variant.simple), 1.0f, 0.06f) << name;
        }
    }
    EXPECT_FALSE(MakeProp("cactus", palette).variants.front().distant) << "already as coarse as it goes";
}

TEST_F(TrackWorldTest, ATreeBesideTheRoadIsDrawnInFullNearbyAndStoodInForFurtherOut) {
    // Trees of two heights at uneven spacing, so that neighbouring chunks differ in their bounds.
    SceneryBatches batches;
    std::vector<Vec3> trees;
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) {
            const Vec3 place(static_cast<float>(i) * 13.0f + static_cast<float>(j % 3), 0.0f,
                             static_cast<float>(j) * 11.0f);
            const float height = (i + j) % 5 == 0 ? 14.0f : 6.0f;
            batches.Add(*MeshBuilder().Box({0, height / 2, 0}, {2, height, 2}).Build(), Sight::Close,
                        TransformMatrix(place));
            batches.Add(*MeshBuilder().Box({0, height / 2, 0}, {1.5f, height, 1.5f}).Build(), Sight::Stand,
                        TransformMatrix(place));
            trees.push_back(place);
        }
    }
    Object& root = Object::Create("Track");
    batches.Build(root);
    std::vector<const MeshRenderer*> chunks;
    root.Walk([&](Object& object) {
        if (const MeshRenderer* renderer = object.Find<MeshRenderer>()) chunks.push_back(renderer);
    });

    // Outside one corner of the wood, within it, and 30 m up beyond the opposite corner. The trees
    // reach to about x = 509 and z = 429.
    for (const Vec3& eye : {Vec3(-40, 2, -30), Vec3(250, 2, 200), Vec3(700, 30, 500)}) {
        for (const Vec3& tree : trees) {
            bool full = false;
            bool standIn = false;
            for (const MeshRenderer* chunk : chunks) {
                const Bounds& bounds = chunk->mesh->LocalBounds();
                if (bounds.DistanceTo(tree + Vec3(0, 1, 0)) > 0.0f) continue;
                const float distance = bounds.DistanceTo(eye);
                if (distance < chunk->minDrawDistance || distance >= chunk->drawDistance) continue;
                (chunk->castsShadows ? full : standIn) = true;
            }
            // Chunks switch by the distance to their whole box, which can be much nearer than the
            // tree itself, so trees equally far away may be drawn in different forms.
            const float away = glm::distance(tree, eye);
            if (away < 500.0f) {
                ASSERT_TRUE(full || standIn) << "at " << away << " m";
            }
            if (away < 100.0f) {
                ASSERT_TRUE(full) << "at " << away << " m";
            }
        }
    }
}

}  // namespace
}  // namespace kv
