#pragma once

#include <vector>

#include "content/tracks/looks/landform.h"
#include "engine/render/material.h"
#include "engine/render/static_batch.h"
#include "world/terrain/low_poly_utils.h"

namespace kv {

class MeshBuilder;
class Object;

/// Of the land and the verges, which are coloured by their vertices.
MaterialPtr GroundMaterial(VergeKind kind);

/// The landform cut into faceted square tiles, finest beside the road and coarser from afar, and the water between
/// them.
class Land {
public:
    /// Outside `focus` the tiles are coarse even beside the road.
    Land(const TrackPlan& trackPlan, const MapArea& focus);

    const TrackPlan& Plan() const { return plan; }
    const Landform& Shape() const { return landform; }
    /// Of the facets as they are drawn, so that what stands on them neither floats nor sinks.
    float HeightAt(Vec2 place) const;
    /// Rise over run.
    float SlopeAt(Vec2 place) const;

    /// The tiles' facets, merged into chunks: most of the work of building the land, and none of it touches an object
    /// or the graphics, so that it may be done beforehand on a thread of its own. Unless `joinedAhead`, each chunk is
    /// joined and sorted only as it is built, letting go of its copy before the next is made, rather than all held at
    /// once: for land that is built at once.
    struct Facets {
        StaticBatch near, far;
    };
    Facets MakeFacets(bool joinedAhead = true) const;

    void Build(Object& root) const { Build(root, MakeFacets(/*joinedAhead=*/false)); }
    void Build(Object& root, Facets facets) const;

private:
    struct Tile {
        int cells = 0;        ///< Along each side.
        Grid<float> heights;  ///< At the cells' corners, as [x, z].
        Grid<Landform::Bearing> bearings;
    };

    Vec2 CornerOf(int x, int z) const;
    void SampleHeights(int x, int z);
    /// Straightens each edge that meets a coarser tile, so that no crack opens between them.
    void StitchEdges(int x, int z);
    void AddFacets(int x, int z, MeshBuilder& kit) const;
    /// The tile's far form: cells no finer than `kFarFormCells` along each side, except along the `sides` in
    /// `detailed` (bit 0 for -x, 1 for +x, 2 for -z, 3 for +z), which keep every corner of the tile's edge so that
    /// they meet a neighbour in full without a crack.
    void AddFarFacets(int x, int z, unsigned detailed, MeshBuilder& kit) const;
    Color FacetColor(Vec3 a, Vec3 b, Vec3 c, const Landform::Bearing& bearing) const;
    void BuildWater(Object& root) const;

    const TrackPlan& plan;
    Landform landform;
    Vec2 origin;
    Grid<Tile> tiles;
};

}  // namespace kv
