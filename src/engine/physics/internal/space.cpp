/*
 * Files shapes so that overlaps are found quickly, and advances the bodies one step at a time.
 * Changes are only queued until `Sync` refiles the shapes and then brings the bodies up to date.
 * Triggers go in one tree and bodiless scenery in another, while a body's solid parts are reached
 * through its own list. A step syncs first, accelerates the awake bodies, finds and solves
 * contacts, moves the bodies, then looks for triggers, and delivers the reports last.
 */
#include "engine/physics/internal/space.h"

#include "engine/base/app_local.h"
#include "engine/scene/object.h"

namespace kv::physics {
namespace {

constexpr int kLeavesBeforeBalance = 32;
constexpr int kBottomUpLeaves = 8;
constexpr float kContactReach = 0.02f;  ///< m.

}  // namespace

Space& Space::Get() {
    static AppLocal<Space> space;
    return *space;
}

void Space::Queue(Shape& shape) {
    // The flag mirrors membership of the queue, so a shape changed several times before a sync is
    // refreshed once.
    if (!std::exchange(shape.queued, true)) queue.push_back(&shape);
    changed = true;
}

void Space::Remove(Shape& shape) {
    if (std::exchange(shape.queued, false)) std::erase(queue, &shape);
    Unfile(shape);
}

void Space::Add(Body& body) {
    body.serial = nextSerial++;
    bodies.push_back(&body);
    for (Collider* collider : body.owner.Owner().FindAllInChildren<Collider>()) {
        if (collider->IsRunning()) Queue(Shape::Of(*collider));
    }
    changed = true;
}

void Space::Remove(Body& body) {
    std::erase(bodies, &body);
    // `Unfile` takes the shape off `body.shapes`, which is what ends this loop. Queued as well, a
    // shape is filed anew by the next `Sync`, as scenery if it is solid and has no running body by
    // then.
    while (!body.shapes.empty()) {
        Queue(*body.shapes.back());
        Unfile(*body.shapes.back());
    }
}

void Space::Sync() {
    if (!std::exchange(changed, false)) return;
    for (Shape* shape : queue) Refresh(*shape);
    queue.clear();
    // Comes after the queue, since `Refresh` marks a body as reshaped when it gains or updates a
    // part.
    for (Body* body : bodies) {
        body->FollowObject();
        if (body->reshaped) body->Reweigh();
    }
    if (filedSinceBalance > kLeavesBeforeBalance) {
        scenery.optimizeTopDown(kBottomUpLeaves);
        volumes.optimizeTopDown(kBottomUpLeaves);
        filedSinceBalance = 0;
    }
}

void Space::MakeCurrent(Shape& shape) {
    // A collider that is switched off is only rebuilt and placed below, never filed, so walks of
    // the trees don't come upon it through this.
    if (shape.collider.IsRunning()) return Sync();
    const Object& object = shape.collider.Owner();
    const bool convex = shape.collider.IsTrigger() || shape.collider.Body() != nullptr;
    if (!shape.Fits(object.WorldScale(), convex)) shape.Rebuild(object.WorldScale(), convex);
    shape.Place(object.WorldPose());
}

void Space::MakeCurrent(Body& body) {
    Sync();
    body.FollowObject();
    if (body.reshaped) body.Reweigh();
}

void Space::Refresh(Shape& shape) {
    shape.queued = false;
    const Object& object = shape.collider.Owner();
    const bool trigger = shape.collider.IsTrigger();
    RigidBody* rigid = shape.collider.Body();
    Body* body = rigid && rigid->IsRunning() ? &Body::Of(*rigid) : nullptr;

    const bool fits = shape.Fits(object.WorldScale(), trigger || body);
    // A shape that merely moved keeps its leaf and its body. One that changes body has to leave
    // the old one's list here, as the code below adds it to a list only when it has none.
    if (!fits || shape.body != body) Unfile(shape);
    if (!fits) shape.Rebuild(object.WorldScale(), trigger || body);
    shape.Place(object.WorldPose());
    triggersChanged |= trigger;

    if (body) {
        if (std::exchange(shape.body, body) == nullptr) body->shapes.push_back(&shape);
        shape.local = PoseUnder(object, rigid->Owner());
        body->reshaped = true;
    }
    // A mesh that joins the scenery, or one of the grid's that moved.
    if (!trigger && !body && (shape.sceneryMesh >= 0 || (shape.upright && shape.geometry->grid))) ForgetSceneryGrid();
    // Solid parts of a body stay out of both trees, while a trigger is filed even when it belongs
    // to a body.
    if (shape.leaf == nullptr && (trigger || !body)) {
        shape.tree = trigger ? &volumes : &scenery;
        shape.leaf = shape.tree->insert(shape.bounds, &shape);
        ++filedSinceBalance;
    }
}

void Space::Unfile(Shape& shape) {
    contacts.Forget(shape);
    if (shape.sceneryMesh >= 0) ForgetSceneryGrid();
    if (shape.leaf) {
        triggersChanged |= shape.tree == &volumes;
        shape.tree->remove(std::exchange(shape.leaf, nullptr));
    }
    if (Body* body = std::exchange(shape.body, nullptr)) {
        std::erase(body->shapes, &shape);
        body->reshaped = changed = true;
    }
}

// Every mesh gets -1 back before the list is emptied, as `sceneryMesh` is an index into it.
void Space::ForgetSceneryGrid() {
    if (!std::exchange(sceneryGridFiled, false)) return;
    for (Shape* shape : sceneryMeshes) shape->sceneryMesh = -1;
    sceneryMeshes.clear();
    sceneryGrid.reset();
}

const SceneryGrid* Space::Scenery() {
    // Raised even if no mesh turns up, so that a null result is remembered too and the tree isn't
    // walked again until the scenery changes.
    if (!std::exchange(sceneryGridFiled, true)) {
        const auto gather = [this](const btDbvtNode& node, auto& self) -> void {
            if (!node.isleaf()) {
                self(*node.childs[0], self);
                return self(*node.childs[1], self);
            }
            Shape& shape = *static_cast<Shape*>(node.data);
            if (!shape.upright || !shape.geometry || !shape.geometry->grid) return;
            shape.sceneryMesh = static_cast<int>(sceneryMeshes.size());
            sceneryMeshes.push_back(&shape);
        };
        if (scenery.m_root) gather(*scenery.m_root, gather);
        std::vector<const TriangleGrid*> meshes;
        for (Shape* shape : sceneryMeshes) {
            meshes.push_back(shape->geometry->grid.get());
            // Rays meet the mesh in the scenery's grid alone, until the scenery changes.
            shape->geometry->grid->LetCellsGo();
        }
        if (!meshes.empty()) sceneryGrid = std::make_unique<SceneryGrid>(meshes);
    }
    return sceneryGrid.get();
}

void Space::Step() {
    Sync();
    stepping.clear();
    for (Body* body : bodies) {
        if (body->asleep) continue;
        if (body->reshaped) body->Reweigh();
        body->Accelerate();
        stepping.push_back(body);
    }

    // The list grows as sleeping bodies are knocked awake.
    for (std::size_t i = 0; i < stepping.size(); ++i) FindContacts(*stepping[i]);
    contacts.Solve(reports);
    for (Body* body : stepping) body->Move();

    // A trigger that appeared, changed or went can affect bodies at rest, so all are checked then;
    // otherwise only those that took part in this step.
    for (const Body* body : triggersChanged ? bodies : stepping) FindTriggers(*body);
    triggers.Finish(reports, /*sleepersChecked=*/std::exchange(triggersChanged, false));
    reports.Deliver();
}

void Space::FindContacts(Body& body) {
    for (Shape* shape : body.shapes) {
        if (shape->collider.IsTrigger()) continue;
        btDbvtVolume box = shape->bounds;
        box.Expand({kContactReach, kContactReach, kContactReach});

        if (!body.kinematic) {
            VisitScenery(box, [&](Shape& other) {
                if (Interact(*shape, other)) contacts.Test(*shape, other);
            });
        }
        VisitBodyParts(box, [&](Shape& other) {
            Body& neighbour = *other.body;
            if (!Interact(*shape, other) || (body.kinematic && neighbour.kinematic)) return;
            // The shape of the body added first is passed first, whichever body is being visited:
            // with serials 3 and 7, it is 3's in both cases.
            const bool touches =
                body.serial < neighbour.serial ? contacts.Test(*shape, other) : contacts.Test(other, *shape);
            // Only a body with no rest time behind it wakes its neighbour. The neighbour missed
            // the acceleration at the start of the step, so it gets it here, and joining the list
            // lets it wake others in turn.
            if (!touches || !neighbour.asleep || body.restTime > 0.0f) return;
            neighbour.WakeUp();
            neighbour.Accelerate();
            stepping.push_back(&neighbour);
        });
    }
}

void Space::FindTriggers(const Body& body) {
    for (Shape* shape : body.shapes) {
        if (shape->collider.IsTrigger()) continue;
        VisitTriggers(shape->bounds, [&](Shape& trigger) {
            if (Interact(*shape, trigger) && trigger.Overlaps(*shape)) triggers.Note(trigger.collider, shape->collider);
        });
    }
}

bool Space::Interact(const Shape& first, const Shape& second) const {
    // Two shapes without a body compare equal here too, so scenery never meets scenery. Only the
    // first shape's row of the matrix is read.
    return first.body != second.body && HasLayer(layerMatrix[first.Layer() & 31], second.Layer());
}

}  // namespace kv::physics
