#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr size_t kLessonCount = 3;
constexpr float kShare = 0.15f;

/// Cloaks passengers so that the cloak, which every move opens or closes, is open when the designed order taps them.
class Curtain : public PassengerModule {
public:
    using PassengerModule::PassengerModule;

    bool Mark(Draft& draft, Random& random) const override {
        // Every partner's move turns the cloaks as well, which a designed win does not plan for.
        for (const CellArrayConfig& row : draft.level.cellMatrix) {
            for (const CellConfig& cell : row.cellArray) {
                if (cell.HasConnections()) return false;
            }
        }
        std::vector<size_t> taps(draft.order.size());
        std::iota(taps.begin(), taps.end(), 0);
        random.Shuffle(taps);
        const size_t most = IsLesson(draft) ? kLessonCount : std::max<size_t>(1, size_t(float(taps.size()) * kShare));
        // Before tap t the cloaks have turned t times.
        return MarkWhileWinning(draft, taps, most, [](PassengerConfig& passenger, size_t tap) {
                   passenger.curtainState = tap % 2 == 0 ? CurtainState::Open : CurtainState::Closed;
               }) > 0;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeCurtain(std::string_view name, int unlockLevel) {
    return std::make_unique<Curtain>(name, unlockLevel);
}

}  // namespace levels::modules
