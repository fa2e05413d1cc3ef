/*
 * Queues a mirrored copy of each opaque mesh under the subject, with one reused renderer taking
 * the place of each in turn.
 */
#include "content/showroom/floor_reflection.h"

#include "engine/render/draw_queue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace kv {

void FloorReflection::OnCreate() {
    twin = Owner().AddChild("Twin").Add<MeshRenderer>();
    twin->SetEnabled(false);
    twin->castsShadows = twin->receivesShadows = false;
}

void FloorReflection::Submit(DrawQueue& queue) const {
    const Vec3 mirror(1.0f, -1.0f, 1.0f);
    for (const Drawable* drawable : Drawable::All()) {
        const auto* source = dynamic_cast<const MeshRenderer*>(drawable);
        if (!source || !source->mesh || !source->Owner().IsUnder(*subject)) continue;
        // Only the first material decides; a mesh that blends, such as the studio's floor, is left
        // out.
        if (source->MaterialOf(0).blend != Material::Blend::Opaque) continue;

        // Mirroring in y turns a rotation (w, x, y, z) into (w, -x, y, -z), and the negative y
        // scale below flips the mesh itself.
        const auto& [position, turn] = source->Owner().WorldPose();
        twin->Owner().SetPose({position * mirror, Quat(turn.w, -turn.x, turn.y, -turn.z)});
        twin->Owner().SetLocalScale(source->Owner().WorldScale() * mirror);
        twin->mesh = source->mesh;
        twin->materials = source->materials;
        queue.Add(*twin);
    }
}

}  // namespace kv
