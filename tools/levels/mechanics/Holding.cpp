#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr size_t kLessonPairs = 2;
constexpr float kShare = 0.12f;

bool HoldsAny(const Draft& draft, bool (*holds)(const CellConfig&)) {
    for (const CellArrayConfig& row : draft.level.cellMatrix) {
        for (const CellConfig& cell : row.cellArray) {
            if (holds(cell)) return true;
        }
    }
    return false;
}

/// Joins the hands of side-by-side passengers of one colour whom the designed order sends one right after the
/// other: a tap on the first now sends both. Cloaks and sliding blocks react to every single move, so a level
/// with them holds no hands.
class Holding : public PassengerModule {
public:
    using PassengerModule::PassengerModule;
    bool Combines(const Mechanic& other) const override {
        return other.Name() != "Cloak Passenger" && other.Name() != "Slinky";
    }

    bool Mark(Draft& draft, Random& random) const override {
        const bool hasCloaks = HoldsAny(draft, [](const CellConfig& cell) {
            return std::ranges::any_of(cell.passengers, &PassengerConfig::HasCurtain);
        });
        if (hasCloaks || HoldsAny(draft, [](const CellConfig& cell) { return cell.isMovingObstacle; })) return false;

        std::vector<size_t> firsts;
        for (size_t tap = 0; tap + 1 < draft.order.size(); ++tap) {
            const Vec2Int a = draft.order[tap];
            const Vec2Int b = draft.order[tap + 1];
            const bool isSideBySide = a.y == b.y && std::abs(a.x - b.x) == 1;
            if (isSideBySide && draft.StandsFromTheStart(tap) && draft.StandsFromTheStart(tap + 1) &&
                !draft.IsTaken(a) && !draft.IsTaken(b) &&
                draft.Passenger(draft.sources[tap]).color == draft.Passenger(draft.sources[tap + 1]).color) {
                firsts.push_back(tap);
            }
        }
        random.Shuffle(firsts);
        const size_t most = IsLesson(draft) ? kLessonPairs : std::max<size_t>(1, size_t(float(firsts.size()) * kShare));
        std::vector<size_t> joined;
        for (const size_t tap : firsts) {
            if (joined.size() >= most) break;
            const Vec2Int a = draft.order[tap];
            const Vec2Int b = draft.order[tap + 1];
            if (draft.IsTaken(a) || draft.IsTaken(b)) continue;
            Draft trial = draft;
            const RotationEnum towards = b.x > a.x ? RotationEnum::Right : RotationEnum::Left;
            const RotationEnum back = towards == RotationEnum::Right ? RotationEnum::Left : RotationEnum::Right;
            trial.level.GetCellConfig(a.x, a.y)->passengers.at(0).connectionDirections = {towards};
            trial.level.GetCellConfig(b.x, b.y)->passengers.at(0).connectionDirections = {back};
            // The partner leaves with the first, so the order no longer taps it.
            trial.order.erase(trial.order.begin() + ptrdiff_t(tap + 1));
            trial.sources.erase(trial.sources.begin() + ptrdiff_t(tap + 1));
            if (!StillWins(trial)) continue;
            trial.Take(a);
            trial.Take(b);
            draft = std::move(trial);
            joined.push_back(tap);
            // Later taps have moved one place forward.
            for (size_t& other : firsts) other -= other > tap ? 1 : 0;
        }
        return !joined.empty();
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeHolding(std::string_view name, int unlockLevel) {
    return std::make_unique<Holding>(name, unlockLevel);
}

}  // namespace levels::modules
