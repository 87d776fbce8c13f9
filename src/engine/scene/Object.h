#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A scene object as an argument: the object itself, or any component on it.
class Target : public Ref<Object> {
public:
    Target() = default;
    Target(std::nullptr_t) {}
    Target(const Ref<Object>& object) : Ref(object) {}
    Target(Object* object);
    Target(const Component* component) : Ref(component ? component->SceneObject() : nullptr) {}
    template <std::derived_from<Component> T>
    Target(const Ref<T>& component) : Target(component.Get()) {}
};

/// Ties an interface object to its parent's rectangle. Anchors and pivot are fractions, (0, 0) at the bottom left.
struct RectTransform {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// Added to the span between the anchors; the size itself where they coincide.
    Vec2 sizeDelta{0};
    /// Left alone by its parent's layout.
    bool floating = false;
};

/// A named place in the scene that carries components and children.
/// With a `rect` it is part of the interface: its local position is then its anchored position, and its world
/// position is in canvas units from the centre of the screen, y up.
class Object final : public Entity {
public:
    /// A new active object at its parent's origin; without a parent, at the top of the scene.
    static Ref<Object> Create(std::string name, const Target& parent = {});
    /// Removes the object with its components and children. The memory stays until the frame ends.
    void Destroy();
    void DestroyChildren();
    /// Ends the tweens, delays and routines bound to this object, its components and its children, as a pool does
    /// when it takes the object back. Subscriptions stay.
    void EndWork();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> ref = component.get();
        Attach(std::move(component));
        return ref;
    }
    /// The first component of that class or interface, or empty.
    template <class T>
    Ref<T> Find() const {
        for (const auto& component : components_) {
            if (dynamic_cast<T*>(component.get())) return Ref<Component>(component.get()).As<T>();
        }
        return {};
    }
    template <class T>
    Ref<T> FindOrAdd() {
        Ref<T> found = Find<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    Ref<T> FindInParents() const {
        Ref<T> found = Find<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }
    /// Those on this object and below it, hidden ones too, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> all;
        Visit([&](Object& object) {
            for (const auto& component : object.components_) {
                if (Ref<T> match = Ref<Component>(component.get()).As<T>()) all.push_back(match);
            }
        });
        return all;
    }

    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Switched on, and so are all its parents.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    Ref<Object> Parent() const;
    /// Becomes the last child of `parent`, or moves to the top of the scene when that is empty.
    void SetParent(const Target& parent, bool keepWorldPose = true);
    std::vector<Ref<Object>> Children() const;
    int ChildCount() const { return int(children_.size()); }
    Ref<Object> Child(int index) const { return children_.at(index).get(); }
    /// The first object of that name below this one, or empty.
    Ref<Object> FindChild(std::string_view name) const;
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position) { position_ = position; }
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation) { rotation_ = rotation; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    void SetLocalEuler(Vec3 degrees) { rotation_ = Euler(degrees); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale) { scale_ = scale; }
    void SetLocalScale(float scale) { scale_ = Vec3(scale); }
    void ResetLocalPose();

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;

    Vec2 AnchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vec2 position) { position_ = Vec3(position, 0); }
    /// The size of its rectangle; zero without one.
    Vec2 Size() const;
    /// Its rectangle around its pivot.
    Rect LocalRect() const;

    /// For the engine's own passes, which must not change the hierarchy while they walk it.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components_; }

private:
    friend class Component;
    friend class Scene;

    Object() = default;
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void Visit(const std::function<void(Object&)>& visit);
    void RefreshActive();
    Vec2 AnchorOffset() const;

    // What the passes over the whole scene read of each object, every frame, comes first, in as few cache lines as
    // can be: those passes wait on memory more than they compute.
    bool activeSelf_ = true;
    bool active_ = true;
    bool dying_ = false;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    Object* parent_ = nullptr;

public:
    std::optional<RectTransform> rect;
    /// 0 to 31; ray casts choose among layers with a bit mask.
    int layer = 0;

private:
    std::string name_;
};

inline Target::Target(Object* object) : Ref(object) {}

}  // namespace engine
