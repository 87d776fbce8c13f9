#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr int kLessonCount = 3;
constexpr float kShare = 0.15f;
constexpr int kChains = 2;

/// Binds passengers whom the designed order takes only after two of their neighbours have left, so that the
/// order still wins; the model then keeps them from moving until their chains break.
class Chained : public PassengerModule {
public:
    using PassengerModule::PassengerModule;

    bool Mark(Draft& draft, Random& random) const override {
        std::vector<Vec2Int> left;
        std::vector<size_t> bindable;
        for (size_t tap = 0; tap < draft.order.size(); ++tap) {
            const Vec2Int at = draft.order[tap];
            int before = 0;
            for (const Vec2Int step : {Vec2Int{0, -1}, Vec2Int{1, 0}, Vec2Int{0, 1}, Vec2Int{-1, 0}}) {
                before += std::ranges::find(left, at + step) != left.end();
            }
            if (before >= kChains) bindable.push_back(tap);
            left.push_back(at);
        }
        random.Shuffle(bindable);
        const size_t most =
            IsLesson(draft) ? kLessonCount : std::max<size_t>(1, size_t(float(bindable.size()) * kShare));
        return MarkWhileWinning(draft, bindable, most,
                                [](PassengerConfig& passenger, size_t) { passenger.isChained = true; }) > 0;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeChained(std::string_view name, int unlockLevel) {
    return std::make_unique<Chained>(name, unlockLevel);
}

}  // namespace levels::modules
