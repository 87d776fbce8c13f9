#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

/// Queues whose length keeps the passengers a multiple of three: the tunnel's cell and the one in front of it give up
/// their own passengers for the queue.
constexpr std::array kQueueLengths{2, 5};
constexpr int kTries = 30;

struct Placement {
    Vec2Int cell;
    RotationEnum facing;
};

/// Tunnels that let their passengers out onto a cell next to them, mirrored in pairs like the outline.
class Tunnel : public ObstacleModule {
public:
    using ObstacleModule::ObstacleModule;

    bool Shape(Draft& draft, Random& random) const override {
        return PlaceSome(draft, random, kTries, [&] {
            const Placement first{{random.Range(0, draft.level.gridX), random.Range(1, draft.level.gridY)},
                                  random.Chance(0.6f) ? RotationEnum::Up : random.Pick(kSides)};
            std::vector<Placement> placements{first};
            const Vec2Int mirror{draft.level.gridX - 1 - first.cell.x, first.cell.y};
            if (mirror != first.cell) placements.push_back({mirror, Mirrored(first.facing)});
            return TryPlace(draft, placements, random.Pick(kQueueLengths));
        });
    }

private:
    static constexpr std::array kSides{RotationEnum::Left, RotationEnum::Right, RotationEnum::Down};

    static bool TryPlace(Draft& draft, const std::vector<Placement>& placements, int length) {
        Draft trial = draft;
        for (const Placement& placement : placements) {
            const Vec2Int front = placement.cell + GridStep(placement.facing);
            CellConfig* cell = trial.level.GetCellConfig(placement.cell.x, placement.cell.y);
            CellConfig* exit = trial.level.GetCellConfig(front.x, front.y);
            // A tunnel needs a cell to let its passengers out onto, which nothing else uses.
            if (!exit || exit->IsCellDisabled() || exit->IsTunnel() || cell->IsCellDisabled()) return false;
            if (trial.IsTaken(placement.cell) || trial.IsTaken(front)) return false;
            cell->isTunnel = true;
            cell->cellOrientation = placement.facing;
            cell->passengers.assign(size_t(length), {.color = ColorEnum::Green});
            exit->passengers.clear();
            trial.Take(placement.cell);
            trial.Take(front);
        }
        return KeepIfAllReachTheExits(draft, trial);
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeTunnel(std::string_view name, int unlockLevel) {
    return std::make_unique<Tunnel>(name, unlockLevel);
}

}  // namespace levels::modules
