/*
 * Makes a finished prop from its name: it finds the kind in the families' tables, runs its builder
 * for every form of every variant, each time in a fresh kit, and darkens the foot before the mesh
 * is built. Roadside kinds also get a simple and perhaps a distant form; for the others both are
 * null. An unknown name throws.
 */
#include "content/tracks/props/props.h"

#include <stdexcept>
#include <string>

#include "engine/base/containers.h"

namespace kv {
namespace {

constexpr float kShadeAtFoot = 0.78f;
constexpr float kShadedShare = 0.7f;

const PropKind& KindNamed(std::string_view name) {
    for (const std::span<const PropKind> family :
         {NatureProps(), CountryProps(), TracksideProps(), PortProps(), AirfieldProps()}) {
        if (const PropKind* kind = FindIf(family, [name](const PropKind& each) { return each.name == name; }))
            return *kind;
    }
    throw std::invalid_argument("There is no prop named " + std::string(name));
}

/// Darkens a prop towards the ground, where less of the sky reaches it.
void ShadeFoot(Mesh& mesh) {
    float top = 0.0f;
    for (const Vertex& vertex : mesh.vertices) top = std::max(top, vertex.position.y);
    for (Vertex& vertex : mesh.vertices) {
        // The factor is 0.78 at the foot and reaches 1 at 0.7 of the top; halfway there it is
        // 0.89.
        const float light = Lerp(kShadeAtFoot, 1.0f, InverseLerp(0.0f, top * kShadedShare, vertex.position.y));
        vertex.color = vertex.color.Unpacked().Scaled(light);
    }
}

MeshPtr Model(const PropKind& kind, const PaletteData& palette, int variant, bool simple, bool distant = false) {
    PropKit kit(palette, variant, simple, distant);
    kind.build(kit);
    ShadeFoot(kit.Data());
    return kit.Build();
}

}  // namespace

Prop MakeProp(std::string_view name, const PaletteData& palette) {
    Prop prop{&KindNamed(name)};
    for (int i = 0; i < prop.kind->variants; ++i) {
        const bool roadside = prop.kind->size == PropSize::Roadside;
        const MeshPtr simple = roadside ? Model(*prop.kind, palette, i, true) : nullptr;
        MeshPtr distant = roadside ? Model(*prop.kind, palette, i, true, true) : nullptr;
        // A distant form is kept only if it saves triangles: the pine's has 3 against 5, but the
        // cactus does not look at `distant` and comes out the same, so its own is dropped.
        if (distant && distant->TriangleCount() >= simple->TriangleCount()) distant = nullptr;
        prop.variants.push_back({Model(*prop.kind, palette, i, false), simple, distant});
    }
    return prop;
}

}  // namespace kv
