#pragma once

#include <functional>
#include <map>

#include "Prelude.h"

namespace game::art {

namespace detail {

/// Every family of kept models, so that they can be let go of together.
class KeptFamily {
public:
    KeptFamily();
    virtual ~KeptFamily();
    KeptFamily(const KeptFamily&) = delete;
    KeptFamily& operator=(const KeptFamily&) = delete;

    virtual void ReleaseUnused() = 0;
};

}  // namespace detail

/// The models of a family picked by a key (a length, a pose), each built the first time a piece asks for it and shared
/// by every piece that shows it. Between boards, `ReleaseUnusedModels` lets go of those that no piece holds any more,
/// so that a mechanic's models take memory only while boards show that mechanic. Keep one in a function's `static`:
///
///     static art::KeptModels<int> byLength([](int cells) { return art::MeshBuilder().Box(...).Build(); });
///     return byLength.Get(cells);
template <typename Key = int>
class KeptModels final : detail::KeptFamily {
public:
    explicit KeptModels(std::function<MeshPtr(const Key&)> build) : build_(std::move(build)) {}

    /// Stays valid until models are next released, which happens only between boards.
    const MeshPtr& Get(const Key& key = {}) {
        MeshPtr& mesh = meshes_[key];
        if (!mesh) mesh = build_(key);
        return mesh;
    }

    void ReleaseUnused() override {
        std::erase_if(meshes_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    std::function<MeshPtr(const Key&)> build_;
    std::map<Key, MeshPtr> meshes_;
};

/// One model kept so.
class KeptModel {
public:
    explicit KeptModel(std::function<MeshPtr()> build) : models_([build = std::move(build)](int) { return build(); }) {}

    const MeshPtr& Get() { return models_.Get(); }

private:
    KeptModels<int> models_;
};

/// Lets go of every kept model that no piece holds.
void ReleaseUnusedModels();

}  // namespace game::art
