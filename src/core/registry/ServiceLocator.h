#pragma once

#include "Prelude.h"

namespace game {

/// Where the long-lived services find each other, by the exact type that each was registered under.
/// A service adds itself in `OnCreate`; its users ask again at every use.
class ServiceLocator {
public:
    template <class T>
    static void Add(std::type_identity_t<Ref<T>> value) {
        auto& entry = PerGame<Entry<T>>().value;
        if (entry) Log::Warning("Service already exists in dictionary, replacing with the new value");
        entry = std::move(value);
    }

    /// Throws when nothing was registered under `T`.
    template <class T>
    static Ref<T> Get() {
        const auto& entry = PerGame<Entry<T>>().value;
        if (!entry) throw std::logic_error("Service not available.");
        return *entry;
    }

    /// Empty when nothing was registered under `T`.
    template <class T>
    static Ref<T> Find() {
        return PerGame<Entry<T>>().value.value_or(Ref<T>());
    }

private:
    template <class T>
    struct Entry {
        std::optional<Ref<T>> value;
    };
};

template <class T>
Ref<T> Service() {
    return ServiceLocator::Get<T>();
}

}  // namespace game
