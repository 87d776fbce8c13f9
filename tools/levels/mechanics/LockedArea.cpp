/*
 * Builds a room two rows deep, centred on the board, in two passes that share the LockedAreaData
 * of the room's anchor cell. Shape tries random positions on copies of the draft and stores a
 * number of departures without a colour. Mark needs the tap order and the passengers' colours, so
 * it has to come later: it reads that number, swaps it for one colour and that colour's own count,
 * and replays the order.
 */
#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr int kRows = 2;
constexpr int kTries = 20;

/// A sealed room in the middle of the board. While the layout is coloured it opens after a number of departures of
/// any colour; once coloured it takes the colour of some who leave before then, and their number.
class LockedAreaModule : public Module {
public:
    using Module::Module;
    bool IsPlayed() const override { return true; }

    bool Shape(Draft& draft, Random& random) const override {
        const int width = draft.level.gridX;
        const int height = draft.level.gridY;
        if (height <= kRows || width < 3) return false;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            // Centred, so that the board stays mirrored.
            int across = random.Range(2, std::min(4, width - 1) + 1);
            // An odd remainder cannot be split evenly between the two sides, so the room gives up
            // a column. On a board 7 wide, 4 becomes 3 with the anchor at x = 2, and 2 becomes 1
            // with the anchor at x = 3.
            if ((width - across) % 2 != 0) --across;
            if (across < 1) continue;
            const Vec2Int anchor{(width - across) / 2, random.Range(kRows, height)};
            if (TryPlace(draft, anchor, across, random)) return true;
        }
        return false;
    }

    bool Mark(Draft& draft, Random& random) const override {
        for (int y = 0; y < draft.level.gridY; ++y) {
            for (int x = 0; x < draft.level.gridX; ++x) {
                LockedAreaData& area = draft.level.GetCellConfig(x, y)->LockedAreaData;
                // TryPlace writes the length on the anchor alone, so a room is coloured once
                // although it spans several cells.
                if (area.HorizontalLength <= 0) continue;
                // Those who leave before the room opened in the uncoloured design.
                std::array<int, kColorCount> leaving{};
                // The stored count may exceed the number of taps, and the smaller of the two keeps
                // the index inside the sources.
                for (int tap = 0; tap < std::min(area.Count, int(draft.sources.size())); ++tap) {
                    ++leaving[size_t(draft.Passenger(draft.sources[size_t(tap)]).color)];
                }
                std::vector<int> colors;
                for (int c = 0; c < kColorCount; ++c) {
                    if (leaving[size_t(c)] > 0) colors.push_back(c);
                }
                if (colors.empty()) return false;
                // If the count was 5 and the first five to leave are red, red, blue, red, blue,
                // the choice is red with 3 or blue with 2. Either number is reached within those
                // same five taps.
                const int color = random.Pick(colors);
                area.Color = ColorEnum(color);
                area.Count = leaving[size_t(color)];
            }
        }
        return StillWins(draft);
    }

private:
    static bool TryPlace(Draft& draft, Vec2Int anchor, int across, Random& random) {
        const LockedAreaData data{.Color = ColorEnum::None,
                                  .Count = 0,
                                  .Direction = RotationEnum::Up,
                                  .HorizontalLength = across,
                                  .VerticalLength = kRows};
        const std::vector<Vec2Int> cells = LockedCells(data, anchor);
        // The flags and taken cells go to a copy, so a refusal halfway leaves the draft as it was.
        Draft trial = draft;
        for (const Vec2Int at : cells) {
            const CellConfig* cell = trial.level.GetCellConfig(at.x, at.y);
            if (!cell || at.y < 1 || cell->IsCellDisabled() || cell->IsTunnel() || !cell->HasPassengers() ||
                trial.IsTaken(at)) {
                return false;
            }
            trial.level.GetCellConfig(at.x, at.y)->isLockedAreaElement = at != anchor;
            trial.Take(at);
        }
        int outside = 0;
        for (int y = 0; y < trial.level.gridY; ++y) {
            for (int x = 0; x < trial.level.gridX; ++x) {
                const CellConfig& cell = *trial.level.GetCellConfig(x, y);
                const bool isInside = std::ranges::find(cells, Vec2Int{x, y}) != cells.end();
                // The anchor has no LockedAreaData yet, so the list of cells is what keeps its
                // passengers out of the count. Passengers inside tunnels are left out too.
                if (!isInside && !IsClosedAtStart(cell)) outside += cell.PassengerCount();
            }
        }
        // Four passengers outside are the least for which a quarter is still 1. With 20 outside
        // the count below falls between 5 and 10, so at least half of them are not needed to open
        // the room.
        if (!AllReachTheExits(trial, cells) || outside < 4) return false;
        LockedAreaData& placed = trial.level.GetCellConfig(anchor.x, anchor.y)->LockedAreaData;
        placed = data;
        // It opens after this many departures while the design is uncoloured.
        placed.Count = random.Range(std::max(1, outside / 4), outside / 2 + 1);
        draft = std::move(trial);
        return true;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeLockedArea(std::string_view name, int unlockLevel) {
    return std::make_unique<LockedAreaModule>(name, unlockLevel);
}

}  // namespace levels::modules
