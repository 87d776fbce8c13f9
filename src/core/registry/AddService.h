#pragma once

#include "Prelude.h"
#include "core/registry/ServiceLocator.h"

namespace game {

/// Gives a service that needs no set-up an object of its own and registers it under its class.
template <class T>
Ref<T> AddService(std::string name) {
    Ref<T> service = Object::Create(std::move(name))->Add<T>();
    ServiceLocator::Add<T>(service);
    return service;
}

}  // namespace game
