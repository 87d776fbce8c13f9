/*
 * Hands out prebuilt objects and takes them back for reuse, from pools found by template name or
 * by type. Taking uses the clone that has waited longest and builds one when none is idle;
 * returning finds the owning pool through the clone's life, then queues and hides the clone. The
 * pool registers itself as a service on creation, which must come before a `ConfiguredPool` asks
 * for it.
 */
#include "core/pool/SimpleObjectPool.h"

#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr int kNewPoolInitialSize = 5;

}  // namespace

void SimpleObjectPool::OnCreate() {
    ServiceLocator::Add<SimpleObjectPool>(this);
}

void ConfiguredPool::OnCreate() {
    Service<SimpleObjectPool>()->AddPool(source, size, type);
}

void SimpleObjectPool::AddPool(const PoolTemplate& source, int size, SimpleObjectPoolType type) {
    Pool& pool = allPools_.emplace_back(source, type);
    for (int i = 0; i < size; ++i) pool.idle.push_back(MakeClone(pool));
}

Ref<Object> SimpleObjectPool::GetObject(const PoolTemplate& source) {
    if (!source.build) {
        Log::Warning("Trying to get game object by null prefab!");
        return {};
    }
    for (Pool& pool : allPools_) {
        // Only names are compared, so templates that share a name share the pool of the first.
        if (pool.source.name == source.name) return Take(pool);
    }
    AddPool(source, kNewPoolInitialSize);
    // The pool just added carries this name, so the second pass finds it and the recursion ends
    // there.
    return GetObject(source);
}

Ref<Object> SimpleObjectPool::GetObject(SimpleObjectPoolType type) {
    if (type == SimpleObjectPoolType::NONE) {
        Log::Warning("Trying to get game object by none type!");
        return {};
    }
    const auto pool = std::ranges::find(allPools_, type, &Pool::type);
    // Unlike the lookup by template, an unknown type creates no pool, as there is nothing to build
    // from; the caller gets null.
    return pool == allPools_.end() ? nullptr : Take(*pool);
}

void SimpleObjectPool::ReturnObject(const Target& clone) {
    // The argument may be a field that hiding the clone clears.
    const Ref<Object> object = clone;
    if (!object) {
        Log::Info("RETURN CLONE IS NULL!!!");
        return;
    }
    const auto entry = poolOfClone_.find(object.GetLife());
    // An object that no pool here made is left untouched.
    if (entry == poolOfClone_.end()) return;
    auto& idle = entry->second->idle;
    // A second return is ignored; queued twice, the same clone would go to two users.
    if (std::ranges::find(idle, object) != idle.end()) return;

    // Queued before it is hidden, so that if hiding leads to another return of this clone, the
    // check above stops it.
    idle.push_back(object);
    object->SetActive(false);
    object->SetParent(this);
    object->EndWork();
}

void SimpleObjectPool::ReleaseIdle(std::string_view name) {
    for (Pool& pool : allPools_) {
        if (pool.source.name != name) continue;
        // Only idle clones go. Those in use keep their entry in `poolOfClone_` and can still be
        // returned to this pool.
        for (const Ref<Object>& clone : std::exchange(pool.idle, {})) {
            if (!clone) continue;
            poolOfClone_.erase(clone.GetLife());
            clone->Destroy();
        }
    }
}

Ref<Object> SimpleObjectPool::MakeClone(Pool& pool) {
    return Instantiate([&]() -> Ref<Object> {
        const Ref<Object> clone = pool.source.build(SceneObject());
        clone->SetActive(false);
        // The pose as built is kept so that `Take` can undo whatever the last user did to it.
        pool.position = clone->LocalPosition();
        pool.rotation = clone->LocalRotation();
        pool.scale = clone->LocalScale();
        // The map holds the pool's address, so `allPools_` must keep its elements in place as it
        // grows.
        poolOfClone_[clone.GetLife()] = &pool;
        return clone;
    });
}

// Does not switch the clone on; that is left to the caller.
Ref<Object> SimpleObjectPool::Take(Pool& pool) {
    if (pool.idle.empty()) return MakeClone(pool);

    const Ref<Object> clone = pool.idle.front();
    pool.idle.pop_front();
    // A clone can be destroyed while it waits, which leaves an empty reference in the queue; a new
    // one takes its place.
    if (!clone) {
        Log::Info("CLONE IS NULL: {}", pool.source.name);
        return MakeClone(pool);
    }
    clone->SetLocalPosition(pool.position);
    clone->SetLocalRotation(pool.rotation);
    clone->SetLocalScale(pool.scale);
    return clone;
}

}  // namespace game
