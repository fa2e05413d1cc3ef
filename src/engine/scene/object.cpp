/*
 * Keeps the scene tree consistent while objects are linked, moved, switched and freed. World poses
 * are worked out on demand: UpdateWorld brings the ancestors up to date first, so a fresh object
 * has fresh ancestors, and MarkMoved relies on that to stop early at a stale one. A move is passed
 * on just to children listed as fresh or as watching moves. A change of activity settles the flags
 * of the subtree before World runs handlers, and freeing is left to World, which unlinks a tree
 * before deleting it.
 */
#include "engine/scene/object.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/containers.h"
#include "engine/scene/world.h"

namespace kv {
namespace {

/// Divides axis by axis; an axis scaled to nothing gives 0.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    const auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

}  // namespace

Object& Object::Create(std::string name) {
    return *World::Get().roots.emplace_back(new Object(std::move(name)));
}

Object& Object::Instantiate(std::string name, Object* parent, const Builder& build) {
    Object& object = parent ? parent->AddChild(std::move(name)) : Create(std::move(name));
    // Components added by `build` queue up in World until the outermost build ends, so inside a
    // scene's builder they wake after this call has returned.
    World::Get().Build([&] { build(object); });
    return object;
}

// Leaves the parent's `children` alone, since the loop below walks that list while its entries
// die; World::DestroyTrees unlinks the topmost object beforehand. The parent's two cached lists
// hold plain pointers, so one drops this object here and the other is rebuilt before its next use.
Object::~Object() {
    if (parent) {
        if (listedFresh) std::erase(parent->freshChildren, this);
        parent->watchedKnown = false;
    }
    for (Object* child : children) delete child;
    while (!components.empty()) components.pop_back();
}

Object& Object::AddChild(std::string childName, Vec3 position, Quat rotation) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // `activeSelf` stays true, so a child made under an inactive parent becomes active along with
    // that parent.
    child.active = active;
    child.local = {position, rotation};
    return child;
}

void Object::Destroy() {
    World::Get().DestroyLater(*this);
}

void Object::DestroyChildren() {
    for (Object* child : children) child->Destroy();
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivity();
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    if (newParent && newParent->IsUnder(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot be put under itself", name));
    }

    // Copied while the old parent still counts. The call also leaves this object fresh, so the
    // MarkMoved that follows the relinking does reach its fresh descendants.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();
    const int watchers = movesWatchedBelow;
    // The whole count moves between the two chains: with 2 watchers in this subtree, each old
    // ancestor drops by 2 and each new one later gains 2.
    CountMoveWatchers(-watchers);
    std::erase(Siblings(), this);
    if (parent) {
        if (std::exchange(listedFresh, false)) std::erase(parent->freshChildren, this);
        parent->watchedKnown = false;
    }
    parent = newParent;
    Siblings().push_back(this);
    if (parent) parent->watchedKnown = false;
    CountMoveWatchers(watchers);

    if (keepWorldPose) {
        // Written without MarkMoved, as SetPose sends it for both. A world scale of 6 under a
        // parent scaled by 3 becomes a local 2.
        localScale = parent ? Unscale(scale, parent->WorldScale()) : scale;
        SetPose(pose);
    } else {
        MarkMoved();
    }
    RefreshActivity();
}

Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : children) {
        if (child->name == childName) return child;
        if (Object* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int Object::SiblingIndex() const {
    return IndexIf(Siblings(), [this](const Object* sibling) { return sibling == this; });
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The object is already out, so the clamp counts only the others: among 4 siblings an index of
    // 9 becomes 3, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
    if (parent) parent->watchedKnown = false;
}

void Object::SetLocalPose(const Pose& pose) {
    local = pose;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

Vec3 Object::WorldScale() const {
    if (worldStale) UpdateWorld();
    return worldScale;
}

Mat4 Object::WorldMatrix() const {
    // Rotation() has to come first, because it refreshes `worldScale`, which is then read
    // directly.
    Mat4 matrix = glm::mat4_cast(Rotation());
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= worldScale[axis];
    matrix[3] = Vec4(world.position, 1.0f);
    return matrix;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(const Pose& pose) {
    if (parent == nullptr) return SetLocalPose(pose);
    // One SetLocalPose for both parts, so watchers hear of a single move. Under an unrotated
    // parent at x = 10 with scale 2, world x = 16 becomes local (16 - 10) / 2 = 3. The conjugate
    // undoes the parent's rotation only if that has unit length.
    SetLocalPose({parent->PointToLocal(pose.position), glm::conjugate(parent->Rotation()) * pose.rotation});
}

Vec3 Object::PointToWorld(Vec3 point) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (point * worldScale);
}

Vec3 Object::PointToLocal(Vec3 point) const {
    return Unscale(DirectionToLocal(point - Position()), WorldScale());
}

void Object::ThrowMissing(const char* where) const {
    throw std::logic_error(fmt::format("\"{}\" lacks the component asked for in {}", name, where));
}

void Object::Adopt(std::unique_ptr<Component> component, int stepOrder, std::uint8_t hooks) {
    component->owner = this;
    component->stepOrder = stepOrder;
    component->hooks = hooks;
    // Counts the object once, however many of its components watch moves; MarkMoved allows for
    // that same 1 when it asks whether anything below is watching.
    if ((hooks & Component::kMovedHook) && !std::exchange(watchesMoves, true)) CountMoveWatchers(1);
    // Owned and fully set up before Wake, which outside a build may run OnCreate at once.
    World::Get().Wake(*components.emplace_back(std::move(component)));
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : World::Get().roots;
}

void Object::RefreshActivity() {
    // The flags all change before any handler runs, so that handlers see a consistent tree.
    ScratchVector<Component*> affected;
    SpreadActivity(affected);
    if (active) return World::Get().Wake(affected);

    for (Component* component : affected) component->StopRoutines();
    for (Component* component : affected) {
        // An earlier OnDisable may have switched the owner on again, so its flag is tested afresh.
        if (!component->owner->active) World::Get().Disable(*component);
    }
}

void Object::SpreadActivity(ScratchVector<Component*>& affected) {
    const bool wanted = activeSelf && (parent == nullptr || parent->active);
    // Descendants depend on this flag and their own switches, so an unchanged flag ends the
    // descent: a child switched off itself keeps its subtree off when the parent comes on.
    if (active == wanted) return;
    active = wanted;
    for (const auto& component : components) affected.push_back(component.get());
    for (Object* child : children) child->SpreadActivity(affected);
}

void Object::MarkMoved() {
    // A stale object's descendants are stale too, so only those that watch moves still need to hear of it.
    if (worldStale && movesWatchedBelow == 0) return;
    if (!std::exchange(worldStale, true)) {
        // Of the children that nothing watches, only those with a world pose worked out have anything to forget.
        // The watchers never look at poses, so these may go before the others.
        for (Object* child : freshChildren) {
            // The list is emptied below, so the flag falls for watched children too; those are
            // marked through WatchedChildren instead.
            child->listedFresh = false;
            if (child->movesWatchedBelow == 0) child->MarkMoved();
        }
        freshChildren.clear();
    }
    if (movesWatchedBelow > (watchesMoves ? 1 : 0)) {
        const std::vector<Object*>& watched = WatchedChildren();
        // Indexed, because an OnMoved handler may move this object again and have the same vector
        // rebuilt.
        for (std::size_t i = 0; i < watched.size(); ++i) watched[i]->MarkMoved();
    }
    if (!watchesMoves) return;
    for (const auto& component : components) {
        if (component->running && (component->hooks & Component::kMovedHook)) component->OnMoved();
    }
}

void Object::CountMoveWatchers(int change) {
    for (Object* object = this; object; object = object->parent) {
        const bool watched = object->movesWatchedBelow > 0;
        object->movesWatchedBelow += change;
        // The parent's list changes only when a count crosses zero: 0 to 1 outdates it, 1 to 2
        // does not.
        if (object->parent && watched != (object->movesWatchedBelow > 0)) object->parent->watchedKnown = false;
    }
}

const std::vector<Object*>& Object::WatchedChildren() {
    if (!std::exchange(watchedKnown, true)) {
        watchedChildren.clear();
        for (Object* child : children) {
            if (child->movesWatchedBelow > 0) watchedChildren.push_back(child);
        }
    }
    return watchedChildren;
}

void Object::UpdateWorld() const {
    if (parent) {
        world = {parent->PointToWorld(local.position), parent->Rotation() * local.rotation};
        worldScale = parent->WorldScale() * localScale;
        // An object that moves by itself stays in the parent's list, so the flag keeps the next
        // update from listing it twice.
        if (!std::exchange(listedFresh, true)) parent->freshChildren.push_back(const_cast<Object*>(this));
    } else {
        world = local;
        worldScale = localScale;
    }
    worldStale = false;
}

}  // namespace kv
