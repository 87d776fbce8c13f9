/*
 * Tracks the living families, so that one call can release them all.
 */
#include "art/KeptModels.h"

namespace game::art {
namespace {

std::vector<detail::KeptFamily*>& Families() {
    // First built inside a family's constructor, so it outlives static families.
    static std::vector<detail::KeptFamily*> families;
    return families;
}

}  // namespace

detail::KeptFamily::KeptFamily() {
    Families().push_back(this);
}

detail::KeptFamily::~KeptFamily() {
    std::erase(Families(), this);
}

void ReleaseUnusedModels() {
    for (detail::KeptFamily* family : Families()) family->ReleaseUnused();
}

}  // namespace game::art
