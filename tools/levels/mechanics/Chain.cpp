#include "mechanics/Rods.h"

namespace levels::modules {
namespace {

/// A pair of chains takes two colours, as no two chains share one.
constexpr std::array kColors{ChainObstacleColor::Gold, ChainObstacleColor::Pink, ChainObstacleColor::Orange,
                             ChainObstacleColor::Blue};
/// Keys go to passengers whom the designed order sends in its first part, so that the chains open midway.
constexpr float kEarlyShare = 0.5f;

/// Chains over empty cells, mirrored in pairs, each opened by the one key of its colour.
class ChainModule : public Module {
public:
    using Module::Module;
    bool IsPlayed() const override { return true; }

    bool Shape(Draft& draft, Random& random) const override {
        // One pair, or one chain on the middle column, so that every chain has a colour of its own.
        return LayRods(
                   draft, random, 1, false,
                   [](CellConfig& cell, const Rod& rod, size_t index) {
                       cell.ChainObstacleData = {kColors.at(index), rod.direction, kRodLength};
                   },
                   [](CellConfig& cell) { cell.isChainObstacleElement = true; }) > 0;
    }

    bool Mark(Draft& draft, Random& random) const override {
        std::vector<ChainObstacleColor> locks;
        for (const CellArrayConfig& row : draft.level.cellMatrix) {
            for (const CellConfig& cell : row.cellArray) {
                if (cell.IsChainObstacle()) locks.push_back(cell.ChainObstacleData.Color);
            }
        }
        std::vector<size_t> early(size_t(float(draft.order.size()) * kEarlyShare));
        std::iota(early.begin(), early.end(), 0);
        random.Shuffle(early);
        for (const ChainObstacleColor lock : locks) {
            const int keys = MarkWhileWinning(
                draft, early, 1, [&](PassengerConfig& passenger, size_t) { passenger.keyData.Color = lock; });
            if (keys != 1) return false;
        }
        return !locks.empty();
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeChain(std::string_view name, int unlockLevel) {
    return std::make_unique<ChainModule>(name, unlockLevel);
}

}  // namespace levels::modules
