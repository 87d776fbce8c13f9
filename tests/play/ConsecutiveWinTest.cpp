/*
 * Follows a run of wins on the home road: each win raises a stored count, the count decides what
 * the case holds at the next start, and a loss sets it back to zero. Home visits are told apart by
 * the number of completed steps in the log, so that number is taken before the action that leads
 * home. A second, parameterised fixture checks that a power-up chosen beforehand reaches the board
 * with or without a case opening first.
 */
#include "aids/powerups/IPowerUpMediator.h"
#include "core/registry/ServiceLocator.h"
#include "events/consecutive_win/ConsecutiveWinCaseOpening.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// The bench's size without an extra slot; `Bench()` gives one letter per place, so its length can
// be compared.
constexpr int kFreePlaces = 5;

bool CaseIsOpening() {
    return Service<ConsecutiveWinCaseOpening>()->panel->IsActiveSelf();
}

/// Every level of the home road is won with two taps.
class ConsecutiveWinTest : public BoardTest {
protected:
    ConsecutiveWinTest() {
        Config(R"({"consecutive_win_config": {"IsActive": true, "UnlockLevel": 3}})");
        // Has `Provide` write an order of 31 entries, plenty for the levels won here. The stored
        // level is then set to 3, the one that unlocks the feature.
        levelNumber = 30;
        Provide({TestLevel({"RR"}, "R2")});
        options.preferences["LEVEL"] = 3;
    }

    int StepsCompleted() const { return Logged("launchpad steps completed"); }
    int Count() const { return Get("consecutive_win_count").IsNull() ? 0 : Get("consecutive_win_count").AsInt(); }

    // `steps` is the count from before the return home. An announcement of a new mechanic would
    // hold the steps up, so it is tapped away.
    void WaitForHome(int steps) {
        ASSERT_TRUE(WaitUntil([&] {
            if (CanTap("UnlockTapArea")) TapButton("UnlockTapArea");
            return StepsCompleted() > steps;
        }));
    }

    /// Taps the popup's Play and waits until the level takes taps, its case opened and its power-ups placed.
    void PlayFrom(std::string_view button) {
        TapButton(button);
        ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton") && !CaseIsOpening(); }));
        Settle();
    }

    void WinAndComeHome() {
        const int steps = StepsCompleted();
        Send({{0, 0}, {1, 0}});
        TapButton("Continue");
        WaitForHome(steps);
    }
};

TEST_F(ConsecutiveWinTest, TheFirstPlayExplainsTheCaseTwoWinsFillItAndALossEmptiesIt) {
    Boot();
    WaitForHome(0);
    TapButton("PlayButton");
    WaitForText("NEW! Free power-ups");
    EXPECT_TRUE(Sees("LEVEL 3"));
    EXPECT_EQ(Get("consecutive_tutorial_info"), 1);
    PlayFrom("ConsecutiveWinInfoPlayButton");
    // The first play explains the case but has no win behind it yet, so nothing is placed.
    EXPECT_THAT(Service<IPowerUpMediator>()->AppliedPowerUpIds(), testing::IsEmpty());
    WinAndComeHome();
    EXPECT_EQ(Count(), 1);

    // From now on the case comes first, and it opens on the board.
    TapButton("PlayButton");
    WaitForText("LEVEL 4");
    EXPECT_FALSE(Sees("NEW! Free power-ups"));
    PlayFrom("ConsecutiveWinPlayButton");
    EXPECT_THAT(Service<IPowerUpMediator>()->AppliedPowerUpIds(), ElementsAre(powerups::kExtraTime));
    WinAndComeHome();
    EXPECT_EQ(Count(), 2);

    // Done by hand instead of through `PlayFrom`, because the opening itself has to be seen before
    // its end is awaited.
    TapButton("PlayButton");
    TapButton("ConsecutiveWinPlayButton");
    ASSERT_TRUE(WaitUntil(CaseIsOpening));
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton") && !CaseIsOpening(); }));
    Settle();
    EXPECT_THAT(Service<IPowerUpMediator>()->AppliedPowerUpIds(),
                ElementsAre(powerups::kExtraTime, powerups::kExtraSlot));
    // Two wins add the extra slot to the extra time, so the bench has 6 places.
    EXPECT_EQ(Bench().size(), kFreePlaces + 1u);

    // Leaving warns of the case first; the loss then empties it.
    const int steps = StepsCompleted();
    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    TapButton("LeaveButton");
    WaitForText("Give up now and the chest of your winning run is lost!");
    // The same button name again, now in the warning about the chest, which is why one tap is not
    // enough here.
    TapButton("LeaveButton");
    WaitForHome(steps);
    EXPECT_EQ(Count(), 0);

    // So does a level left unfinished.
    Prefs().SetInt("consecutive_win_count", 3);
    Prefs().SetInt("was_level_ongoing", 1);
    Restart();
    WaitForHome(StepsCompleted());
    EXPECT_EQ(Count(), 0);
}

// `opensCase` is true in one row: active, unlocked at level 3 and with two wins. No wins, an
// unlock at level 9 or a feature turned off each keep the case shut at level 5.
struct Placing {
    std::string_view config;
    int count;
    bool opensCase;
};

class ConsecutiveWinPlacingTest : public BoardTest, public testing::WithParamInterface<Placing> {};

TEST_P(ConsecutiveWinPlacingTest, WhatWasChosenIsPlacedWhetherOrNotACaseOpensFirst) {
    Config(GetParam().config);
    levelNumber = 5;
    Provide({TestLevel({"RRGG"}, "R2 G2")});
    options.preferences["consecutive_win_count"] = GetParam().count;
    Boot();
    // Needs the booted game for the service, and has to come before the level starts and places
    // what was chosen.
    Service<IPowerUpMediator>()->ApplyPowerUpsFree({powerups::kExtraSlot});
    StartLevel();
    bool opened = false;
    ASSERT_TRUE(WaitUntil([&] {
        // Kept once seen, because the wait ends with the case closed again.
        opened |= CaseIsOpening();
        return Bench().size() == kFreePlaces + 1u && !CaseIsOpening();
    })) << Bench();
    EXPECT_EQ(opened, GetParam().opensCase);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ConsecutiveWinPlacingTest,
    testing::Values(Placing{R"({"consecutive_win_config": {"IsActive": true, "UnlockLevel": 3}})", 0, false},
                    Placing{R"({"consecutive_win_config": {"IsActive": true, "UnlockLevel": 3}})", 2, true},
                    Placing{R"({"consecutive_win_config": {"IsActive": true, "UnlockLevel": 9}})", 2, false},
                    Placing{R"({"consecutive_win_config": {"IsActive": false}})", 2, false}));

}  // namespace
}  // namespace game
