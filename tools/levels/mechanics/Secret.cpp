/*
 * Picks passengers who are not free in the starting position and flags a random part of them as
 * secret. It needs the designed order to tell who stands on the board from the start, and it takes
 * the chosen cells so that others pass them over.
 */
#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr int kLessonCount = 4;
constexpr float kShare = 0.3f;

/// Hides the colour of passengers who cannot move yet. Only the look changes, so the order still wins as designed.
class Secret : public PassengerModule {
public:
    using PassengerModule::PassengerModule;

    bool Mark(Draft& draft, Random& random) const override {
        // The game is built fresh and no tap is played, so these are the free cells of the opening
        // position.
        const std::vector<Vec2Int> free = Game(draft.level, draft.bench).FreeCells();
        std::vector<Vec2Int> hidden;
        for (size_t tap = 0; tap < draft.order.size(); ++tap) {
            const Vec2Int at = draft.order[tap];
            const bool isHidden = std::ranges::find(free, at) == free.end();
            if (isHidden && draft.StandsFromTheStart(tap) && !draft.IsTaken(at)) hidden.push_back(at);
        }
        if (hidden.empty()) return false;
        random.Shuffle(hidden);
        // The share is rounded down with a minimum of one: 11 candidates give 3, and 3 candidates
        // give 1. The list is not empty here, so the count never exceeds it.
        const size_t count = IsLesson(draft) ? std::min<size_t>(kLessonCount, hidden.size())
                                             : std::max<size_t>(1, size_t(float(hidden.size()) * kShare));
        for (size_t i = 0; i < count; ++i) {
            draft.level.GetCellConfig(hidden[i].x, hidden[i].y)->passengers.at(0).isSecret = true;
            draft.Take(hidden[i]);
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeSecret(std::string_view name, int unlockLevel) {
    return std::make_unique<Secret>(name, unlockLevel);
}

}  // namespace levels::modules
