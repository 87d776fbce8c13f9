#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Owns every object of the running game and sends the components their lifecycle steps. One exists at a time.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();

    /// The nameless parent of all top-level objects.
    Object& Root() const { return *root_; }
    int ObjectCount() const;

    /// Runs `build`, then creates the components that it added, in the order it added them.
    void Build(const std::function<void()>& build);

    void StartComponents();
    void Update();
    void LateUpdate();
    void FreeDestroyed();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend class Component;
    friend class Object;
    friend Ref<Component> Host();
    template <class T>
    friend T& PerGame();

    void Adopt(Component& component);
    void CreateComponents();
    void RunUpdates(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::* wanted);
    void NotifyAll(const std::function<void(Component&)>& notify);

    static size_t NextStateSlot();
    void* State(size_t slot, std::shared_ptr<void> (*make)());

    std::vector<std::shared_ptr<void>> states_;
    std::unique_ptr<Object> root_;
    Ref<Component> host_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> toCreate_, toStart_, toUpdate_, toLateUpdate_;
    std::vector<std::unique_ptr<Entity>> destroyed_;
};

/// The component that is never hidden or destroyed: the owner of work that must outlive its starter.
Ref<Component> Host();

/// The one `T` of the running game, made on first use and gone when the game is torn down.
/// State that would otherwise be a static variable lives here, so that a game can be booted again.
template <class T>
T& PerGame() {
    static const size_t slot = Scene::NextStateSlot();
    return *static_cast<T*>(
        Scene::Current().State(slot, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

/// Calls a template (a function that builds an object and returns it or its component) so that the components'
/// creation and enable steps run only once it has filled in their fields.
template <class Template, class... Args>
auto Instantiate(Template&& build, Args&&... args) {
    std::invoke_result_t<Template, Args...> built;
    Scene::Current().Build([&] { built = build(std::forward<Args>(args)...); });
    return built;
}

}  // namespace engine
