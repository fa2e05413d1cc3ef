/*
 * Checks the generated car meshes and the stencil that presses recesses into panels. For each
 * model the first two tests build the body, wheels and styling variants, and hold them against the
 * model's measures, a triangle budget and each other. The last presses one rectangle into a plain
 * cube, where areas and depths can be worked out by hand.
 */
#include "content/cars/car_meshes.h"

#include "content/cars/car_measures.h"
#include "content/cars/coachwork/stencil.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using Enums::StylingPart;

constexpr std::array kBodyGroups{StylingPart::Body, StylingPart::Roof, StylingPart::Hood, StylingPart::Spoiler};

bool IsFinite(const Mesh& mesh) {
    // Comparing with a NaN gives false, so a normal that could not be worked out fails here, as
    // does one that is not of unit length.
    return std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const Vertex& vertex) {
        return std::isfinite(glm::length(vertex.position)) && std::abs(glm::length(vertex.normal) - 1.0f) < 0.01f;
    });
}

class CarMeshesTest : public EngineTest {};

TEST_F(CarMeshesTest, EveryModelHasItsLampsFitsItsMeasuresAndKeepsToTheBudget) {
    for (const auto model : EnumValues<Enums::AwalibleVehicles>()) {
        SCOPED_TRACE(EnumName(model));
        const CarMeasures measures = MeasuresOf(model);
        const MeshPtr body = CarMeshes::Body(model);
        const MeshPtr wheel = CarMeshes::Wheel(model, 0, CarMeshes::Side::Left);
        EXPECT_TRUE(IsFinite(*body));
        for (const CarSlot slot :
             {CarSlot::Paint, CarSlot::Glass, CarSlot::HeadLamp, CarSlot::BrakeLamp, CarSlot::ReverseLamp}) {
            EXPECT_FALSE(body->slots[IndexOf(slot)].empty()) << EnumName(slot);
        }
        EXPECT_NEAR(body->LocalBounds().max.y, measures.cabin.max.y, 0.03f);
        EXPECT_NEAR(body->LocalBounds().max.z, measures.hull.max.z, 0.1f);
        EXPECT_NEAR(wheel->LocalBounds().max.y, measures.wheelRadius, 0.01f);

        // Seen from the chase camera, the parts that face away are left out.
        std::size_t away = 0;
        // Indices are added up here and divided by three below, so more than a tenth of the body's
        // triangles must lie in parts that can be skipped from this eye point.
        for (const MeshPart& part : body->parts) away += part.FacesAwayFrom({0.0f, 2.5f, -7.0f}) ? part.indexCount : 0;
        EXPECT_GT(static_cast<int>(away / 3), body->TriangleCount() / 10);

        // The budget is for a whole car: body, four wheels and the first variant of each body
        // group.
        int triangles = body->TriangleCount() + 4 * wheel->TriangleCount();
        for (const StylingPart group : kBodyGroups) triangles += CarMeshes::Variant(model, group, 0)->TriangleCount();
        EXPECT_LT(triangles, 16000);
    }
}

TEST_F(CarMeshesTest, EveryVariantOnSaleShowsAndDiffersFromTheOthersOfItsGroup) {
    for (const auto model : EnumValues<Enums::AwalibleVehicles>()) {
        for (const StylingPart group : EnumValues<StylingPart>()) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(model), EnumName(group)));
            ASSERT_GE(CarMeshes::VariantCount(group), 3);
            std::vector<Vec3> sums;
            for (int variant = 0; variant < CarMeshes::VariantCount(group); ++variant) {
                const MeshPtr mesh = group == StylingPart::Wheels
                                         ? CarMeshes::Wheel(model, variant, CarMeshes::Side::Right)
                                         : CarMeshes::Variant(model, group, variant);
                EXPECT_TRUE(IsFinite(*mesh)) << variant;
                // Only variant 0 may be an empty mesh.
                EXPECT_TRUE(variant == 0 || mesh->TriangleCount() > 0) << variant;
                Vec3 sum;
                // The sum serves as a fingerprint of the shape. Without the absolute values, the
                // two sides of a symmetrical part would cancel out in x.
                for (const Vertex& vertex : mesh->vertices) sum += glm::abs(vertex.position);
                EXPECT_EQ(std::count(sums.begin(), sums.end(), sum), 0) << variant;
                sums.push_back(sum);
            }
        }
    }
}

TEST(StencilTest, PressingKeepsTheSkinWholeAndWallsTheRecess) {
    using namespace coachwork;
    const auto area = [](const Panel& panel, Finish finish) {
        float sum = 0.0f;
        for (const Facet& facet : panel.facets)
            sum += facet.finish == finish ? glm::length(facet.Normal()) / 2.0f : 0.0f;
        return sum;
    };
    Panel cube;
    cube.AddBox({}, Vec3(2.0f), Finish::Paint);
    Panel walls;
    Stencil stencil(cube, kFromFront);

    stencil.Press(Rectangle({-0.5f, -0.2f}, {0.5f, 0.3f}), Finish::Void, Finish::Chrome, 0.1f, walls);

    // The cube has sides of 2, so its surface is 24. The opening of 1.0 by 0.5 takes 0.5 from the
    // paint and leaves 23.5, the pressed floor has the same 0.5, and the walls are the rim of 3.0
    // times the depth of 0.1.
    EXPECT_NEAR(area(stencil.Result(), Finish::Paint), 23.5f, 1e-4f);
    EXPECT_NEAR(area(stencil.Result(), Finish::Void), 0.5f, 1e-4f);
    EXPECT_NEAR(area(walls, Finish::Chrome), 0.3f, 1e-4f);
    // The front face is at z = 1, so the pressed floor lies at 0.9. At x = 1.5 the probe passes
    // beside the cube, which ends at 1, and finds nothing.
    EXPECT_NEAR(stencil.Probe({0.1f, 0.0f})->position.z, 0.9f, 1e-4f);
    EXPECT_FALSE(stencil.Probe({1.5f, 0.0f}));
}

}  // namespace
}  // namespace kv
