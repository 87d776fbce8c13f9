/*
 * Keeps the tree of scene objects: each parent owns its children, and a root that callers never
 * get from `Parent` stands above them. Poses are stored relative to the parent and worked out by
 * walking up at each call, so moving a parent needs no update below. Activity is cached in each
 * object instead, so a change of parent or of the object's own flag has to pass through
 * `RefreshActive`. Destroyed objects leave the tree at once and are handed to the scene.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Scene.h"

namespace engine {

Ref<Object> Object::Create(std::string name, const Target& parent) {
    Object& above = parent ? *parent : Scene::Current().Root();
    Object& object = *above.children_.emplace_back(new Object);
    object.name_ = std::move(name);
    object.parent_ = &above;
    object.active_ = above.active_;
    return &object;
}

void Object::Destroy() {
    if (std::exchange(dying_, true)) return;
    // Components go first, as their last steps may still rescue children, for instance into a pool.
    std::vector<Ref<Component>> components;
    // Handles are collected first, because each `Component::Destroy` erases from `components_` and
    // its last step may destroy others.
    for (const auto& component : components_) components.push_back(component.get());
    for (const Ref<Component>& component : components) {
        if (component) component->Destroy();
    }
    DestroyChildren();
    // Whatever those steps added goes with it.
    Visit([](Object& object) {
        object.GetLife()->alive = false;
        for (const auto& component : object.components_) component->GetLife()->alive = false;
    });
    Scene::Current().destroyed_.push_back(Detach());
}

void Object::DestroyChildren() {
    // Works on a copy, as each `Destroy` takes a child out of `children_`. The parent check spares
    // a child that an earlier one's last steps moved elsewhere.
    for (const Ref<Object>& child : Children()) {
        if (child && child->parent_ == this) child->Destroy();
    }
}

void Object::EndWork() {
    Visit([](Object& object) {
        ++object.GetLife()->lease;
        for (const auto& component : object.components_) ++component->GetLife()->lease;
    });
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Set before the scene hears of the component, whose shorthands read through `object_`
    // unchecked.
    component->object_ = this;
    Scene::Current().Adopt(*components_.emplace_back(std::move(component)));
}

std::unique_ptr<Object> Object::Detach() {
    // Needs a parent. The index is looked up before the move empties the slot it is found by, and
    // the result is then the object's only owner.
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Object::Visit(const std::function<void(Object&)>& visit) {
    visit(*this);
    // Parents come before children, which `RefreshActive` relies on. `visit` must not add or
    // remove children, as this loop is walking them.
    for (const auto& child : children_) child->Visit(visit);
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void Object::RefreshActive() {
    if (!parent_ || active_ == (activeSelf_ && parent_->active_)) return;
    // The whole subtree changes before any component hears of it, so that each sees a consistent scene.
    std::vector<Ref<Component>> affected;
    Visit([&](Object& object) {
        const bool active = object.activeSelf_ && object.parent_->active_;
        // Leaves only this object's components out; `Visit` still goes on to its children.
        if (active == std::exchange(object.active_, active)) return;
        for (const auto& component : object.components_) {
            if (!active) component->StopAllRoutines();
            affected.push_back(component.get());
        }
    });
    for (const Ref<Component>& component : affected) {
        // An earlier component's step may have destroyed this one or switched the object back; the
        // sync goes by the state it finds now.
        if (component) component->SyncLiveState();
    }
}

Ref<Object> Object::Parent() const {
    return parent_ == &Scene::Current().Root() ? nullptr : parent_;
}

void Object::SetParent(const Target& parent, bool keepWorldPose) {
    if (!parent_) return;
    Object* const newParent = parent ? parent.Get() : &Scene::Current().Root();
    for (const Object* above = newParent; above; above = above->parent_) {
        // The walk starts at the new parent itself, so an object cannot be put under itself
        // either.
        if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot become its own descendant", name_));
    }
    const auto worldScale = [](const Object* object) {
        Vec3 scale(1);
        for (; object; object = object->parent_) scale *= object->scale_;
        return scale;
    };
    // The world pose is read before `Detach` clears `parent_`, on which it depends.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = worldScale(this);

    std::unique_ptr<Object> self = Detach();
    parent_ = newParent;
    parent_->children_.push_back(std::move(self));
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = worldScale(parent_);
        // Per axis, leaving rotation aside: a world scale of 2 under parents that multiply to 4
        // becomes 0.5. If they are zero on some axis, the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) scale_ = scale / inherited;
    }
    RefreshActive();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Ref<Object> Object::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        // Depth first: a match deep under the first child wins over the second child itself.
        if (Ref<Object> deeper = child->FindChild(name)) return deeper;
    }
    return {};
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    Object* const parent = parent_;
    if (!parent) return;
    std::unique_ptr<Object> self = Detach();
    parent_ = parent;
    // The count no longer includes this object: with three siblings, index 5 is clamped to 2, the
    // end.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::ResetLocalPose() {
    position_ = Vec3(0);
    rotation_ = kNoRotation;
    scale_ = Vec3(1);
}

Vec3 Object::Position() const {
    Vec3 point = position_ + Vec3(AnchorOffset(), 0);
    for (const Object* above = parent_; above; above = above->parent_) {
        // Scale, then rotation, then offset: x = 1 under an unrotated parent at 5 with scale 2
        // lands at 7.
        point = above->rotation_ * (above->scale_ * point) + above->position_ + Vec3(above->AnchorOffset(), 0);
    }
    return point;
}

void Object::SetPosition(Vec3 position) {
    const Mat4 parent = parent_ ? parent_->WorldMatrix() : Mat4(1);
    // Under a parent that is scaled to nothing every place is the same place.
    if (glm::determinant(parent) == 0) return;
    const Vec3 local = glm::inverse(glm::mat3(parent)) * (position - Vec3(parent[3]));
    // `Position` adds the anchor offset, so it is taken off here.
    position_ = local - Vec3(AnchorOffset(), 0);
}

Quat Object::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

void Object::SetRotation(Quat rotation) {
    // Normalised so that rounding does not build up over repeated calls.
    rotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Mat4 Object::LocalMatrix() const {
    return Compose(position_ + Vec3(AnchorOffset(), 0), rotation_, scale_);
}

Mat4 Object::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 Object::Size() const {
    if (!rect) return Vec2(0);
    const Vec2 span = rect->anchorMax - rect->anchorMin;
    // Anchors 0 to 1 in a parent 800 wide with a `sizeDelta` of -20 give 780. Where the anchors
    // coincide, the parent is not asked.
    return span == Vec2(0) || !parent_ ? rect->sizeDelta : rect->sizeDelta + span * parent_->Size();
}

Rect Object::LocalRect() const {
    if (!rect) return {};
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with pivot 0.25 spans -25 to 75.
    return {-rect->pivot * size, (1.0f - rect->pivot) * size};
}

Vec2 Object::AnchorOffset() const {
    if (!rect || !parent_ || !parent_->rect) return Vec2(0);
    const Vec2 anchor = glm::mix(rect->anchorMin, rect->anchorMax, rect->pivot);
    // From the parent's pivot to the anchor point: anchor 0.5, parent pivot 0 and width 800 give
    // 400. Equal points skip the walk up through `Size`.
    return anchor == parent_->rect->pivot ? Vec2(0) : (anchor - parent_->rect->pivot) * parent_->Size();
}

}  // namespace engine
