#include "content/tracks/looks/land.h"

#include "engine/math/noise.h"
#include "engine/render/static_batch.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kTileSize = 128.0f;
constexpr float kMargin = 1450.0f;  ///< Of land around the road.
constexpr float kNearChunk = 4.0f * kTileSize;
constexpr float kFarChunk = 12.0f * kTileSize;
constexpr int kFinestCells = 16;  ///< Along a tile's side.
constexpr int kFarCells = 4;      ///< Tiles with no more cells than this are backdrop.
/// From this far (m) a chunk of land draws its tiles with no more cells along a side than `kFarFormCells`, as the
/// backdrop is made: that far off, most of it lies behind nearer ground and trees, and the rest is seen edge-on.
constexpr float kFarFormFrom = 300.0f;
constexpr int kFarFormCells = 4;
constexpr float kWaterReach = 6000.0f;
/// m inside the barriers. Land that far inside them all over lies under the road and its verges, which hide it from
/// any camera above the road; the margin covers the chords that the road takes between the route's points.
constexpr float kUnderRoad = 1.5f;
/// m. Land nearest to the road's ends lies around them as well as beside the road, and is kept.
constexpr float kRoadEnd = 25.0f;
constexpr int kWaterCells = 24;

/// For a tile whose middle is that far beyond the barriers.
int CellsFor(float gap, const LandformData& shape) {
    if (shape.plain > 0.0f) return gap < shape.plain + 700.0f ? kFarCells : 2;
    if (gap < 95.0f) return kFinestCells;
    if (gap < 210.0f) return 8;
    return gap < 480.0f ? kFarCells : 2;
}

}  // namespace

MaterialPtr GroundMaterial(VergeKind kind) {
    if (kind == VergeKind::Paved) return Material::Matte(kWhite, Material::Detail::Concrete);
    return Material::Matte(kWhite, kind == VergeKind::Sand ? Material::Detail::Sand : Material::Detail::Grass);
}

Land::Land(const TrackPlan& trackPlan, const MapArea& focus) : plan(trackPlan), landform(plan) {
    // The grid runs through the water's first corner, so that a quay wall lies along its lines.
    const Vec2 pin = plan.layout.water.empty() ? Vec2() : plan.layout.water.front();
    const MapArea area = plan.bounds.Grown(kMargin);
    origin = pin + glm::floor((area.low - pin) / kTileSize) * kTileSize;
    tiles = {CeilToInt((area.high.x - origin.x) / kTileSize), CeilToInt((area.high.y - origin.y) / kTileSize)};

    for (int z = 0; z < tiles.rows; ++z) {
        for (int x = 0; x < tiles.columns; ++x) {
            const Vec2 middle = CornerOf(x, z) + kTileSize / 2.0f;
            const float gap = std::max(landform.BearingOf(middle).gap, focus.DistanceTo(middle));
            tiles(x, z).cells = CellsFor(gap, plan.scene->landform);
            SampleHeights(x, z);
        }
    }
    for (int z = 1; z + 1 < tiles.rows; ++z) {
        for (int x = 1; x + 1 < tiles.columns; ++x) StitchEdges(x, z);
    }
}

Vec2 Land::CornerOf(int x, int z) const {
    return origin + Vec2(x, z) * kTileSize;
}

void Land::SampleHeights(int x, int z) {
    Tile& tile = tiles(x, z);
    const float cell = kTileSize / static_cast<float>(tile.cells);
    tile.heights = {tile.cells + 1, tile.cells + 1};
    tile.bearings = {tile.cells + 1, tile.cells + 1};
    for (int j = 0; j <= tile.cells; ++j) {
        for (int i = 0; i <= tile.cells; ++i) {
            const Vec2 place = CornerOf(x, z) + Vec2(i, j) * cell;
            tile.bearings(i, j) = landform.BearingOf(place);
            tile.heights(i, j) = landform.HeightAt(place, tile.bearings(i, j));
        }
    }
}

void Land::StitchEdges(int x, int z) {
    Tile& tile = tiles(x, z);
    for (const glm::ivec2& side : {glm::ivec2(-1, 0), glm::ivec2(1, 0), glm::ivec2(0, -1), glm::ivec2(0, 1)}) {
        const int stride = tile.cells / tiles(x + side.x, z + side.y).cells;
        const int edge = side.x + side.y < 0 ? 0 : tile.cells;
        const auto height = [&](int i) -> float& {
            return side.x != 0 ? tile.heights(edge, i) : tile.heights(i, edge);
        };
        for (int i = 0; stride > 1 && i < tile.cells; ++i) {
            const int from = i - i % stride;
            height(i) = Lerp(height(from), height(from + stride), static_cast<float>(i - from) / stride);
        }
    }
}

float Land::HeightAt(Vec2 place) const {
    const Vec2 inTiles = (place - origin) / kTileSize;
    const int x = Clamp(FloorToInt(inTiles.x), 0, tiles.columns - 1);
    const int z = Clamp(FloorToInt(inTiles.y), 0, tiles.rows - 1);
    const Tile& tile = tiles(x, z);
    const Vec2 inCells = (inTiles - Vec2(x, z)) * static_cast<float>(tile.cells);
    const int i = Clamp(FloorToInt(inCells.x), 0, tile.cells - 1);
    const int j = Clamp(FloorToInt(inCells.y), 0, tile.cells - 1);

    // Each cell is split along the diagonal that rises in both x and z.
    const Vec2 t = inCells - Vec2(i, j);
    const float low = tile.heights(i, j);
    const float high = tile.heights(i + 1, j + 1);
    const float side = t.x > t.y ? tile.heights(i + 1, j) : tile.heights(i, j + 1);
    return low + (side - low) * std::max(t.x, t.y) + (high - side) * std::min(t.x, t.y);
}

float Land::SlopeAt(Vec2 place) const {
    const float here = HeightAt(place);
    return glm::length(Vec2(HeightAt(place + Vec2(1.0f, 0.0f)) - here, HeightAt(place + Vec2(0.0f, 1.0f)) - here));
}

Color Land::FacetColor(Vec3 a, Vec3 b, Vec3 c, const Landform::Bearing& bearing) const {
    const PaletteData& palette = plan.palette;
    const LandformData& shape = plan.scene->landform;
    const Vec3 middle = (a + b + c) / 3.0f;
    const Vec2 place = OnMap(middle);
    const float level = Normalized(glm::cross(b - a, c - a)).y;
    const float grain = Noise::Cell(FloorToInt(place.x), FloorToInt(place.y));
    const float patch = Noise::Fractal(place / 70.0f, 2, plan.layout.seed + 1);
    const float altitude = middle.y - bearing.baseHeight + (patch - 0.5f) * shape.snowLine * 0.5f;

    Color color = Lerp(palette.ground, palette.patches, SmoothRamp(0.42f, 0.62f, patch));
    const float remoteness = SmoothRamp(70.0f, 330.0f, bearing.gap - shape.plain * 0.8f);
    color = Lerp(color, palette.farGround, remoteness * (1.25f - patch));
    if (!plan.layout.water.empty() && middle.y < plan.layout.waterLevel + 1.5f) color = palette.shore;

    const Color rock =
        Lerp(palette.rock, palette.strata, SmoothRamp(0.4f, 0.6f, Noise::Perlin({middle.y / 9.0f, 0.5f})));
    const float aboveTrees = shape.snowLine > 0.0f ? SmoothRamp(0.45f, 0.75f, altitude / shape.snowLine) : 0.0f;
    color = Lerp(color, rock, std::max(SmoothRamp(0.80f, 0.70f, level), aboveTrees));
    if (shape.snowLine > 0.0f && altitude > shape.snowLine && level > 0.45f) color = Color::Hex(0xF4F8FF);
    return color.Scaled(0.965f + 0.07f * grain);
}

void Land::AddFacets(int x, int z, MeshBuilder& kit) const {
    const Tile& tile = tiles(x, z);
    const float cell = kTileSize / static_cast<float>(tile.cells);
    const float seaLevel = plan.layout.water.empty() ? -kInfinity : plan.layout.waterLevel;
    const auto corner = [&](int i, int j) { return AtHeight(CornerOf(x, z) + Vec2(i, j) * cell, tile.heights(i, j)); };
    const bool road = plan.layout.kind == LayoutKind::Road;
    const float length = plan.route.Length();
    const auto beside = [&](const Landform::Bearing& bearing) {
        return bearing.gap < -kUnderRoad && bearing.along > kRoadEnd && bearing.along < length - kRoadEnd;
    };
    const auto inside = [&](glm::ivec2 at) { return beside(tile.bearings(at.x, at.y)); };
    // Its corners inside are not enough on a bend, so its edges' middles and its own are tried too.
    const auto underRoad = [&](glm::ivec2 a, glm::ivec2 b, glm::ivec2 c) {
        if (!road || !inside(a) || !inside(b) || !inside(c)) return false;
        const Vec2 pa = OnMap(corner(a.x, a.y)), pb = OnMap(corner(b.x, b.y)), pc = OnMap(corner(c.x, c.y));
        for (const Vec2& place : {(pa + pb) * 0.5f, (pb + pc) * 0.5f, (pc + pa) * 0.5f, (pa + pb + pc) / 3.0f}) {
            if (!beside(landform.BearingOf(place))) return false;
        }
        return true;
    };
    const auto facet = [&](glm::ivec2 a, glm::ivec2 b, glm::ivec2 c, const Landform::Bearing& bearing) {
        const Vec3 pa = corner(a.x, a.y), pb = corner(b.x, b.y), pc = corner(c.x, c.y);
        if (std::max({pa.y, pb.y, pc.y}) <= seaLevel || underRoad(a, b, c)) return;
        kit.Tint(FacetColor(pa, pb, pc, bearing)).Triangle(pa, pb, pc);
    };
    for (int j = 0; j < tile.cells; ++j) {
        for (int i = 0; i < tile.cells; ++i) {
            facet({i, j}, {i, j + 1}, {i + 1, j + 1}, tile.bearings(i, j + 1));
            facet({i, j}, {i + 1, j + 1}, {i + 1, j}, tile.bearings(i + 1, j));
        }
    }
}

void Land::AddFarFacets(int x, int z, unsigned detailed, MeshBuilder& kit) const {
    const Tile& tile = tiles(x, z);
    const int cells = std::min(tile.cells, kFarFormCells);
    const int stride = tile.cells / cells;
    const float seaLevel = plan.layout.water.empty() ? -kInfinity : plan.layout.waterLevel;
    const float fine = kTileSize / static_cast<float>(tile.cells);
    const auto corner = [&](glm::ivec2 at) {
        return AtHeight(CornerOf(x, z) + Vec2(at) * fine, tile.heights(at.x, at.y));
    };
    const auto facet = [&](glm::ivec2 a, glm::ivec2 b, glm::ivec2 c, glm::ivec2 colouredBy) {
        const Vec3 pa = corner(a), pb = corner(b), pc = corner(c);
        if (std::max({pa.y, pb.y, pc.y}) > seaLevel)
            kit.Tint(FacetColor(pa, pb, pc, tile.bearings(colouredBy.x, colouredBy.y))).Triangle(pa, pb, pc);
    };
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const glm::ivec2 low(i * stride, j * stride);
            const glm::ivec2 high = low + stride;
            const unsigned sides = detailed & ((i == 0 ? 1u : 0u) | (i + 1 == cells ? 2u : 0u) | (j == 0 ? 4u : 0u) |
                                               (j + 1 == cells ? 8u : 0u));
            if (sides == 0 || stride == 1) {
                // Split along the same diagonal as the fine cells.
                facet(low, {low.x, high.y}, high, {low.x, high.y});
                facet(low, high, {high.x, low.y}, {high.x, low.y});
                continue;
            }
            // A fan from the middle, around the cell the same way as its facets go, through every fine corner of
            // each detailed side.
            std::array<glm::ivec2, 4 * kFinestCells + 1> ring{};
            int count = 0;
            const auto side = [&](glm::ivec2 from, glm::ivec2 step, bool fineSide) {
                for (int k = 0; k < stride; k += fineSide ? 1 : stride) ring[count++] = from + step * k;
            };
            side(low, {0, 1}, sides & 1u);
            side({low.x, high.y}, {1, 0}, sides & 8u);
            side(high, {0, -1}, sides & 2u);
            side({high.x, low.y}, {-1, 0}, sides & 4u);
            ring[count] = ring[0];
            const float middleHeight = (tile.heights(low.x, low.y) + tile.heights(high.x, high.y) +
                                        tile.heights(low.x, high.y) + tile.heights(high.x, low.y)) /
                                       4.0f;
            const Vec3 middle = AtHeight(CornerOf(x, z) + (Vec2(low) + Vec2(high)) * 0.5f * fine, middleHeight);
            for (int k = 0; k < count; ++k) {
                const Vec3 a = corner(ring[k]), b = corner(ring[k + 1]);
                if (std::max({middle.y, a.y, b.y}) <= seaLevel) continue;
                const glm::ivec2 by = ring[k];
                kit.Tint(FacetColor(middle, a, b, tile.bearings(by.x, by.y))).Triangle(middle, a, b);
            }
        }
    }
}

Land::Facets Land::MakeFacets(bool joinedAhead) const {
    const MaterialPtr ground = GroundMaterial(plan.scene->landform.verge);
    Facets facets{StaticBatch(kNearChunk, /*onlyDraws=*/true), StaticBatch(kFarChunk, /*onlyDraws=*/true)};
    auto& [near, far] = facets;

    // Each tile's facets, and for those beside the road, the square of the near batch that they go into.
    Grid<std::shared_ptr<Mesh>> meshes(tiles.columns, tiles.rows);
    Grid<glm::ivec2> squares(tiles.columns, tiles.rows);
    Grid<std::uint8_t> nearby(tiles.columns, tiles.rows, 0);
    for (int z = 0; z < tiles.rows; ++z) {
        for (int x = 0; x < tiles.columns; ++x) {
            MeshBuilder kit;
            AddFacets(x, z, kit);
            if (kit.Data().vertices.empty()) continue;
            const float gap = landform.BearingOf(CornerOf(x, z) + kTileSize / 2.0f).gap;
            meshes(x, z) = std::make_shared<Mesh>(std::move(kit.Data()));
            nearby(x, z) = tiles(x, z).cells > kFarCells || gap < 2.0f * kTileSize;
            if (nearby(x, z)) squares(x, z) = near.SquareOf(*meshes(x, z), Mat4(1.0f));
        }
    }
    const StaticBatch::Options nearOptions{.castsShadows = false, .farFrom = kFarFormFrom};
    for (int z = 0; z < tiles.rows; ++z) {
        for (int x = 0; x < tiles.columns; ++x) {
            const std::shared_ptr<Mesh>& mesh = meshes(x, z);
            if (!mesh) continue;
            if (!nearby(x, z)) {
                far.Add(*mesh, {Material::Default()}, Mat4(1.0f), {.castsShadows = false, .receivesShadows = false});
                continue;
            }
            if (tiles(x, z).cells <= kFarFormCells) {
                near.Add(*mesh, {ground}, Mat4(1.0f), nearOptions);
                continue;
            }
            // A side that meets a tile of another square may meet it drawn in full.
            unsigned detailed = 0;
            const std::array<glm::ivec2, 4> sides = {glm::ivec2(-1, 0), glm::ivec2(1, 0), glm::ivec2(0, -1),
                                                     glm::ivec2(0, 1)};
            for (std::size_t side = 0; side < sides.size(); ++side) {
                const glm::ivec2 next = glm::ivec2(x, z) + sides[side];
                if (next.x < 0 || next.y < 0 || next.x >= tiles.columns || next.y >= tiles.rows) continue;
                if (nearby(next.x, next.y) && squares(next.x, next.y) != squares(x, z)) detailed |= 1u << side;
            }
            MeshBuilder farKit;
            AddFarFacets(x, z, detailed, farKit);
            near.Add(*mesh, {ground}, Mat4(1.0f), nearOptions, kWhite, &farKit.Data());
        }
    }
    // Wherever the facets are made, on a picture's own thread too, rather than in the frame that builds the land.
    if (joinedAhead) {
        near.Prepare();
        far.Prepare();
    }
    return facets;
}

void Land::Build(Object& root, Facets facets) const {
    facets.near.Build(root.AddChild("Land"), /*drawOnly=*/true);
    facets.far.Build(root.AddChild("Far land"), /*drawOnly=*/true);
    if (!plan.layout.water.empty()) BuildWater(root);
}

/// In cells, since the haze is worked out at the vertices.
void Land::BuildWater(Object& root) const {
    const float cell = 2.0f * kWaterReach / kWaterCells;
    MeshBuilder kit;
    for (int z = 0; z < kWaterCells; ++z) {
        for (int x = 0; x < kWaterCells; ++x) {
            const Vec2 middle = plan.bounds.Centre() - kWaterReach + (Vec2(x, z) + 0.5f) * cell;
            if (landform.Inland(middle) < cell) kit.Plane(AtHeight(middle, plan.layout.waterLevel), Vec2(cell));
        }
    }
    const MaterialPtr water = Material::Glossy(plan.palette.water, 0.0f, 0.8f);
    water->detail = Material::Detail::Water;
    MeshRenderer& renderer = root.AddChild("Water").Add<MeshRenderer>(kit.Build(), water);
    renderer.castsShadows = false;
    renderer.receivesShadows = false;
}

}  // namespace kv
