#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/scratch_vector.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

/// Fills in an object: the engine's form of a template.
using Builder = std::function<void(Object&)>;

/// A node of the scene tree: a transform that carries components and child objects.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;  ///< 0..31. A new child starts on its parent's layer.

    /// A new root object of the current scene.
    static Object& Create(std::string name);
    /// A new object under `parent` (or a root), whose components wake only once `build` has set them all up.
    static Object& Instantiate(std::string name, Object* parent, const Builder& build);

    Object& AddChild(std::string childName, Vec3 position = {}, Quat rotation = {});

    /// Removes the object and all under it once the running handler has returned.
    void Destroy();
    void DestroyChildren();
    /// Lets this root object survive scene loads.
    void KeepAcrossScenes() { persistent = true; }

    // Activity

    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    /// This object and every one above it.
    bool IsActive() const { return active; }

    // The tree

    Object* Parent() const { return parent; }
    Object& Root();
    /// Null makes it a root.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    const std::vector<Object*>& Children() const { return children; }
    /// The first object of that name anywhere below this one, or null.
    Object* FindChild(std::string_view childName) const;
    /// Also true for the object itself.
    bool IsUnder(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Clamped, so a large index puts it last.
    void SetSiblingIndex(int index);

    /// Calls `visit(object)` for this object and all under it, parents first. It must not change the tree.
    template <class Visitor>
    void Walk(Visitor&& visit) {
        visit(*this);
        for (Object* child : children) child->Walk(visit);
    }

    // Components. The searches include what is inactive or disabled, and give null when nothing is found.

    /// Inside a scene's builder or `Instantiate` the component wakes when that has finished; elsewhere at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(std::unique_ptr<Component>(component), T::kStepOrder, Component::HooksOf<T>());
        return *component;
    }

    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// For a component that must be there: throws when it is not.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (found == nullptr) ThrowMissing(__PRETTY_FUNCTION__);
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    /// On this object or below it.
    template <class T>
    T* FindInChildren() const {
        if (T* found = Find<T>()) return found;
        for (const Object* child : children) {
            if (T* found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren() {
        std::vector<T*> all;
        Walk([&all](const Object& object) {
            for (const auto& component : object.components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    /// Calls `handler(component)` for every running component of this object. Handlers may add more.
    template <class Handler>
    void Notify(Handler&& handler) {
        for (std::size_t i = 0, count = components.size(); i < count; ++i) {
            if (components[i]->IsRunning()) handler(*components[i]);
        }
    }

    // The transform, relative to the parent

    const Vec3& LocalPosition() const { return local.position; }
    const Quat& LocalRotation() const { return local.rotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.rotation}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.position, rotation}); }
    void SetLocalPose(const Pose& pose);
    void SetLocalScale(Vec3 scale);

    // The transform in world space. Scales multiply axis by axis: there is no shear.

    const Pose& WorldPose() const {
        if (worldStale) UpdateWorld();
        return world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 WorldScale() const;
    Mat4 WorldMatrix() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(const Pose& pose);
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    Vec3 PointToWorld(Vec3 point) const;
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

private:
    friend class World;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    ~Object();

    [[noreturn]] void ThrowMissing(const char* where) const;
    void Adopt(std::unique_ptr<Component> component, int stepOrder, std::uint8_t hooks);
    std::vector<Object*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(ScratchVector<Component*>& affected);
    void MarkMoved();
    void UpdateWorld() const;
    const std::vector<Object*>& WatchedChildren();

    Object* parent = nullptr;
    std::vector<Object*> children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components;

    Pose local;
    Vec3 localScale{1.0f};
    mutable Pose world;
    mutable Vec3 worldScale{1.0f};
    mutable bool worldStale = true;

    bool activeSelf = true;
    bool active = true;
    bool persistent = false;
    bool watchesMoves = false;  ///< Some component overrides `OnMoved`.
    /// Objects in this subtree, itself included, that watch moves. It may count one that is gone, never too few.
    int movesWatchedBelow = 0;

    // So that a move need not look at every child: a moving car has many, and few of them matter.

    /// Every child whose world pose is worked out, and some that have moved since.
    std::vector<Object*> freshChildren;
    mutable bool listedFresh = false;  ///< In the parent's `freshChildren`.
    /// The children with a move watcher in their subtrees, in order, while `watchedKnown`.
    std::vector<Object*> watchedChildren;
    bool watchedKnown = false;

    void CountMoveWatchers(int change);
};

}  // namespace kv
