#include "mechanics/Rods.h"

namespace levels::modules {
namespace {

/// Rods laid over empty cells, each held by the passenger at its head, mirrored in pairs like the outline.
class PinModule : public ObstacleModule {
public:
    using ObstacleModule::ObstacleModule;
    // In the game a sliding block was seen to wait until a pin that lay off its way was pulled, which the model does
    // not foresee; until that is settled, the two are not mixed.
    bool Combines(const Mechanic& other) const override { return other.Name() != "Slinky"; }

    bool Shape(Draft& draft, Random& random) const override {
        const int wanted = IsLesson(draft) ? 1 : random.Range(1, 3);
        return LayRods(
                   draft, random, wanted, true,
                   [](CellConfig& cell, const Rod& rod, size_t) { cell.PinObstacleData = {rod.direction, kRodLength}; },
                   [](CellConfig& cell) { cell.isPinSegment = true; }) > 0;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakePin(std::string_view name, int unlockLevel) {
    return std::make_unique<PinModule>(name, unlockLevel);
}

}  // namespace levels::modules
