#pragma once

#include "Prelude.h"

namespace game {

/// What a pool makes its clones from. Templates of one name share a pool.
///
///     const PoolTemplate kIceShards{"IceShards", BuildIceShards};
struct PoolTemplate {
    std::string name;
    /// Builds one clone under `parent` and returns it or one of its components.
    std::function<Target(Ref<Object> parent)> build;
};

enum class SimpleObjectPoolType { NONE, RewardUI, MoneyAddParticle };

/// Keeps idle clones of templates, so that board pieces and effects are not built and destroyed during play.
class SimpleObjectPool : public Component {
public:
    /// Sets up a pool ahead of its first use, which can then also be asked for by `type`.
    void AddPool(const PoolTemplate& source, int size, SimpleObjectPoolType type = SimpleObjectPoolType::NONE);

    /// A hidden clone, posed as it was built. The caller places it, shows it and gives it back.
    Ref<Object> GetObject(const PoolTemplate& source);
    /// Empty when no pool has that type.
    Ref<Object> GetObject(SimpleObjectPoolType type);
    /// The clone's component of class `T`.
    template <class T, class Source>
    Ref<T> GetObject(const Source& source) {
        const Ref<Object> clone = GetObject(source);
        return clone ? clone->Find<T>() : nullptr;
    }

    /// Hides the clone and ends its tweens, delays and routines. Strangers and idle clones are ignored.
    void ReturnObject(const Target& clone);
    /// Destroys the idle clones of that template; the pool builds new ones when it is asked for more.
    void ReleaseIdle(std::string_view name);

protected:
    void OnCreate() override;

private:
    struct Pool {
        PoolTemplate source;
        SimpleObjectPoolType type;
        std::deque<Ref<Object>> idle;
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    Ref<Object> MakeClone(Pool& pool);
    Ref<Object> Take(Pool& pool);

    /// A deque, as building a clone may add a pool while another is in use.
    std::deque<Pool> allPools_;
    /// Keyed by the clone's life, which unlike its address is never used again.
    std::unordered_map<std::shared_ptr<Life>, Pool*> poolOfClone_;
};

/// A pool that the scene sets up when it is created, so that it can be asked for by its type.
class ConfiguredPool : public Component {
public:
    PoolTemplate source;
    int size = 5;
    SimpleObjectPoolType type = SimpleObjectPoolType::NONE;

protected:
    void OnCreate() override;
};

}  // namespace game
