/*
 * Keeps one variant of a part visible by hiding the mesh at `lastId` before showing the next, with
 * `Show` and `SetCurrentDetail` both going through `Reveal`.
 */
#include "vehicles/styling_details.h"

#include "engine/base/containers.h"
#include "engine/scene/object.h"

namespace kv::VehicleUtility {

Detail::Detail(Ref<Object> mesh, int variantId, StylingVariation part, int cashPrice)
    : DetailsMesh(std::move(mesh)), id(variantId), StylingClass(part), doHave(variantId == 0), price(cashPrice) {}

void Detail::Visability(bool visible) const {
    if (DetailsMesh) DetailsMesh->SetActive(visible);
}

void Details::SetCurrentDetail() {
    if (!HasIndex(AwalibleDetails, currentId)) currentId = 0;
    // Bypasses the check in `Show`, so the mesh is activated even when this variant is already
    // `lastId`.
    Reveal(currentId);
}

void Details::Show(int id) {
    if (id != lastId) Reveal(id);
}

void Details::Reveal(int id) {
    if (!HasIndex(AwalibleDetails, id)) return;
    if (id != lastId && HasIndex(AwalibleDetails, lastId)) AwalibleDetails[lastId].Visability(false);
    AwalibleDetails[id].Visability(true);
    lastId = id;
}

}  // namespace kv::VehicleUtility
