/*
 * Keeps one list of obstacle descriptors and answers lookups from it: by kind, by the order of a
 * pass, or by the moment of an undo. The list starts with the built-in modules, and an
 * `ExtraObstacle` adds its own for its lifetime. Lookups hand out pointers and references into the
 * list, so none may be held while an `ExtraObstacle` is created or destroyed.
 */
#include "board/gameplay/ObstacleModule.h"

#include "core/registry/RegisteredValues.h"

namespace game {
namespace {

std::vector<ObstacleModule>& Registered() {
    static std::vector<ObstacleModule> modules = BuiltInObstacles();
    return modules;
}

int OrderOf(const ObstacleModule& module, int ObstacleModule::* order) {
    return module.*order;
}

// An empty order leaves the module out of the pass; the overload above always yields a number, so
// one `SortedBy` serves both types of field.
std::optional<int> OrderOf(const ObstacleModule& module, std::optional<int> ObstacleModule::* order) {
    return module.*order;
}

/// Those of an equal order keep the order of registration.
template <class Order>
std::vector<const ObstacleModule*> SortedBy(Order ObstacleModule::* order) {
    std::vector<std::pair<int, size_t>> places;
    for (size_t index = 0; index < Registered().size(); ++index) {
        const std::optional<int> place = OrderOf(Registered()[index], order);
        if (place) places.emplace_back(*place, index);
    }
    // Pairs compare by order and then by index, so the index settles ties: orders 5, none, 5, 2
    // sort to (2,3), (5,0), (5,2), which gives modules 3, 0, 2.
    std::ranges::sort(places);
    std::vector<const ObstacleModule*> found;
    for (const auto& [place, index] : places) found.push_back(&Registered()[index]);
    return found;
}

std::vector<ObstacleKind> KindsOf(const std::vector<const ObstacleModule*>& modules) {
    std::vector<ObstacleKind> kinds;
    for (const ObstacleModule* module : modules) kinds.push_back(module->kind);
    return kinds;
}

}  // namespace

const std::vector<ObstacleModule>& ObstacleModules() {
    return Registered();
}

const ObstacleModule& ObstacleModuleOf(ObstacleKind kind) {
    const auto found = std::ranges::find(Registered(), kind, &ObstacleModule::kind);
    if (found == Registered().end()) throw std::invalid_argument("Unknown kind of obstacle");
    return *found;
}

std::vector<const ObstacleModule*> ObstacleModulesBy(int ObstacleModule::* order) {
    return SortedBy(order);
}

std::vector<const ObstacleModule*> ObstacleModulesBy(std::optional<int> ObstacleModule::* order) {
    return SortedBy(order);
}

std::vector<ObstacleKind> ObstacleKindsBy(int ObstacleModule::* order) {
    return KindsOf(SortedBy(order));
}

std::vector<ObstacleKind> ObstacleKindsBy(std::optional<int> ObstacleModule::* order) {
    return KindsOf(SortedBy(order));
}

std::vector<ObstacleKind> ObstacleKindsUndone(ObstacleUndo moment) {
    // `configureOrder` is never empty, so the sort drops no module and only the undo moment
    // filters.
    std::vector<const ObstacleModule*> modules = SortedBy(&ObstacleModule::configureOrder);
    std::erase_if(modules, [moment](const ObstacleModule* module) { return module->undo != moment; });
    return KindsOf(modules);
}

Ref<Obstacle> BuildObstacle(ObstacleKind kind, const Target& parent) {
    return ObstacleModuleOf(kind).build(parent);
}

ObstacleKind RegisterObstacleKind(std::string_view name) {
    static RegisteredValues<ObstacleKind> kinds(kObstacleKindCount);
    return kinds.Register(name);
}

// The kind is copied before the body moves the module away; the destructor finds the entry by it.
ExtraObstacle::ExtraObstacle(ObstacleModule module) : kind_(module.kind) {
    Registered().push_back(std::move(module));
}

ExtraObstacle::~ExtraObstacle() {
    std::erase_if(Registered(), [this](const ObstacleModule& module) { return module.kind == kind_; });
}

}  // namespace game
