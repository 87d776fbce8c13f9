#pragma once
// Handles to what the scene owns.

#include "engine/base/Standard.h"

namespace engine {

/// What remains of an entity for as long as a handle to it exists.
struct Life {
    bool alive = true;
    /// Rises when the work bound to the entity is ended, as when it goes back to a pool.
    uint32_t lease = 0;
    /// Rises when the entity's routines are stopped, as when it is hidden.
    uint32_t shift = 0;
};

/// Anything that a `Ref` can point to: objects, components, and plain classes that own deferred work.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { life_->alive = false; }

    const std::shared_ptr<Life>& GetLife() const { return life_; }

private:
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A handle that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be an incomplete type, or an interface that the entity implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* entity) : target_(entity), life_(entity ? entity->GetLife() : nullptr) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : target_(other.Get()), life_(other.GetLife()) {}

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return target_;
    }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> other;
        if ((other.target_ = dynamic_cast<U*>(Get()))) other.life_ = life_;
        return other;
    }

    const std::shared_ptr<Life>& GetLife() const { return life_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    std::shared_ptr<Life> life_;
};

/// Whom a delay, tween, routine or subscription belongs to. Made from `this` or from any `Ref`.
class Owner {
public:
    Owner() = default;
    Owner(const Entity* entity) : Owner(entity->GetLife()) {}
    template <class T>
    Owner(const Ref<T>& ref) : Owner(ref.GetLife()) {}

    bool IsAlive() const { return life_ && life_->alive; }
    /// Alive, and its work has not been ended since this was made.
    bool IsCurrent() const { return IsAlive() && life_->lease == lease_; }
    /// Current, and its routines have not been stopped since this was made.
    bool IsOnShift() const { return IsCurrent() && life_->shift == shift_; }
    bool operator==(const Owner& other) const { return life_ == other.life_; }

private:
    explicit Owner(const std::shared_ptr<Life>& life)
        : life_(life), lease_(life ? life->lease : 0), shift_(life ? life->shift : 0) {}

    std::shared_ptr<Life> life_;
    uint32_t lease_ = 0;
    uint32_t shift_ = 0;
};

}  // namespace engine
