/*
 * Keeps the one running game's object tree and drives its components through creation, start,
 * update, notices and teardown. New components wait in toCreate_, are created as a batch once no
 * Build is running, and move from toStart_ to the two update lists when they start. The lists hold
 * Refs, so a component destroyed by another's step reads as empty and is skipped.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

Scene* current = nullptr;

}  // namespace

Scene::Scene() : root_(new Object) {
    if (current) throw std::logic_error("a scene exists already");
    current = this;
    host_ = Object::Create("Host")->Add<Component>();
}

Scene::~Scene() {
    // Last built, first destroyed: a feature's last step can still use the services that it was built on.
    while (root_->ChildCount() > 0) root_->children_.back()->Destroy();
    // Components and states may still call Scene::Current while they are destroyed, so `current`
    // is cleared last.
    FreeDestroyed();
    for (size_t slot = states_.size(); slot-- > 0;) std::exchange(states_[slot], nullptr);
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current) throw std::logic_error("no game is running");
    return *current;
}

int Scene::ObjectCount() const {
    // Starts at -1 because the walk also visits the root.
    int count = -1;
    root_->Visit([&](Object&) { ++count; });
    return count;
}

void Scene::Build(const std::function<void()>& build) {
    ++buildDepth_;
    std::exception_ptr error;
    try {
        build();
    } catch (...) {
        // Held back until the depth is restored and the components added so far are created.
        error = std::current_exception();
    }
    // Nested builds only count: with one Build inside another, the inner end takes the depth from
    // 2 to 1 and creates nothing.
    if (--buildDepth_ == 0) CreateComponents();
    if (error) std::rethrow_exception(error);
}

void Scene::Adopt(Component& component) {
    toCreate_.push_back(&component);
    if (buildDepth_ == 0) CreateComponents();
}

void Scene::CreateComponents() {
    const std::vector<Ref<Component>> batch = std::exchange(toCreate_, {});
    for (const Ref<Component>& component : batch) {
        if (!component) continue;
        // A plain reference, because a component destroyed by its own OnCreate makes the Ref empty
        // while its memory remains.
        Component& created = *component;
        Guarded([&] { created.OnCreate(); });
        created.created_ = true;
    }
    // A second pass, so the whole batch has been through OnCreate before the first SyncLiveState.
    for (const Ref<Component>& component : batch) {
        if (component) component->SyncLiveState();
    }
}

void Scene::StartComponents() {
    // Start may add components; the loop repeats until those have started too.
    while (!toStart_.empty()) {
        for (const Ref<Component>& component : std::exchange(toStart_, {})) {
            if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
            toUpdate_.push_back(component);
            toLateUpdate_.push_back(component);
            Guarded([&] { component->Start(); });
        }
    }
}

void Scene::Update() {
    RunUpdates(toUpdate_, &Component::Update, &Component::updates_);
}

void Scene::LateUpdate() {
    RunUpdates(toLateUpdate_, &Component::LateUpdate, &Component::lateUpdates_);
}

void Scene::RunUpdates(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::* wanted) {
    for (const Ref<Component>& entry : list) {
        Component* component = entry.Get();
        if (component && component->live_) Guarded([&] { (component->*step)(); });
    }
    // The flag is read after the step, and hidden components keep their place. StartComponents
    // appends to these lists, so it must not run inside a step.
    std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !(entry.Get()->*wanted); });
}

void Scene::FreeDestroyed() {
    while (!destroyed_.empty()) std::exchange(destroyed_, {});
}

void Scene::NotifyAll(const std::function<void(Component&)>& notify) {
    for (const Ref<Component>& component : root_->FindAll<Component>()) {
        if (component && component->live_) Guarded([&] { notify(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    NotifyAll([&](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    NotifyAll([&](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnQuit(); });
}

// The count outlives the scene, so a type keeps its slot from one game to the next.
size_t Scene::NextStateSlot() {
    static size_t slots = 0;
    return slots++;
}

void* Scene::State(size_t slot, std::shared_ptr<void> (*make)()) {
    if (slot >= states_.size()) states_.resize(slot + 1);
    if (!states_[slot]) {
        // Making one state may make others and so move the list.
        std::shared_ptr<void> state = make();
        states_[slot] = std::move(state);
    }
    return states_[slot].get();
}

Ref<Component> Host() {
    return Scene::Current().host_;
}

}  // namespace engine
