#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/launchpad/PlayButton.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "play/PlayTest.h"

namespace game {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class FlyRewardsTest : public PlayTest {
protected:
    void SetUp() override {
        options.preferences["LEVEL"] = 5;
        BootHome();
    }

    struct Landing {
        std::vector<int> icons;
        int completions = 0;
    };

    /// Flies three icons of the kind onto the play button and waits until the flight calls back.
    Landing Fly(FlyRewardType type) {
        Landing landing;
        const Ref<Object> button = Service<LaunchpadMediator>()->playButton->SceneObject();
        Service<FlyRewardsManager>()->FlyReward(
            button, type, 3, [&landing] { ++landing.completions; },
            [&landing](int index) { landing.icons.push_back(index); }, {}, button);
        EXPECT_TRUE(WaitUntil([&] { return landing.completions > 0; }));
        Wait(1);
        return landing;
    }
};

// The live events add their collectables to the flights from their own folders: every icon of each of their kinds
// lands, while a kind that nobody added calls back with nothing landed.
TEST_F(FlyRewardsTest, TheKindsThatTheEventsAddFlyAndAKindNobodyAddedOnlyCallsBack) {
    using enum FlyRewardType;
    const std::pair<FlyRewardType, const char*> added[] = {
        {TaskEventTaskCollectible, "the tasks' fuel"},
        {DynamicQuestCollectStickman, "the quest's passenger"},
        {DynamicQuestFlag, "the quest's seasonal flag"},
        {DynamicQuestPumpkinPie, "the quest's seasonal pie"},
    };
    for (const auto& [type, name] : added) {
        SCOPED_TRACE(name);
        const Landing landing = Fly(type);
        EXPECT_THAT(landing.icons, UnorderedElementsAre(0, 1, 2));
        EXPECT_EQ(landing.completions, 1);
    }
    const Landing none = Fly(LuckySlotTaskCollectible);
    EXPECT_THAT(none.icons, IsEmpty());
    EXPECT_EQ(none.completions, 1);
}

}  // namespace
}  // namespace game
