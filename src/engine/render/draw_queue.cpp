/*
 * Decides what one view draws, testing meshes and billboards against the view and the shadow
 * volume and filing them as surfaces, shadow casters or billboards. `Begin` sets the view and
 * empties the lists, so it comes before the `Add` calls, and `Sort` follows them. Items point to
 * meshes, materials and two shared vectors of index ranges, so all of these must stay in place
 * until the items are drawn.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <optional>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

/// Further than anything is drawn: it moves decals to one end of an order by distance.
constexpr float kDecalOrder = 1e5f;
/// How coarse a coarse shadow is, in the shadow map's texels: finer than its soft edge.
constexpr float kOutlineTexels = 2.0f;
/// m. Under a finer map, as in the garage, a coarse copy would cost nearly as much and show the difference.
constexpr float kFinestOutline = 0.04f;

bool CastsShadow(const Material& material) {
    return material.blend == Material::Blend::Opaque && !material.decal;
}

}  // namespace

// A point is in view while its clip x, y and z lie between -w and w, so each plane is the w row
// plus or minus another row, and gives 0 or more inside. The planes are not normalized: their
// results are good for signs, not for metres.
Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

// Tells whether a box, or what it trails along `direction`, may reach the volume. A plane that has
// the whole box outside rejects it only if the direction does not lead back inward. Planes are
// tested one at a time, so a box near a corner may pass without touching.
bool Frustum::TouchesSwept(const Bounds& bounds, Vec3 direction) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1.0f);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        // The second term is how far the box reaches towards the plane. For a plane that keeps x
        // >= 0, a center at -3 with a half size of 2 gives -1: outside, unless the direction has a
        // positive x.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0.0f ||
               glm::dot(Vec3(plane), direction) > 0.0f;
    });
}

bool Frustum::Contains(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1.0f);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        // Taking the reach off tests the corner deepest outside: for x >= 0 and a half size of 2,
        // a center at 3 gives 1 and passes, one at 1 gives -1 and fails.
        return glm::dot(plane, center) - glm::dot(glm::abs(Vec3(plane)), half) >= 0.0f;
    });
}

// The dot product of a plane with `toWorld * p` equals that of the transposed matrix times the
// plane with `p`, so no inverse is needed.
Frustum Frustum::InSpaceOf(const Mat4& toWorld) const {
    Frustum local;
    const Mat4 turned = glm::transpose(toWorld);
    for (std::size_t i = 0; i < planes.size(); ++i) local.planes[i] = turned * planes[i];
    return local;
}

// Members are initialized in the order of their declaration, so the pose, lens and aspect must be
// declared before `toClip`, and that before `frustum`. The conjugate undoes the rotation only if
// the quaternion has unit length.
View::View(const Pose& eye, const Lens& optics, float widthOverHeight)
    : pose(eye),
      lens(optics),
      aspect(widthOverHeight),
      toClip(lens.Projection(aspect) * glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position)),
      frustum(toClip) {}

Gpu::Cull DrawQueue::Item::Culling() const {
    if (material->twoSided) return Gpu::Cull::Off;
    // A mirroring scale such as (-1, 1, 1) has a negative determinant and reverses the winding, so
    // the other side has to be culled.
    return glm::determinant(glm::mat3(matrix)) < 0.0f ? Gpu::Cull::Front : Gpu::Cull::Back;
}

void DrawQueue::Item::Draw() const {
    // No ranges means the slots are drawn whole.
    if (rangeCount == 0) return mesh->Draw(firstSlot, slotCount);
    mesh->Draw(std::span(*ranges).subspan(firstRange, rangeCount));
}

void DrawQueue::Begin(const View& seenFrom, const Frustum* shadowVolume, Vec3 sunDirection, float shadowTexel) {
    view = seenFrom;
    // Texels of 0.03 m give cells of 0.06 m; texels of 0.01 m would give 0.02 m, under the limit,
    // so the cell becomes 0.
    outlineCell = shadowTexel * kOutlineTexels >= kFinestOutline ? shadowTexel * kOutlineTexels : 0.0f;
    shadows = shadowVolume;
    sunlight = sunDirection;
    opaque.clear();
    transparent.clear();
    casters.clear();
    billboards.clear();
    surfaceRanges.clear();
    casterRanges.clear();
}

// Rejects the renderer as a whole by distance and volume first, then files its surfaces slot by
// slot, in parts where the mesh has them. Shadows go in by slot too, or are gathered into one
// coarse outline at the end.
void DrawQueue::Add(const MeshRenderer& renderer) {
    const Mat4 matrix = renderer.Owner().WorldMatrix();
    const Bounds bounds = renderer.mesh->LocalBounds().Transformed(matrix);
    if (bounds.IsEmpty()) return;
    const float distance = bounds.DistanceTo(view.pose.position);
    // The near limit is included and the far one is not, so of two renderers with the same bounds
    // that meet at 50 m, exactly one shows at 50.
    if (distance < renderer.minDrawDistance || distance >= renderer.drawDistance) return;
    const Mesh& mesh = renderer.MeshAt(distance);
    // Both forms go to the graphics card together, so that coming nearer sends nothing in the middle of a race.
    if (renderer.farMesh) (&mesh == renderer.mesh.get() ? *renderer.farMesh : *renderer.mesh).Send();

    const bool seen = view.frustum.Touches(bounds);
    const bool underShadowMap = shadows && shadows->Touches(bounds);
    // An object out of view still casts if its shadow, carried along the sunlight, can fall into
    // view.
    const bool casts = renderer.castsShadows && underShadowMap && view.frustum.TouchesSwept(bounds, sunlight);
    if (!seen && !casts) return;

    const bool receives = renderer.receivesShadows && underShadowMap;
    // Parts are tested in the mesh's own space, where their boxes are exact; facing away keeps its meaning there,
    // since a mirroring matrix also turns which faces are culled.
    std::optional<PartsInView> local;
    if (!mesh.parts.empty()) {
        const Mat4 toLocal = glm::inverse(matrix);
        // The two `Contains` results let the tests of single parts be skipped when the whole box
        // is inside.
        local = PartsInView{view.frustum.InSpaceOf(matrix),
                            shadows ? shadows->InSpaceOf(matrix) : Frustum(),
                            Vec3(toLocal * Vec4(view.pose.position, 1.0f)),
                            glm::mat3(toLocal) * sunlight,
                            view.frustum.Contains(bounds),
                            shadows && shadows->Contains(bounds)};
    }
    // Squares of a mesh nearer than its far form's threshold, beyond which it lies in part, draw in that form.
    const Mesh* farParts =
        renderer.farByPart && local && &mesh == renderer.mesh.get() && !renderer.farMesh->parts.empty()
            ? renderer.farMesh.get()
            : nullptr;
    if (farParts) {
        const Vec3 farthest =
            glm::max(glm::abs(bounds.min - view.pose.position), glm::abs(bounds.max - view.pose.position));
        // Height is left out here. If even the farthest corner is nearer than `farFrom` across the
        // ground, the far form is not needed.
        if (glm::length(Vec2(farthest.x, farthest.z)) < renderer.farFrom) farParts = nullptr;
    }
    const auto isFar = [&](const MeshPart& part) { return part.cell.DistanceTo(local->eye) >= renderer.farFrom; };
    // Runs once for each form: `far` false keeps the near squares of the mesh, true the far
    // squares of `farParts`. Both passes use the same threshold, so a square with the same cell in
    // both meshes is drawn in just one form.
    const auto showsSurface = [&](Item& shown, bool culled, bool far) {
        return !local || TakeParts(shown, surfaceRanges, [&](const MeshPart& part) {
            return !(culled && part.FacesAwayFrom(local->eye)) && (!farParts || isFar(part) == far) &&
                   (local->allSeen || local->seen.Touches(part.bounds));
        });
    };
    std::uint32_t casting = 0;
    const Material* casterMaterial = nullptr;
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        const Material& material = renderer.MaterialOf(static_cast<int>(slot));
        const Item item{&mesh, slot, 1, &material, matrix, bounds, distance, receives};
        const bool culled = !material.twoSided;
        // Works on a copy, because `TakeParts` writes the visible ranges into it and the shadow
        // below needs the item untouched.
        if (Item shown = item; seen && mesh.SlotSize(slot) != 0 && showsSurface(shown, culled, false)) {
            AddSurface(shown);
        }
        if (Item shown{farParts, slot, 1, &material, matrix, bounds, distance, receives};
            seen && farParts && farParts->SlotSize(slot) != 0 && showsSurface(shown, culled, true)) {
            AddSurface(shown);
        }
        if (!casts || !CastsShadow(material)) continue;
        // The mask in `casting` has 32 bits, so later slots cast in full detail even when a coarse
        // shadow is wanted.
        if (!renderer.coarseShadow || slot >= 32) {
            Item caster = item;
            if (!local || TakeParts(caster, casterRanges, [&](const MeshPart& part) {
                    return !(culled && part.FacesAwayFromLight(-local->sunlight)) &&
                           (local->allShadowed || local->shadows.Touches(part.bounds)) &&
                           (local->allSeen || local->seen.TouchesSwept(part.bounds, local->sunlight));
                })) {
                AddCaster(caster);
            }
            continue;
        }
        casting |= 1u << slot;
        // One that shows both faces must not lose its back ones.
        if (!casterMaterial || material.twoSided) casterMaterial = &material;
    }
    if (casting == 0) return;
    if (const Mesh* outline = renderer.ShadowCaster(casting, outlineCell)) {
        AddCaster({outline, 0, 1, casterMaterial, matrix, bounds, distance, receives});
        return;
    }
    // Without an outline the marked slots cast whole. A mask of 1011 in binary adds slots 0, 1 and
    // 3, and `AddCaster` can join the first two.
    for (std::size_t slot = 0; slot < mesh.slots.size() && slot < 32; ++slot) {
        if ((casting & (1u << slot)) == 0) continue;
        AddCaster({&mesh, slot, 1, &renderer.MaterialOf(static_cast<int>(slot)), matrix, bounds, distance, receives});
    }
}

// The mesh is taken to be in world space already, as the matrix is the identity. Only its slot 0
// is drawn, and it neither casts nor receives shadows.
void DrawQueue::Add(const Mesh& mesh, const Material& material) {
    const Bounds& bounds = mesh.LocalBounds();
    if (!view.frustum.Touches(bounds)) return;
    AddSurface({&mesh, 0, 1, &material, Mat4(1.0f), bounds, bounds.DistanceTo(view.pose.position), false});
}

void DrawQueue::Add(const Billboard& billboard) {
    const Vec3 reach(billboard.size * 0.5f);
    if (view.frustum.Touches({billboard.position - reach, billboard.position + reach})) billboards.push_back(billboard);
}

void DrawQueue::AddSurface(Item item) {
    // Large things such as the ground lie behind the small ones that are as near as they are.
    constexpr float kSizeWeight = 0.25f;
    const bool decal = item.material->decal;
    if (item.material->blend == Material::Blend::Opaque) {
        // Near things come first, so they hide what is behind them before it is shaded. A crate 2
        // m across at 10 m gets 10.5, while ground 400 m across underfoot gets 100. Decals follow
        // all other surfaces.
        item.order += glm::length(item.bounds.Size()) * kSizeWeight + (decal ? kDecalOrder : 0.0f);
        opaque.push_back(item);
    } else {
        // Blending needs the farthest first, hence the minus: 30 m gives -30 and comes before -10.
        // A decal at 10 m gets -100010, so it is drawn before the rest.
        item.order = -glm::distance(item.bounds.Center(), view.pose.position) - (decal ? kDecalOrder : 0.0f);
        transparent.push_back(item);
    }
}

// Appends the ranges of the parts that pass to the shared vector and notes their place in the
// item; false means nothing is left to draw. It handles the item's first slot only.
template <class Passes>
bool DrawQueue::TakeParts(Item& item, std::vector<IndexRange>& into, Passes passes) {
    const Mesh& mesh = *item.mesh;
    const std::size_t start = mesh.SlotStart(item.firstSlot);
    const std::size_t first = into.size();
    std::size_t kept = 0;
    std::size_t all = 0;
    for (const MeshPart& part : mesh.parts) {
        if (part.slot < item.firstSlot) continue;
        // Relies on the parts being sorted by slot.
        if (part.slot > item.firstSlot) break;
        all += part.indexCount;
        if (!passes(part)) continue;
        kept += part.indexCount;
        const std::size_t begin = start + part.firstIndex;
        // Parts that follow on directly are joined to save draw ranges: {0, 300} and a part of 60
        // from 300 become {0, 360}. The test against `first` keeps an earlier item's last range
        // from being extended.
        if (into.size() > first && into.back().first + into.back().count == begin) {
            into.back().count += part.indexCount;
        } else {
            into.push_back({begin, part.indexCount});
        }
    }
    if (kept == all) {
        // All of it, or a slot without parts: drawn whole.
        into.resize(first);
        return true;
    }
    if (kept == 0) {
        into.resize(first);
        return false;
    }
    // The vector and a position are kept, not the address of a range, since later items may make
    // the vector grow and move.
    item.ranges = &into;
    item.firstRange = static_cast<std::uint32_t>(first);
    item.rangeCount = static_cast<std::uint32_t>(into.size() - first);
    return true;
}

void DrawQueue::AddCaster(const Item& item) {
    // Materials make no difference to a shadow, so neighbouring slots go in one call.
    Item* last = casters.empty() ? nullptr : &casters.back();
    // Ranges cover just part of a slot, so such items stay apart. The joined item is culled by its
    // first material, so `twoSided` must agree.
    if (last && last->rangeCount == 0 && item.rangeCount == 0 && last->mesh == item.mesh &&
        last->firstSlot + last->slotCount == item.firstSlot && last->matrix == item.matrix &&
        last->material->twoSided == item.material->twoSided) {
        ++last->slotCount;
    } else {
        casters.push_back(item);
    }
}

void DrawQueue::Sort() {
    const auto byOrder = [](const Item& a, const Item& b) {
        // Slots of one mesh often tie, and `std::sort` does not keep ties in place, so the slot
        // number settles them.
        return a.order != b.order ? a.order < b.order : a.firstSlot < b.firstSlot;
    };
    std::sort(opaque.begin(), opaque.end(), byOrder);
    std::sort(transparent.begin(), transparent.end(), byOrder);

    const Vec3 forward = view.Forward();
    // Billboards go from far to near, measured along the view direction and not as distance from
    // the eye.
    std::sort(billboards.begin(), billboards.end(), [&forward](const Billboard& a, const Billboard& b) {
        return glm::dot(a.position, forward) > glm::dot(b.position, forward);
    });
}

}  // namespace kv
