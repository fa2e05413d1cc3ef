#include "content/cars/deferred_mesh.h"

#include <map>
#include <utility>

#include "engine/base/app_local.h"

namespace kv {
namespace {

struct FarForm {
    std::weak_ptr<const Mesh> source;
    std::weak_ptr<const Mesh> form;
};

AppLocal<std::map<std::pair<const Mesh*, float>, FarForm>> farForms;

}  // namespace

MeshPtr DeferredMesh::FarFormOf(const MeshPtr& mesh, float cell) {
    FarForm& kept = (*farForms)[{mesh.get(), cell}];
    if (kept.source.lock() == mesh) {
        if (MeshPtr form = kept.form.lock()) return form;
    }
    // The forms of meshes that have gone go too.
    std::erase_if(*farForms, [](const auto& entry) { return entry.second.source.expired(); });
    auto form = std::make_shared<Mesh>(CoarserForm(*mesh, cell));
    // Sorted as the car's own meshes are, so that the sides it turns away are left out too.
    constexpr float kSquare = 1.0f;
    SortIntoParts(*form, kSquare);
    (*farForms)[{mesh.get(), cell}] = {mesh, form};
    return form;
}

}  // namespace kv
