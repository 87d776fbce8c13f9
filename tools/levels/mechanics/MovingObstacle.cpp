#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr int kTries = 30;
constexpr std::array kSides{RotationEnum::Left, RotationEnum::Right, RotationEnum::Down};

bool IsPlainCell(const Draft& draft, Vec2Int at) {
    const CellConfig* cell = draft.level.GetCellConfig(at.x, at.y);
    return cell && !cell->IsCellDisabled() && !IsClosedAtStart(*cell) && cell->PassengerCount() == 1 &&
           !draft.IsTaken(at);
}

int PassengerCount(const Draft& draft) {
    int count = 0;
    for (const CellArrayConfig& row : draft.level.cellMatrix) {
        for (const CellConfig& cell : row.cellArray) count += cell.PassengerCount();
    }
    return count;
}

/// Walls off plain cells at the back, mirrored, until the passengers fill buses of three again.
bool FitToBuses(Draft& draft) {
    const int width = draft.level.gridX;
    for (int y = draft.level.gridY - 1; y >= 0 && PassengerCount(draft) % 3 != 0; --y) {
        for (int x = 0; x <= (width - 1) / 2 && PassengerCount(draft) % 3 != 0; ++x) {
            const Vec2Int left{x, y};
            const Vec2Int right{width - 1 - x, y};
            const bool isMiddle = left == right;
            const int remainder = PassengerCount(draft) % 3;
            // A pair takes two passengers, the middle cell one.
            if ((isMiddle ? remainder != 1 : remainder != 2 && width % 2 == 1) || !IsPlainCell(draft, left) ||
                !IsPlainCell(draft, right)) {
                continue;
            }
            draft.level.GetCellConfig(left.x, left.y)->passengers.clear();
            draft.level.GetCellConfig(left.x, left.y)->SetDisabled(true);
            draft.level.GetCellConfig(right.x, right.y)->passengers.clear();
            draft.level.GetCellConfig(right.x, right.y)->SetDisabled(true);
        }
    }
    return PassengerCount(draft) % 3 == 0;
}

/// Blocks that slide along their heading after every move, mirrored in pairs or on the middle column.
class MovingObstacleModule : public ObstacleModule {
public:
    using ObstacleModule::ObstacleModule;

    bool Shape(Draft& draft, Random& random) const override {
        return PlaceSome(draft, random, kTries, [&] {
            const Vec2Int at{random.Range(0, draft.level.gridX), random.Range(1, draft.level.gridY)};
            const RotationEnum direction = random.Chance(0.6f) ? RotationEnum::Up : random.Pick(kSides);
            std::vector<std::pair<Vec2Int, RotationEnum>> blocks{{at, direction}};
            const Vec2Int mirror{draft.level.gridX - 1 - at.x, at.y};
            if (mirror != at) {
                blocks.emplace_back(mirror, Mirrored(direction));
            } else if (direction != RotationEnum::Up && direction != RotationEnum::Down) {
                return false;
            }
            return TryPlace(draft, blocks);
        });
    }

private:
    /// In the game two blocks side by side were seen to stay where they were when the cell in front of them was
    /// cleared, which the model does not foresee; so no block touches another.
    static bool BesideABlock(const Draft& draft, Vec2Int at) {
        return std::ranges::any_of(std::array{Vec2Int{0, -1}, Vec2Int{1, 0}, Vec2Int{0, 1}, Vec2Int{-1, 0}},
                                   [&](Vec2Int step) {
                                       const CellConfig* cell = draft.level.GetCellConfig(at.x + step.x, at.y + step.y);
                                       return cell && cell->isMovingObstacle;
                                   });
    }

    static bool TryPlace(Draft& draft, const std::vector<std::pair<Vec2Int, RotationEnum>>& blocks) {
        Draft trial = draft;
        for (const auto& [at, direction] : blocks) {
            if (!IsPlainCell(trial, at) || BesideABlock(trial, at)) return false;
            CellConfig& cell = *trial.level.GetCellConfig(at.x, at.y);
            cell.passengers.clear();
            cell.isMovingObstacle = true;
            cell.MovingObstacleData.Direction = direction;
            trial.Take(at);
        }
        return FitToBuses(trial) && KeepIfAllReachTheExits(draft, trial);
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeMovingObstacle(std::string_view name, int unlockLevel) {
    return std::make_unique<MovingObstacleModule>(name, unlockLevel);
}

}  // namespace levels::modules
