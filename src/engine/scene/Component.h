#pragma once

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;
class Drawable;

/// A piece of behaviour or looks on a scene object. Made by `Object::Add`; override the steps that you need.
class Component : public Entity {
public:
    Ref<Object> SceneObject() const;

    /// A disabled component gets no updates and is not drawn or hit; its routines go on.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Shorthands for the scene object's operations.
    bool IsActive() const;
    void SetActive(bool active);
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    /// Runs the routine up to its first wait. It stops when the object is hidden, and does not start on a hidden one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes this component alone. Handles read as empty at once; the memory stays until the frame ends.
    void Destroy();

    /// Itself, where a camera draws it. Asked of every component in sight each frame, where a cast would cost more.
    virtual const Drawable* AsDrawable() const { return nullptr; }

protected:
    /// Once, hidden or not. Inside `Instantiate` (and so for the whole scene) it waits until the building is done.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update after the first activation.
    virtual void Start() {}
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The window was minimised or restored.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// The game is closing; everything still exists.
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class Scene;

    /// Sends whichever of the enable and disable steps is due.
    void SyncLiveState();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
    // The default steps clear these, so a component that overrides neither costs nothing a frame.
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace engine
