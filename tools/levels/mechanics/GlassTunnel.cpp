#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr int kTries = 30;
constexpr std::array kDirections{RotationEnum::Up, RotationEnum::Left, RotationEnum::Right};

/// Glass tubes over two or three cells, whose queue comes out at the end of the run, mirrored in pairs.
class GlassTunnelModule : public ObstacleModule {
public:
    using ObstacleModule::ObstacleModule;

    bool Shape(Draft& draft, Random& random) const override {
        return PlaceSome(draft, random, kTries, [&] {
            const Vec2Int anchor{random.Range(0, draft.level.gridX), random.Range(1, draft.level.gridY)};
            const RotationEnum facing = random.Chance(0.6f) ? RotationEnum::Up : random.Pick(kDirections);
            const int length = random.Range(2, 4);
            // The run's cells give up their passengers; the queue makes up for them, a multiple of three apart.
            const int queue = length + 1 + 3 * random.Range(0, 2);
            std::vector<std::pair<Vec2Int, RotationEnum>> tubes{{anchor, facing}};
            const Vec2Int mirror{draft.level.gridX - 1 - anchor.x, anchor.y};
            if (mirror != anchor) tubes.emplace_back(mirror, Mirrored(facing));
            return TryPlace(draft, tubes, length, queue);
        });
    }

private:
    static bool TryPlace(Draft& draft, const std::vector<std::pair<Vec2Int, RotationEnum>>& tubes, int length,
                         int queue) {
        Draft trial = draft;
        for (const auto& [anchor, facing] : tubes) {
            const Vec2Int step = GridStep(facing);
            for (int k = 0; k <= length; ++k) {
                if (!IsFreeCell(trial, anchor + step * k)) return false;
            }
            for (int k = 0; k <= length; ++k) {
                CellConfig& cell = *trial.level.GetCellConfig(anchor.x + step.x * k, anchor.y + step.y * k);
                cell.passengers.clear();
                // The exit stays an ordinary cell, which anyone may cross.
                cell.isGlassTunnelElement = k > 0 && k < length;
                trial.Take(anchor + step * k);
            }
            CellConfig& cell = *trial.level.GetCellConfig(anchor.x, anchor.y);
            cell.isGlassTunnel = true;
            cell.glassTunnelLength = length;
            cell.cellOrientation = facing;
            cell.passengers.assign(size_t(queue), {.color = ColorEnum::Green});
        }
        return KeepIfAllReachTheExits(draft, trial);
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeGlassTunnel(std::string_view name, int unlockLevel) {
    return std::make_unique<GlassTunnelModule>(name, unlockLevel);
}

}  // namespace levels::modules
