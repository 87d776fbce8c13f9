/*
 * Builds the list of mechanics once, on first use, and finds them by exact name, with null for an
 * unknown one.
 */
#include "Mechanics.h"

#include "mechanics/Modules.h"

namespace levels {

const std::vector<std::unique_ptr<Mechanic>>& AllMechanics() {
    static const std::vector<std::unique_ptr<Mechanic>> all = modules::MakeAll();
    return all;
}

const Mechanic* FindMechanic(std::string_view name) {
    for (const auto& mechanic : AllMechanics()) {
        if (mechanic->Name() == name) return mechanic.get();
    }
    return nullptr;
}

}  // namespace levels
