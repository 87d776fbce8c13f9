#include "Layouts.h"
#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

/// Three cells keep the passengers a multiple of three.
constexpr int kLength = 3;
constexpr int kTries = 30;
constexpr std::array kDirections{RotationEnum::Up, RotationEnum::Right, RotationEnum::Down, RotationEnum::Left};

RotationEnum Mirrored(RotationEnum direction) {
    return direction == RotationEnum::Left    ? RotationEnum::Right
           : direction == RotationEnum::Right ? RotationEnum::Left
                                              : direction;
}

/// Rods laid over empty cells, each held by the passenger at its head, mirrored in pairs like the outline.
class PinModule : public Module {
public:
    using Module::Module;
    bool IsPlayed() const override { return false; }
    bool Mark(Draft&, Random&) const override { return true; }

    bool Shape(Draft& draft, Random& random) const override {
        const int wanted = IsLesson(draft) ? 1 : random.Range(1, 3);
        int placed = 0;
        for (int attempt = 0; attempt < kTries && placed < wanted; ++attempt) {
            const Vec2Int anchor{random.Range(0, draft.level.gridX), random.Range(0, draft.level.gridY)};
            const RotationEnum direction = random.Pick(kDirections);
            std::vector<std::pair<Vec2Int, RotationEnum>> pins{{anchor, direction}};
            const Vec2Int mirror{draft.level.gridX - 1 - anchor.x, anchor.y};
            if (mirror != anchor) pins.emplace_back(mirror, Mirrored(direction));
            if (TryPlace(draft, pins)) ++placed;
        }
        return placed > 0;
    }

private:
    static bool IsFreeCell(const Draft& draft, Vec2Int at) {
        const CellConfig* cell = draft.level.GetCellConfig(at.x, at.y);
        return cell && !cell->IsCellDisabled() && !cell->IsTunnel() && cell->HasPassengers() && !draft.IsTaken(at);
    }

    static bool TryPlace(Draft& draft, const std::vector<std::pair<Vec2Int, RotationEnum>>& pins) {
        Draft trial = draft;
        for (const auto& [anchor, direction] : pins) {
            const Vec2Int step = GridStep(direction);
            const Vec2Int holder = anchor - step;
            if (!IsFreeCell(trial, holder)) return false;
            for (int k = 0; k < kLength; ++k) {
                const Vec2Int at = anchor + step * k;
                if (!IsFreeCell(trial, at) || at == holder) return false;
                CellConfig& cell = *trial.level.GetCellConfig(at.x, at.y);
                cell.passengers.clear();
                if (k == 0) {
                    cell.PinObstacleData = {direction, kLength};
                } else {
                    cell.isPinSegment = true;
                }
                trial.Take(at);
            }
            trial.Take(holder);
        }
        Mask open(size_t(trial.level.gridY), std::vector<bool>(size_t(trial.level.gridX)));
        for (int y = 0; y < trial.level.gridY; ++y) {
            for (int x = 0; x < trial.level.gridX; ++x) {
                const CellConfig& cell = *trial.level.GetCellConfig(x, y);
                open[y][x] = !cell.IsCellDisabled() && !cell.IsTunnel() && !cell.IsPinObstacle() && !cell.isPinSegment;
            }
        }
        if (!ReachesExits(open)) return false;
        draft = std::move(trial);
        return true;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakePin(std::string_view name, int unlockLevel) {
    return std::make_unique<PinModule>(name, unlockLevel);
}

}  // namespace levels::modules
