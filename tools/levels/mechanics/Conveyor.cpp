#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr int kTries = 30;

/// Belts two cells wide, whose front cells are their exits, mirrored in pairs. Every tap turns them one cell on, so
/// that those on the belt come round to an exit where they may leave.
class ConveyorModule : public ObstacleModule {
public:
    using ObstacleModule::ObstacleModule;
    // Those that react to every move on their own, hold their partners or move over the board themselves are kept
    // off the belt's levels: each would have to agree with its turns frame by frame.
    bool Combines(const Mechanic& other) const override {
        static constexpr std::array kApart{"Glass Tunnel", "Cloak Passenger", "Slinky", "Ivy", "Holding Passenger"};
        return std::ranges::find(kApart, other.Name()) == kApart.end();
    }

    bool Shape(Draft& draft, Random& random) const override {
        return PlaceSome(draft, random, kTries, [&] {
            const int rows = random.Range(2, 4);
            const Vec2Int corner{random.Range(0, draft.level.gridX - 1), random.Range(0, draft.level.gridY - rows + 1)};
            const int exits = random.Range(1, 3);
            return TryPlace(draft, corner, rows, exits);
        });
    }

private:
    /// The loop round a block two cells wide from its front left corner, beginning at its front left cell and going
    /// right along the front.
    static std::vector<Vec2Int> Loop(Vec2Int corner, int rows) {
        std::vector<Vec2Int> loop;
        for (int y = corner.y; y < corner.y + rows; ++y) loop.push_back({corner.x + 1, y});
        for (int y = corner.y + rows; y-- > corner.y;) loop.push_back({corner.x, y});
        std::ranges::rotate(loop, loop.end() - 1);
        return loop;
    }

    static bool TryPlace(Draft& draft, Vec2Int corner, int rows, int exits) {
        const int width = draft.level.gridX;
        std::vector<std::vector<Vec2Int>> rings{Loop(corner, rows)};
        // The mirror image runs the other way round, which is how it looks mirrored.
        std::vector<Vec2Int> mirror;
        for (const Vec2Int at : rings.front()) mirror.push_back({width - 1 - at.x, at.y});
        const bool overlaps = std::ranges::any_of(
            mirror, [&](Vec2Int at) { return std::ranges::find(rings.front(), at) != rings.front().end(); });
        if (overlaps && mirror.front().x != rings.front().front().x + 1) return false;
        if (!overlaps) rings.push_back(std::move(mirror));

        Draft trial = draft;
        for (std::vector<Vec2Int>& ring : rings) {
            for (const Vec2Int at : ring) {
                if (!IsFreeCell(trial, at)) return false;
            }
            // The front cells are the exits; with one, the loop begins on it.
            std::vector<Vec2Int> exitCells{ring[0], ring[1]};
            if (exits == 1) {
                exitCells.resize(1);
            }
            for (const Vec2Int at : ring) {
                CellConfig& cell = *trial.level.GetCellConfig(at.x, at.y);
                cell.isConveyorObstacleElement = std::ranges::find(exitCells, at) == exitCells.end();
                trial.Take(at);
            }
            trial.level.GetCellConfig(ring[0].x, ring[0].y)->ConveyorObstacleData = {.Cells = ring,
                                                                                     .ExitCells = exitCells};
        }
        return KeepIfAllReachTheExits(draft, trial);
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeConveyor(std::string_view name, int unlockLevel) {
    return std::make_unique<ConveyorModule>(name, unlockLevel);
}

}  // namespace levels::modules
