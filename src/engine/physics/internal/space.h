#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/contacts.h"
#include "engine/physics/internal/reports.h"
#include "engine/physics/internal/triangle_grid.h"
#include "engine/physics/internal/triggers.h"

namespace kv::physics {

/// Every collider and body that is switched on. Scenery costs nothing until something comes near it, and nothing
/// depends on addresses, so that a run repeats exactly.
class Space {
public:
    Space() { layerMatrix.fill(kAllLayers); }

    static Space& Get();

    /// The shape is new, or has been moved or changed. That is taken in by the next `Sync`.
    void Queue(Shape& shape);
    void Remove(Shape& shape);
    void Add(Body& body);
    void Remove(Body& body);
    void NoteChange() { changed = true; }

    void Sync();
    /// Like `Sync`, and also for one that is switched off.
    void MakeCurrent(Shape& shape);
    void MakeCurrent(Body& body);

    void Step();

    const std::vector<Body*>& Bodies() const { return bodies; }

    /// The triangles of the upright scenery meshes, filed again first if the scenery changed; nothing when there are
    /// none. Such a mesh's `sceneryMesh` is its place among `SceneryMeshes`.
    const SceneryGrid* Scenery();
    const std::vector<Shape*>& SceneryMeshes() const { return sceneryMeshes; }

    // These call `visit(Shape&)` for each shape whose bounds meet the box.

    template <class Visitor>
    void VisitScenery(const btDbvtVolume& box, Visitor&& visit) const {
        if (scenery.m_root) Visit(*scenery.m_root, box, visit);
    }

    template <class Visitor>
    void VisitTriggers(const btDbvtVolume& box, Visitor&& visit) const {
        if (volumes.m_root) Visit(*volumes.m_root, box, visit);
    }

    template <class Visitor>
    void VisitBodyParts(const btDbvtVolume& box, Visitor&& visit) const {
        for (const Body* body : bodies) {
            if (!Intersect(body->bounds, box)) continue;
            for (Shape* shape : body->shapes) {
                if (!shape->collider.IsTrigger() && Intersect(shape->bounds, box)) visit(*shape);
            }
        }
    }

    std::array<LayerMask, 32> layerMatrix;

private:
    template <class Visitor>
    static void Visit(const btDbvtNode& node, const btDbvtVolume& box, Visitor& visit) {
        if (!Intersect(node.volume, box)) return;
        if (node.isleaf()) return visit(*static_cast<Shape*>(node.data));
        Visit(*node.childs[0], box, visit);
        Visit(*node.childs[1], box, visit);
    }

    void Refresh(Shape& shape);
    void Unfile(Shape& shape);
    /// The scenery changed: the grid is filed again when it is next needed.
    void ForgetSceneryGrid();
    void FindContacts(Body& body);
    void FindTriggers(const Body& body);
    bool Interact(const Shape& first, const Shape& second) const;

    btDbvt scenery;
    btDbvt volumes;
    std::unique_ptr<SceneryGrid> sceneryGrid;
    std::vector<Shape*> sceneryMeshes;
    bool sceneryGridFiled = false;
    std::vector<Body*> bodies;
    std::vector<Body*> stepping;  ///< Those that were awake when this step began, or that it woke.
    std::vector<Shape*> queue;
    Contacts contacts;
    Triggers triggers;
    Reports reports;
    int nextSerial = 0;
    int filedSinceBalance = 0;
    bool changed = false;
    bool triggersChanged = false;  ///< Sleeping bodies have to be looked at too.
};

}  // namespace kv::physics
