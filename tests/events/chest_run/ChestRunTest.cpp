#include "core/registry/ServiceLocator.h"
#include "devtools/panel/OptionsRegistry.h"
#include "events/chest_run/ChestRun.h"
#include "play/BoardTest.h"

namespace game {
namespace {

/// Its calendar entry: this month, from the first level.
constexpr const char* kCalendar = R"({"events_config_v3": {"Events": [{"EventType": "ChestRun", "IsActive": true,
    "TimeType": "Monthly", "StartHour": 0, "EndHour": 23, "StartLevel": 1}]}})";
/// The end of last month's edition, as the event stores it.
constexpr const char* kLastEditionEnd = "11/30/2026 23:59:59";

/// An event added by this folder, one registration and a calendar entry, with no other file of the game touched.
class ChestRunTest : public BoardTest {
protected:
    ChestRunTest() { Config(kCalendar); }

    static Ref<ChestRunManager> Run() { return Service<ChestRunManager>(); }

    ExtraLiveEvent chestRun{ChestRunModule()};
};

TEST_F(ChestRunTest, ItsWindowOpensAndItsWinsAreCountedAndItTakesItsTurn) {
    BootAt(5);
    WaitForHomeSteps();
    ASSERT_TRUE(Run()->IsEventActive());
    EXPECT_EQ(Run()->EndDate().ToString(), "12/31/2026 23:59:59");
    EXPECT_EQ(Get(kChestRunEndKey), "12/31/2026 23:59:59") << "the edition is stored as it starts";
    EXPECT_EQ(Run()->Turns(), 1) << "its turn on the home screen";
    EXPECT_NE(OptionsRegistry::Current().Find("ResetChestRun"), nullptr) << "its row on the developers' page";

    WinOnHomeRoad();
    WinOnHomeRoad();
    EXPECT_EQ(Get(kChestRunWinsKey), 2);
    EXPECT_EQ(Run()->Turns(), 3) << "a turn at each coming home";

    Kill();
    Restart();
    WaitForHomeSteps();
    EXPECT_EQ(Run()->Wins(), 2) << "the same edition goes on after a restart";
}

TEST_F(ChestRunTest, AWindowThatIsOffCountsNothing) {
    Config(R"({"events_config_v3": {"Events": [{"EventType": "ChestRun", "IsActive": false, "TimeType": "Monthly",
        "StartHour": 0, "EndHour": 23, "StartLevel": 1}]}})");
    BootAt(5);
    WaitForHomeSteps();
    EXPECT_FALSE(Run()->IsEventActive());
    WinOnHomeRoad();
    EXPECT_EQ(Run()->Wins(), 0);
    EXPECT_EQ(Run()->Turns(), 0);
}

// Last month's edition closed on an earned chest. The reset that starts this month's stores the debt, the next turn
// pays it in one frame and only then shows it, so a game killed while it shows has it and is not paid again.
TEST_F(ChestRunTest, AClosedEditionsChestIsPaidOnceAtTheNextStart) {
    options.preferences[kChestRunWinsKey] = kChestRunWins;
    options.preferences[kChestRunEndKey] = kLastEditionEnd;
    options.preferences["KX_MONEY"] = 0;
    BootAt(5);
    ASSERT_TRUE(WaitUntil([&] { return Get("KX_MONEY") == Json(kChestRunCoins); })) << Screen();
    EXPECT_EQ(Run()->Wins(), 0) << "the new edition starts from nothing";
    EXPECT_TRUE(Run()->OwedRewards().empty());

    Kill();
    Restart();
    ClaimUntilHome();
    EXPECT_EQ(Get("KX_MONEY"), kChestRunCoins);
    EXPECT_EQ(Get(kChestRunEndKey), "12/31/2026 23:59:59");
}

TEST_F(ChestRunTest, AClosedEditionWithoutItsChestOwesNothing) {
    options.preferences[kChestRunWinsKey] = kChestRunWins - 1;
    options.preferences[kChestRunEndKey] = kLastEditionEnd;
    options.preferences["KX_MONEY"] = 0;
    BootAt(5);
    WaitForHomeSteps();
    EXPECT_EQ(Get("KX_MONEY"), 0);
    EXPECT_EQ(Run()->Wins(), 0);
}

}  // namespace
}  // namespace game
