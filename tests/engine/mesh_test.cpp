/*
 * Tests how meshes are built, simplified, batched, compacted and sorted into parts. MeshBuilder
 * makes the shapes, and the helpers here reduce a mesh to what can be compared: its volume, its
 * count of wrongly turned faces, or its triangles in a fixed order. The later tests follow a mesh
 * on its way to drawing, from pieces merged by StaticBatch, through parts with bounds and facing,
 * to the index ranges that a DrawQueue picks for a view. The compact vertex form is checked by
 * itself and again inside a batch, since a batch that only draws returns vertices that went
 * through it. A short check of the noise functions closes the file.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <set>
#include <tuple>

#include "engine/math/noise.h"
#include "engine/render/draw_queue.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/static_batch.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using MeshTest = EngineTest;

// Walks the indices of all slots as one list, three at a time, so their number must be a multiple
// of three. An index past the vertices throws through at() and does not read outside the array.
template <class Visitor>
void ForEachTriangle(const Mesh& mesh, Visitor visit) {
    const std::vector<std::uint32_t> indices = mesh.AllIndices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        visit(mesh.vertices.at(indices[i]), mesh.vertices.at(indices[i + 1]), mesh.vertices.at(indices[i + 2]));
    }
}

/// Right only for a closed surface whose faces all point outwards.
float Volume(const Mesh& mesh) {
    float sum = 0.0f;
    ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        // A triangle and the origin span a tetrahedron of signed volume a . (b x c) / 6. Faces
        // turned towards the origin count as negative, so on a closed surface the parts outside
        // the body cancel, wherever the origin lies. A mesh turned inside out gives a negative
        // sum.
        sum += glm::dot(a.position, glm::cross(b.position, c.position)) / 6.0f;
    });
    return sum;
}

// Counts the triangles whose winding disagrees with a stored normal at one corner or more. A dot
// product below 0.5 means over 60 degrees between them, which leaves room for smoothed normals on
// round shapes.
int FacesAgainstTheirNormals(const Mesh& mesh) {
    int count = 0;
    ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        const Vec3 face = UnitNormal(glm::cross(b.position - a.position, c.position - a.position));
        if (std::min({glm::dot(face, a.normal), glm::dot(face, b.normal), glm::dot(face, c.normal)}) < 0.5f) ++count;
    });
    return count;
}

// A cross-section of area 4, so a loft from z = 0 to 3 holds 12. The order of the corners decides
// which way the loft's sides face.
MeshBuilder::Section Square2By2(float z) {
    return {{-1, 1, z}, {1, 1, z}, {1, -1, z}, {-1, -1, z}};
}

TEST_F(MeshTest, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // The outline is a 3 by 2 rectangle less a notch of 1 by 1, an area of 5 that makes a volume
    // of 10 when extruded by 2. The notch needs a triangulation that copes with concave corners.
    const std::vector<Vec2> letterU{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The same outline run the other way round; it is also extruded from 2 down to 0, and must
    // still face outwards.
    const std::vector<Vec2> backwardsU(letterU.rbegin(), letterU.rend());
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        // The volume before placement. For the rounded box of side 2 and radius 0.5 it is 1 for
        // the core, 3 for the slabs, 2.36 for the edges and 0.52 for the corners, 6.88 together.
        float volume;
    } solids[] = {
        {"box",
         [](MeshBuilder& kit) {
             kit.Box({}, {1, 2, 3});
         },
         6.0f},
        {"rounded box", [](MeshBuilder& kit) { kit.RoundedBox({}, Vec3(2.0f), 0.5f, 4); }, 6.88f},
        {"upright beam",
         [](MeshBuilder& kit) {
             kit.Beam({}, {0, 4, 0}, {1, 0.5f});
         },
         2.0f},
        {"cylinder", [](MeshBuilder& kit) { kit.Cylinder({}, 1, 2, 48); }, 2.0f * kPi},
        {"cone", [](MeshBuilder& kit) { kit.Cone({}, 1, 3, 48); }, kPi},
        {"tube",
         [](MeshBuilder& kit) {
             kit.Tube({}, {3, 0, 4}, 1, 1, 48);
         },
         5.0f * kPi},
        {"sphere", [](MeshBuilder& kit) { kit.Sphere({}, 1, 48); }, 4.19f},
        {"blob", [](MeshBuilder& kit) { kit.Blob({}, Vec3(1.0f), 0.05f, 7, 3); }, 4.15f},
        {"concave outline", [&](MeshBuilder& kit) { kit.Extrude(letterU, 0, 2); }, 10.0f},
        {"outline the other way", [&](MeshBuilder& kit) { kit.Extrude(backwardsU, 2, 0); }, 10.0f},
        {"loft",
         [](MeshBuilder& kit) {
             kit.Loft({Square2By2(0), Square2By2(1), Square2By2(3)});
         },
         12.0f},
    };
    for (const auto& solid : solids) {
        // A negative scale on one axis turns the winding of every triangle round, so the builder
        // has to turn it back for the faces to point outwards.
        for (const float mirror : {1.0f, -1.0f}) {
            MeshBuilder kit;
            solid.add(kit.Translate({5, 6, 7}).Rotate(Euler(10, 20, 30)).Scale({mirror, 2, 1}));
            const MeshPtr mesh = kit.Build();
            // Scaling by 2 on one axis and by 1 or -1 on another doubles the volume. The tolerance
            // is 2 % of that, enough for round shapes that have 48 flat sides.
            EXPECT_NEAR(Volume(*mesh), solid.volume * 2.0f, solid.volume * 0.04f) << solid.name;
            EXPECT_EQ(FacesAgainstTheirNormals(*mesh), 0) << solid.name;
        }
    }
}

TEST_F(MeshTest, ALoftSharesVerticesAcrossSoftEdgesAndSortsFacesIntoSlots) {
    // Three sections make two bands of four sides, eight quads in all.
    const std::vector sections{Square2By2(0), Square2By2(1), Square2By2(2)};
    // The square's corners turn by 90 degrees. A crease angle of 40 keeps them hard, so each of
    // four sides has two vertices at three sections, 24. The bands join flat and share theirs. At
    // 100 degrees the corners are soft too, and 4 * 3 = 12 remain.
    EXPECT_EQ(MeshBuilder().Loft(sections, {.caps = false, .creaseAngle = 40}).Build()->vertices.size(), 24u);
    EXPECT_EQ(MeshBuilder().Loft(sections, {.caps = false, .creaseAngle = 100}).Build()->vertices.size(), 12u);

    // On the first side the lower band goes to slot 1 and the upper one gets -1, which leaves the
    // face out. Of eight quads seven remain, 14 triangles, and slot 1 holds the six indices of one
    // quad.
    const auto windowAndHole = [](int section, int point) { return point != 0 ? 0 : (section == 0 ? 1 : -1); };
    const MeshPtr mesh = MeshBuilder().Loft(sections, {.caps = false, .slotOf = windowAndHole}).Build();
    EXPECT_EQ(mesh->slots.at(1).size(), 6u);
    EXPECT_EQ(mesh->TriangleCount(), 14);
}

TEST_F(MeshTest, ACoarseOutlineMergesCloseCornersAndKeepsTheShapeOfTheChosenSlots) {
    MeshBuilder kit;
    kit.Slot(0).Sphere({}, 1.0f, 48).Slot(1).Box({5, 0, 0}, Vec3(1.0f));
    const MeshPtr mesh = kit.Build();
    const int sphereTriangles = static_cast<int>(mesh->slots[0].size() / 3);

    // The last argument is a mask with one bit a slot, here slot 0 with the sphere. The chosen
    // triangles end up in a single slot.
    const Mesh outline = CoarseOutline(*mesh, 0.25f, 1u << 0);
    ASSERT_EQ(outline.slots.size(), 1u);
    EXPECT_LT(outline.TriangleCount(), sphereTriangles / 4);
    // The box has a volume of 1, so what is left of the whole mesh's volume is the sphere's. A
    // shape with holes or turned faces would miss it.
    EXPECT_NEAR(Volume(outline), Volume(*mesh) - 1.0f, 0.4f);
    EXPECT_LT(outline.LocalBounds().max.x, 1.01f) << "the box is not chosen";
    // Merging may move a corner by about a cell, so vertices stay within 0.25 of the unit sphere.
    for (const Vertex& vertex : outline.vertices) EXPECT_NEAR(glm::length(vertex.position), 1.0f, 0.25f);

    // Corners farther apart than a cell all stay, and the faces keep their winding.
    const Mesh whole = CoarseOutline(*mesh, 0.01f);
    EXPECT_EQ(whole.TriangleCount(), mesh->TriangleCount());
    EXPECT_NEAR(Volume(whole), Volume(*mesh), 1e-3f);
}

TEST_F(MeshTest, ACoarserFormMergesCloseCornersButKeepsSlotsCreasesAndSeamsBetweenColours) {
    constexpr Color kRed{1.0f, 0.0f, 0.0f};
    constexpr Color kBlue{0.0f, 0.0f, 1.0f};
    MeshBuilder kit;
    kit.Slot(0).Sphere({}, 1.0f, 48).Slot(1).Box({5, 0, 0}, Vec3(1.0f));
    // Two halves of a floor meet along a seam, each in its own colour.
    kit.Slot(2).Tint(kRed).Plane({0, -3, 0}, {1, 1}).Tint(kBlue).Plane({1, -3, 0}, {1, 1});
    const MeshPtr mesh = kit.Build();
    const int sphereTriangles = static_cast<int>(mesh->slots[0].size() / 3);

    // Unlike CoarseOutline this keeps the slots, and with them the materials, apart.
    const Mesh coarser = CoarserForm(*mesh, 0.25f);
    ASSERT_EQ(coarser.slots.size(), mesh->slots.size());
    const int coarseSphere = static_cast<int>(coarser.slots[0].size() / 3);
    EXPECT_LT(coarseSphere, sphereTriangles / 3);
    // The lower limit makes sure that the sphere has not collapsed into a mere lump.
    EXPECT_GT(coarseSphere, 24);
    EXPECT_NEAR(Volume(coarser), Volume(*mesh), 0.4f) << "the faces keep their winding";
    // Finds the first slot whose indices use the vertex, by plain search. A vertex that no
    // triangle uses gives -1 and fails the test below, so merged corners must not be left behind.
    const auto slotOf = [&](std::size_t vertex) {
        for (std::size_t slot = 0; slot < coarser.slots.size(); ++slot) {
            if (std::find(coarser.slots[slot].begin(), coarser.slots[slot].end(), vertex) != coarser.slots[slot].end())
                return static_cast<int>(slot);
        }
        return -1;
    };
    for (std::size_t i = 0; i < coarser.vertices.size(); ++i) {
        const Vertex& vertex = coarser.vertices[i];
        switch (slotOf(i)) {
            case 0:
                EXPECT_NEAR(glm::length(vertex.position), 1.0f, 0.25f);
                // Merged normals must still point outwards, within about 26 degrees of the radius.
                EXPECT_GT(glm::dot(vertex.normal, glm::normalize(vertex.position)), 0.9f);
                break;
            case 1:
                // A box's corner is three, one for each face that meets there.
                EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-5f);
                // A largest component of exactly 1 means the normal still lies along an axis.
                // Merging the three vertices at a corner would have averaged them into a slanted
                // one.
                EXPECT_EQ(std::max({std::abs(vertex.normal.x), std::abs(vertex.normal.y), std::abs(vertex.normal.z)}),
                          1.0f);
                break;
            // The packed colours must be one or the other exactly; a blend would mean that
            // vertices were merged across the seam.
            case 2: EXPECT_TRUE(vertex.color == PackedColor(kRed) || vertex.color == PackedColor(kBlue)); break;
            default: ADD_FAILURE() << "vertex " << i << " is in no slot";
        }
    }
    // The box's edges are 1 m long against cells of 0.25 m, so no two of its corners fall together
    // and no triangle is lost.
    EXPECT_EQ(coarser.slots[1].size(), mesh->slots[1].size());
    const std::vector<std::uint32_t>& floor = coarser.slots[2];
    ASSERT_EQ(floor.size(), mesh->slots[2].size());
    // Both halves have vertices at the same places along the seam. If one were merged into the
    // other, some triangle would run from red to blue.
    for (std::size_t i = 0; i < floor.size(); i += 3) {
        EXPECT_EQ(coarser.vertices[floor[i]].color, coarser.vertices[floor[i + 1]].color);
        EXPECT_EQ(coarser.vertices[floor[i]].color, coarser.vertices[floor[i + 2]].color);
    }

    // Corners farther apart than a cell all stay.
    EXPECT_EQ(CoarserForm(*mesh, 0.001f).TriangleCount(), mesh->TriangleCount());
}

TEST_F(MeshTest, EditingACopyLeavesItsSourceAlone) {
    const MeshPtr source = MeshBuilder().Plane({}, {2, 2}).Build();
    ASSERT_EQ(source->LocalBounds().max.y, 0.0f);

    Mesh dented = *source;
    // Lifting each vertex by its x tilts the plane by 45 degrees: x reaches 1, so y does too, and
    // the recomputed normal leans back by the square root of a half.
    for (Vertex& vertex : dented.vertices) vertex.position.y = vertex.position.x;
    dented.RecalculateNormals();
    EXPECT_EQ(dented.LocalBounds().max.y, 1.0f);
    EXPECT_NEAR(dented.vertices[0].normal.x, -std::sqrt(0.5f), 1e-5f);
    // The copy has vertices of its own, so the shared source is as flat as before.
    EXPECT_EQ(source->LocalBounds().max.y, 0.0f);
}

TEST_F(MeshTest, AnOwnMaterialChangesOneRendererOnly) {
    const MaterialPtr paint = Material::Glossy(kWhite, 0.8f, 0.8f);
    auto& mine = Object::Create("Mine").Add<MeshRenderer>(nullptr, paint);
    auto& theirs = Object::Create("Theirs").Add<MeshRenderer>(nullptr, paint);

    // Both renderers start with the same material. Asking for an own one gives this renderer a
    // copy that keeps the other settings, here the gloss, and leaves the shared one alone.
    mine.OwnMaterial(0).color = kBlack;
    // The renderer was given no material for this slot. It must get its own copy here as well, or
    // the colour would go into the default material that others share.
    mine.OwnMaterial(2).color = kBlack;
    EXPECT_EQ(mine.MaterialOf(0).color, kBlack);
    EXPECT_EQ(mine.MaterialOf(0).gloss, 0.8f);
    EXPECT_EQ(theirs.MaterialOf(0).color, kWhite);
    EXPECT_EQ(Material::Default()->color, kWhite);
}

TEST_F(MeshTest, CombiningMergesByChunkAndMaterialAndKeepsThingsInPlace) {
    const MeshPtr box = MeshBuilder().Box({}, Vec3(1.0f)).Build();
    const MaterialPtr glass = Material::Glass();
    Object& root = Object::Create("Scenery");
    root.SetPosition({0, 5, 0});
    // With chunks of 100 m the crates at 10 and 20 fall into one and the crate at 110 into
    // another.
    for (const float x : {10.0f, 20.0f, 110.0f}) root.AddChild("Crate", {x, 0, 1}).Add<MeshRenderer>(box);
    root.AddChild("Pane", {30, 0, 1}).Add<MeshRenderer>(box, glass);
    // An inactive object is not drawn, so it must add neither a chunk at 500 nor anything to the
    // bounds.
    root.AddChild("Hidden", {500, 0, 1}).Add<MeshRenderer>(box).Owner().SetActive(false);
    const Bounds before = BoundsOfMeshes(root);

    const std::vector<MeshRenderer*> chunks = StaticBatch::Combine(root, root, 100.0f);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_THAT(chunks[0]->materials, testing::ElementsAre(Material::Default(), glass));
    // Two crates and the pane, with 12 triangles each, are in the first chunk; the materials stay
    // apart as its two slots.
    EXPECT_EQ(chunks[0]->mesh->TriangleCount(), 36);
    // Only the two chunks are left to draw. The original renderers no longer count, or everything
    // would be drawn twice.
    EXPECT_EQ(Drawable::All().size(), 2u);
    // The root stands 5 m up, so equal bounds also show that its own placement was applied once
    // and not twice.
    EXPECT_EQ(BoundsOfMeshes(root).min, before.min);
    EXPECT_EQ(BoundsOfMeshes(root).max, before.max);
}

/// Woods in two materials: trees of faceted crowns and boxes for trunks, on a square of 40 m.
Mesh Woods() {
    MeshBuilder kit;
    for (int i = 0; i < 36; ++i) {
        // Six rows of six, 7 m apart, run from -17.5 to 17.5 on both axes.
        const Vec2 place = Vec2(static_cast<float>(i % 6), static_cast<float>(i / 6)) * 7.0f - 17.5f;
        // Crowns go into slot 0 and trunks into slot 1; the tests below rely on this order when
        // they pair slots with materials.
        kit.Slot(0).Blob({place.x, 2.0f, place.y}, {1.3f, 1.6f, 1.3f}, 0.2f, static_cast<std::uint64_t>(i));
        kit.Slot(1).Box({place.x, 0.5f, place.y}, {0.4f, 1.0f, 0.4f});
    }
    return *kit.Build();
}

TEST_F(MeshTest, ABatchMergesItsPiecesAsOneBuilderWouldHaveAcrossManyRunsOfVertices) {
    // Thousands of vertices a piece, two materials in either order, a tint and a mirroring placement.
    const Mesh woods = Woods();
    Mesh unfitting = *MeshBuilder().Plane({}, {1, 1}).Build();
    // A texture coordinate of 2 lies outside the 0 to 1 that a compact vertex can hold, so this
    // piece cannot be stored compactly.
    unfitting.vertices[0].uv = {2.0f, 0.0f};
    const MaterialPtr bark = Material::Glossy(kWhite, 0.1f, 0.2f);
    // The same two materials in either order: pieces have to be merged by material, not by slot
    // number.
    const std::vector<MaterialPtr> leavesFirst = {Material::Default(), bark};
    const std::vector<MaterialPtr> barkFirst = {bark, Material::Default()};
    const struct Piece {
        const Mesh* mesh;
        Mat4 matrix;
        // Also tells, by its address, which of the two orders a piece uses.
        const std::vector<MaterialPtr>* materials;
        Color tint;
    } pieces[] = {
        {&woods, TransformMatrix({3, 0, 1}), &leavesFirst, kWhite},
        {&woods, TransformMatrix({-40, 2, 7}, Euler(0, 30, 0), {-1, 1, 1}), &barkFirst, Color(0.5f, 0.8f, 1.0f)},
        {&woods, TransformMatrix({10, 0, -60}, {}, Vec3(2.0f)), &leavesFirst, Color(1.0f, 0.2f, 0.2f)},
        {&unfitting, TransformMatrix({0, 1, 0}), &leavesFirst, kWhite},
    };

    // One that only draws holds its pieces compact while it can, and so gives back what the graphics card would
    // keep of them; from a piece whose texture coordinates do not fit on, it takes them as they come.
    for (const bool onlyDraws : {false, true}) {
        for (const bool withUnfitting : {false, true}) {
            // An infinite chunk size puts everything into a single chunk, so it can be compared
            // with a single builder's mesh.
            StaticBatch batch(kInfinity, onlyDraws);
            MeshBuilder expected;
            // How many vertices at the front of the merged mesh have gone through the compact
            // form. It stays 0 for a batch that does not only draw.
            std::size_t compactVertices = 0;
            for (const Piece& piece : pieces) {
                if (piece.mesh == &unfitting && !withUnfitting) continue;
                batch.Add(*piece.mesh, *piece.materials, piece.matrix, {}, piece.tint);
                // Push and Pop keep the placement and tint to this one piece; otherwise the
                // transforms would pile up from piece to piece.
                expected.Push().Transform(piece.matrix).Tint(piece.tint);
                for (int slot = 0; slot < static_cast<int>(piece.mesh->slots.size()); ++slot) {
                    // The merged mesh has the default material in slot 0 and the bark in slot 1,
                    // so slots of a piece with the bark first are swapped.
                    expected.Slot(piece.materials == &leavesFirst ? slot : 1 - slot).AppendSlot(*piece.mesh, slot);
                }
                expected.Pop();
                // The piece that does not fit comes last, so the vertices counted here are the
                // ones before it. They have already lost precision, while those that follow are
                // kept exactly.
                if (onlyDraws && piece.mesh != &unfitting) compactVertices = expected.Data().vertices.size();
            }
            const std::vector<MeshRenderer*> chunks = batch.Build(Object::Create("Scenery"));
            ASSERT_EQ(chunks.size(), 1u);
            EXPECT_THAT(chunks[0]->materials, testing::ElementsAre(Material::Default(), bark));

            const Mesh& merged = *chunks[0]->mesh;
            const Mesh& built = expected.Data();
            ASSERT_EQ(merged.vertices.size(), built.vertices.size());
            for (std::size_t i = 0; i < built.vertices.size(); ++i) {
                const Vertex& a = merged.vertices[i];
                // Compacting rounds normals and texture coordinates, so the expected vertex takes
                // the same round trip before the exact comparison.
                const Vertex b = i < compactVertices ? Expanded(Compact(built.vertices[i])) : built.vertices[i];
                ASSERT_TRUE(a.position == b.position && a.normal == b.normal && a.color == b.color && a.uv == b.uv)
                    << "vertex " << i << " of one that only draws " << onlyDraws << " with " << withUnfitting;
            }
            // Equal indices show that those of each piece were shifted by the right number of
            // vertices, also across the storage's runs.
            EXPECT_EQ(merged.slots, built.slots);
        }
    }
}

// Follows crowns with a near and a far form from the batch to the draw queue, and checks which
// form of each is drawn from three places.
TEST_F(MeshTest, PartsThatChooseTheirFormsDrawEachPieceWholeInTheFormForItsSquaresDistance) {
    // Crowns in a row across squares of 10 m, one of them across the line between two; the far form is a box.
    const std::vector<float> rows = {5.0f, 15.0f, 20.5f, 25.0f, 35.0f};
    // Chunks of 40 m take in the whole row, from 5 to 35 m, as one.
    StaticBatch batch(40.0f);
    const Mesh crown = *MeshBuilder().Blob({}, Vec3(1.3f), 0.2f, 7).Build();
    const Mesh spire = *MeshBuilder().Box({}, Vec3(1.6f)).Build();
    for (const float z : rows) {
        batch.Add(crown, {Material::Default()}, TransformMatrix({5, 1.3f, z}),
                  {.castsShadows = false, .farFrom = 25.0f, .farByPart = true}, kWhite, &spire);
    }
    const std::vector<MeshRenderer*> chunks = batch.Build(Object::Create("Scenery"));
    ASSERT_EQ(chunks.size(), 1u);
    const MeshRenderer& chunk = *chunks[0];
    ASSERT_TRUE(chunk.farByPart && chunk.farMesh);
    // Tells which crown a triangle belongs to from the row nearest its middle. The rows are at
    // least 4.5 m apart, more than twice what a crown reaches, so the nearest is the right one.
    const auto pieceOf = [&](const Mesh& mesh, std::size_t first) {
        Vec3 middle(0.0f);
        for (std::size_t i = first; i < first + 3; ++i) middle += mesh.vertices[mesh.slots[0][i]].position / 3.0f;
        return static_cast<int>(
            std::min_element(rows.begin(), rows.end(),
                             [&](float a, float b) { return std::abs(a - middle.z) < std::abs(b - middle.z); }) -
            rows.begin());
    };
    for (const Mesh* mesh : {chunk.mesh.get(), chunk.farMesh.get()}) {
        for (const MeshPart& part : mesh->parts) {
            for (std::uint32_t i = 0; i < part.indexCount; i += 3) {
                const float z = rows[static_cast<std::size_t>(pieceOf(*mesh, part.firstIndex + i))];
                // The interval is half open, so each place belongs to one square. The crown at
                // 20.5 reaches back over the line at 20, yet all its triangles must lie in the
                // part for 20 to 30.
                ASSERT_TRUE(part.cell.min.z <= z && z < part.cell.max.z) << "a piece lies whole in its square";
            }
        }
    }

    // Along the row, with its squares 10, 20, 30 and 40 m away across the ground; beside it, all within 25 m; and
    // from where the whole chunk is beyond that.
    const struct {
        // For the first eye the squares from 0 and 10 on are 10 and 20 m away and show the near
        // form; the next two are 30 and 40 m away, beyond the 25 m of farFrom. The crown at 20.5
        // goes with its square and is drawn far.
        Vec3 eye;
        std::vector<int> near;
        std::vector<int> far;
    } kViews[] = {
        {{5, 4, -10}, {0, 1}, {2, 3, 4}}, {{-15, 4, 20}, {0, 1, 2, 3, 4}, {}}, {{5, 4, -100}, {}, {0, 1, 2, 3, 4}}};
    for (const auto& [eye, near, far] : kViews) {
        DrawQueue queue;
        // The view looks at the middle of the row with a very wide lens, so that no crown is
        // missing because it lies outside the picture.
        queue.Begin(View({eye, LookRotation(Vec3(5, 1, 20) - eye)}, Lens{.fieldOfView = 120.0f}, 1.0f), nullptr, -kUp);
        queue.Add(chunk);
        std::set<int> seenNear;
        std::set<int> seenFar;
        for (const DrawQueue::Item& item : queue.opaque) {
            // An item without ranges draws its whole slot; otherwise it names a run of entries in
            // a list of ranges, and only these triangles are drawn.
            std::vector<IndexRange> runs = {{0, item.mesh->slots[0].size()}};
            if (item.rangeCount != 0)
                runs.assign(item.ranges->begin() + item.firstRange,
                            item.ranges->begin() + item.firstRange + item.rangeCount);
            for (const IndexRange& run : runs) {
                for (std::size_t i = run.first; i < run.first + run.count; i += 3)
                    (item.mesh == chunk.mesh.get() ? seenNear : seenFar).insert(pieceOf(*item.mesh, i));
            }
        }
        // Both sets must match exactly, so a crown that is drawn in both forms, or in neither,
        // fails.
        EXPECT_EQ(seenNear, std::set<int>(near.begin(), near.end())) << eye.x << ", " << eye.z;
        EXPECT_EQ(seenFar, std::set<int>(far.begin(), far.end())) << eye.x << ", " << eye.z;
    }
}

using Corners = std::array<Vec3, 3>;

/// Each triangle as its corners, from the lowest one on, so that two meshes compare whatever their order.
std::vector<std::vector<Corners>> TrianglesOfSlots(const Mesh& mesh) {
    const auto key = [](Vec3 v) { return std::tuple(v.x, v.y, v.z); };
    std::vector<std::vector<Corners>> slots;
    for (const auto& indices : mesh.slots) {
        auto& triangles = slots.emplace_back();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            Corners corners{mesh.vertices[indices[i]].position, mesh.vertices[indices[i + 1]].position,
                            mesh.vertices[indices[i + 2]].position};
            const auto lowest =
                std::min_element(corners.begin(), corners.end(), [&](Vec3 a, Vec3 b) { return key(a) < key(b); });
            // Rotating the corners keeps the winding, where sorting them would lose it: b, c, a
            // becomes a, b, c, but a triangle turned over stays a, c, b and compares as different.
            std::rotate(corners.begin(), lowest, corners.end());
            triangles.push_back(corners);
        }
        // With the triangles sorted as well, the order in which the mesh stores them no longer
        // matters. Positions are compared exactly, so this suits meshes whose vertices were moved
        // about but not recomputed.
        std::sort(triangles.begin(), triangles.end(), [&](const Corners& a, const Corners& b) {
            return std::tuple(key(a[0]), key(a[1]), key(a[2])) < std::tuple(key(b[0]), key(b[1]), key(b[2]));
        });
    }
    return slots;
}

/// The normal that a vertex shader reads from a compact vertex: signed normalised 10-bit values, as the graphics
/// library defines them.
Vec3 NormalAsRead(std::uint32_t word) {
    Vec3 normal;
    for (int i = 0; i < 3; ++i) {
        // Each component takes ten bits in two's complement. For instance 1023 stands for -1 and
        // reads as -1/511.
        int steps = static_cast<int>((word >> (10 * i)) & 0x3FFu);
        if (steps >= 512) steps -= 1024;
        // The lowest value, -512, would come out just below -1 and is clamped.
        normal[i] = std::max(static_cast<float>(steps) / 511.0f, -1.0f);
    }
    return normal;
}

TEST(CompactVertexTest, ReadsBackCloseToTheVertexAndTakesOnlyNormalsAndCoordinatesThatFit) {
    for (const auto& [normal, uv] :
         {std::pair{Vec3(1, 0, 0), Vec2(0, 0)}, std::pair{Vec3(-1, 0, 0), Vec2(1, 1)},
          std::pair{Vec3(0, -1, 0), Vec2(0.25f, 0.7f)}, std::pair{Vec3(0.6f, -0.8f, 0), Vec2(1e-5f, 1.0f - 1e-5f)},
          std::pair{Vec3(-0.001f, 0.3f, -0.95f), Vec2(0.5f, 0)}}) {
        const Vertex vertex{
            .position = {-3.5f, 1e4f, 0.1f}, .normal = normal, .color = PackedColor(Color(0.1f, 0.8f, 0.3f)), .uv = uv};
        ASSERT_TRUE(FitsCompact(vertex));
        const CompactVertex compact = Compact(vertex);
        EXPECT_EQ(compact.position, vertex.position);
        EXPECT_EQ(compact.color, vertex.color);
        // Three times ten bits fill the word up to bit 29; the two bits above must stay clear.
        EXPECT_EQ(compact.normal >> 30, 0u);
        const Vec3 read = NormalAsRead(compact.normal);
        const Vertex expanded = Expanded(compact);
        EXPECT_EQ(expanded.normal, read);
        EXPECT_EQ(expanded.uv, Vec2(compact.uv[0], compact.uv[1]) / 65535.0f);
        // Compacting what was expanded must give the same words again, so that a mesh taken
        // through both several times does not drift.
        const CompactVertex again = Compact(expanded);
        EXPECT_TRUE(again.normal == compact.normal && again.uv[0] == compact.uv[0] && again.uv[1] == compact.uv[1]);
        // The step of a normal's component is 1/511, so rounding to the nearest is off by at most
        // half of that, 1/1022.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(read[i], normal[i], 1.0f / 1022.0f)
                << i << " of " << normal.x << " " << normal.y << " " << normal.z;
        // Here the step is 1/65535, and half of it is 1/131070.
        EXPECT_NEAR(compact.uv[0] / 65535.0f, uv.x, 1.0f / 131070.0f);
        EXPECT_NEAR(compact.uv[1] / 65535.0f, uv.y, 1.0f / 131070.0f);
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each vertex has just one value out of range, in different components and on either side, so
    // every check has to work by itself. NaN compares false with everything and needs a test that
    // refuses it.
    for (const Vertex& vertex : {Vertex{.normal = {1.01f, 0, 0}}, Vertex{.normal = {0, 0, -1.01f}},
                                 Vertex{.normal = {nan, 0, 0}}, Vertex{.uv = {-0.01f, 0}}, Vertex{.uv = {0, 1.01f}}}) {
        EXPECT_FALSE(FitsCompact(vertex))
            << vertex.normal.x << " " << vertex.normal.z << " " << vertex.uv.x << " " << vertex.uv.y;
    }
}

TEST(MeshPartsTest, SortingKeepsEveryTriangleAndGivesEachPartItsOwnRunOfVertices) {
    const Mesh woods = Woods();
    Mesh sorted = woods;
    // Reorders the mesh in place, so the untouched woods are kept to compare with.
    SortIntoParts(sorted, 10.0f);
    EXPECT_EQ(TrianglesOfSlots(sorted), TrianglesOfSlots(woods)) << "the same triangles, turned the same way";
    // The woods cover 4 by 4 squares in two slots, which makes 32 parts by place alone. More than
    // that shows that triangles are also split by the way they face.
    ASSERT_GT(sorted.parts.size(), 2u * 16u) << "crowns face every way, in squares of 10 m";

    // Counts the indices that parts have claimed in each slot so far. Every part must start where
    // the last one of its slot ended, and at the end the counts must equal the slots' sizes.
    std::vector<std::size_t> covered(sorted.slots.size(), 0);
    std::uint32_t lastVertex = 0;
    for (std::size_t p = 0; p < sorted.parts.size(); ++p) {
        const MeshPart& part = sorted.parts[p];
        ASSERT_LT(part.slot, sorted.slots.size());
        EXPECT_EQ(part.firstIndex, covered[part.slot]) << "parts follow each other without a gap";
        covered[part.slot] += part.indexCount;
        const std::vector<std::uint32_t>& indices = sorted.slots[part.slot];
        const auto begin = indices.begin() + part.firstIndex;
        const auto [least, most] = std::minmax_element(begin, begin + part.indexCount);
        // The smallest index of a part must be above the largest of the part before, whichever
        // slot that was in. So no vertex is shared, and a part's vertices lie together. The first
        // part has none before it.
        EXPECT_TRUE(p == 0 || *least > lastVertex) << "part " << p << " shares vertices with one before it";
        lastVertex = *most;
        // The spread is the sine of the widest angle between the part's facing and a triangle's
        // normal, so this is its cosine: a spread of 0.6 gives 0.8.
        const float cosine = std::sqrt(1.0f - part.spread * part.spread);
        for (std::uint32_t i = 0; i < part.indexCount; i += 3) {
            const Vec3 a = sorted.vertices[begin[i]].position;
            const Vec3 b = sorted.vertices[begin[i + 1]].position;
            const Vec3 c = sorted.vertices[begin[i + 2]].position;
            // A distance of exactly zero means that the corner lies within the part's bounds.
            for (const Vec3& corner : {a, b, c}) EXPECT_EQ(part.bounds.DistanceTo(corner), 0.0f);
            // A spread of 1 sets no limit on how its triangles are turned, so there is nothing to
            // check.
            if (part.spread < 1.0f) {
                EXPECT_GE(glm::dot(UnitNormal(glm::cross(b - a, c - a)), part.facing), cosine);
            }
        }
    }
    for (std::size_t slot = 0; slot < sorted.slots.size(); ++slot) EXPECT_EQ(covered[slot], sorted.slots[slot].size());
}

TEST(MeshPartsTest, APartFacesAwayOnlyWhenNoneOfItCanFaceTheEyeOrTheLight) {
    Mesh floor = *MeshBuilder().Plane({}, {10, 10}).Build();
    SortIntoParts(floor, 100.0f);
    ASSERT_EQ(floor.parts.size(), 1u);
    const MeshPart& part = floor.parts.front();
    // Above the floor it faces the eye however low the eye is; below, it faces away wherever the eye is.
    const struct {
        Vec3 eye;
        bool away;
    } kEyes[] = {{{0, 5, 0}, false}, {{40, 0.5f, 0}, false}, {{40, 0.01f, 3}, false},
                 {{0, -5, 0}, true}, {{3, -1, 3}, true},     {{40, -40, 0}, true}};
    // The low eyes matter most: at a height of 0.01 m and 40 m to the side the floor is seen
    // almost edge on, but it is still seen and must not be skipped.
    for (const auto& [eye, away] : kEyes) EXPECT_EQ(part.FacesAwayFrom(eye), away) << eye.x << " " << eye.y;
    EXPECT_FALSE(part.FacesAwayFromLight({1, 1, 0}));
    // The vector points towards the light. Light that just grazes the floor does not count as
    // behind it; (1, -2, 0) comes from below and does.
    EXPECT_FALSE(part.FacesAwayFromLight({1, 0, 0}));
    EXPECT_TRUE(part.FacesAwayFromLight({1, -2, 0}));

    Mesh ball = *MeshBuilder().Sphere({}, 1.0f, 8).Build();
    SortIntoParts(ball, 100.0f);
    for (const MeshPart& each : ball.parts) {
        EXPECT_LT(each.spread, 1.0f);
        // An eye 3 m out from the middle of a part, along its facing, looks straight at it, so the
        // part must be drawn.
        EXPECT_FALSE(each.FacesAwayFrom(each.bounds.Center() + each.facing * 3.0f));
    }
}

TEST(NoiseTest, IsSmoothVariesAndTilesWithoutASeam) {
    // The extremes start at the opposite ends of the range from 0 to 1, so the values met in the
    // loop move both.
    float least = 1.0f;
    float most = 0.0f;
    for (float x = -20.0f; x < 20.0f; x += 0.125f) {
        const float value = Noise::Perlin({x, 0.3f});
        least = std::min(least, value);
        most = std::max(most, value);
        // Over a hundredth of a unit the value may change by 0.02 at most, which a jump at a
        // lattice line would break.
        ASSERT_NEAR(value, Noise::Perlin({x - 0.01f, 0.3f}), 0.02f);
        // Moving by the period of 4, forwards in x and backwards in y from 0.25 to -3.75, must
        // give the same value, also at negative coordinates.
        ASSERT_NEAR(Noise::Tiling({x, 0.25f}, 4, 3), Noise::Tiling({x + 4.0f, -3.75f}, 4, 3), 1e-4f);
    }
    // Constant noise would pass the checks for smoothness and tiling, so the values must also
    // differ enough.
    EXPECT_GT(most - least, 0.4f);
}

}  // namespace
}  // namespace kv
