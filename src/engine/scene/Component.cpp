/*
 * Turns the enabled flag, the object's activity and destruction into enable and disable steps.
 * Such changes meet in one sync, which compares the state last announced with the present one.
 * Routines and the final release go through the scene's machinery.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Ref<Object> Component::SceneObject() const {
    return object_;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncLiveState();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && IsActive();
}

bool Component::IsActive() const {
    return object_->IsActive() && !dying_;
}

void Component::SetActive(bool active) {
    object_->SetActive(active);
}

Vec3 Component::Position() const {
    return object_->Position();
}

void Component::SetPosition(Vec3 position) {
    object_->SetPosition(position);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsActive()) return Routines::Start(this, std::move(routine));
    Log::Warning("A routine was not started, because \"{}\" is hidden", object_->Name());
    return {};
}

void Component::StopAllRoutines() {
    // A routine runs only while its owner is on shift, so this ends the earlier ones without
    // touching their list.
    ++GetLife()->shift;
}

void Component::Destroy() {
    if (std::exchange(dying_, true)) return;
    // With `dying_` set, `IsActive` is false, so a live component gets `OnDisable` here, before
    // `OnDestroy`.
    SyncLiveState();
    if (created_) Guarded([this] { OnDestroy(); });
    GetLife()->alive = false;

    auto& siblings = object_->components_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The scene takes ownership, since the call may come from one of this component's own methods.
    Scene::Current().destroyed_.push_back(std::move(*self));
    siblings.erase(self);
}

void Component::SyncLiveState() {
    const bool live = created_ && IsActiveAndEnabled();
    // The new state is stored before the step runs, so a step that calls `SetEnabled` compares
    // with it.
    if (live == std::exchange(live_, live)) return;
    if (live && !started_) Scene::Current().toStart_.push_back(this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
