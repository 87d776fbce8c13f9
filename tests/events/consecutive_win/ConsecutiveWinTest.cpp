/*
 * Plays levels through the game's own buttons to check how a run of wins is counted, what its case
 * puts on the board and what ends the run. The fixture supplies a level that two taps win and
 * stores level 3, the level that unlocks the feature. Helpers that come home compare a count of
 * log messages taken beforehand, so that count has to be read before the action it measures. One
 * test records the opening frame by frame and then checks its timing from the samples. A table at
 * the end checks that power-ups chosen beforehand are placed with or without a case.
 */
#include "board/gameplay/IPowerUpMediator.h"
#include "core/registry/ServiceLocator.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphics.h"
#include "events/consecutive_win/ConsecutiveWinCaseOpening.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// Size of the bench without help; one extra slot shows as 5 + 1 = 6.
constexpr int kFreePlaces = 5;

// False both before an opening starts and after it ends, so a test that needs the opening itself
// has to wait for true first.
bool CaseIsOpening() {
    return Service<ConsecutiveWinCaseOpening>()->panel->IsActiveSelf();
}

/// Every level of the home road is won with two taps.
class ConsecutiveWinTest : public BoardTest {
protected:
    // The stored level equals UnlockLevel, so the very first play already meets the feature.
    ConsecutiveWinTest() {
        Config(R"({"consecutive_win_config": {"IsActive": true, "UnlockLevel": 3}})");
        levelNumber = 30;
        Provide({TestLevel({"RR"}, "R2")});
        options.preferences["LEVEL"] = 3;
    }

    // Counts log messages, so it grows with each pass of the home steps and means something only
    // against an earlier reading.
    int StepsCompleted() const { return Logged("launchpad steps completed"); }
    // A run that was never stored reads as null and counts as 0.
    int Count() const { return Get("consecutive_win_count").IsNull() ? 0 : Get("consecutive_win_count").AsInt(); }

    // Passes once the count has risen above the given one. An unlock screen that takes taps is
    // tapped away on the way. A failed wait leaves only this helper, and the test goes on.
    void WaitForHome(int steps) {
        ASSERT_TRUE(WaitUntil([&] {
            if (CanTap("UnlockTapArea")) TapButton("UnlockTapArea");
            return StepsCompleted() > steps;
        }));
    }

    /// Taps the popup's Play and waits until the level takes taps, its case opened and its power-ups placed.
    void PlayFrom(std::string_view button) {
        // A closed case alone would prove nothing, as it is also closed before it opens; the
        // settings button has to take taps as well.
        TapButton(button);
        ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton") && !CaseIsOpening(); }));
        Settle();
    }

    void WinAndComeHome() {
        // Read before the winning taps: a later reading could already include this homecoming, and
        // the wait would then look for one more.
        const int steps = StepsCompleted();
        Send({{0, 0}, {1, 0}});
        TapButton("Continue");
        WaitForHome(steps);
    }
};

// Nothing of the run is stored at the start, so the count goes from 0 to 1 to 2 by wins and back
// to 0 by the loss.
TEST_F(ConsecutiveWinTest, TheFirstPlayExplainsTheCaseTwoWinsFillItAndALossEmptiesIt) {
    Boot();
    WaitForHome(0);
    TapButton("PlayButton");
    WaitForText("NEW! Free power-ups");
    EXPECT_TRUE(Sees("LEVEL 3"));
    EXPECT_EQ(Get("consecutive_tutorial_info"), 1);
    PlayFrom("ConsecutiveWinInfoPlayButton");
    EXPECT_THAT(Service<IPowerUpMediator>()->AppliedPowerUpIds(), testing::IsEmpty());
    WinAndComeHome();
    EXPECT_EQ(Count(), 1);

    // From now on the case comes first, and it opens on the board.
    TapButton("PlayButton");
    WaitForText("LEVEL 4");
    EXPECT_FALSE(Sees("NEW! Free power-ups"));
    PlayFrom("ConsecutiveWinPlayButton");
    // One win gives the extra time alone; the second win adds the extra slot to it.
    EXPECT_THAT(Service<IPowerUpMediator>()->AppliedPowerUpIds(), ElementsAre(powerups::kExtraTime));
    WinAndComeHome();
    EXPECT_EQ(Count(), 2);

    TapButton("PlayButton");
    TapButton("ConsecutiveWinPlayButton");
    // The opening must be seen before its end is waited for, or the next wait could pass before it
    // began.
    ASSERT_TRUE(WaitUntil(CaseIsOpening));
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton") && !CaseIsOpening(); }));
    Settle();
    EXPECT_THAT(Service<IPowerUpMediator>()->AppliedPowerUpIds(),
                ElementsAre(powerups::kExtraTime, powerups::kExtraSlot));
    EXPECT_EQ(Bench().size(), kFreePlaces + 1u);

    // Leaving warns of the case first; the loss then empties it.
    const int steps = StepsCompleted();
    // Leaving takes two taps on a leave button: the first brings up the warning about the chest,
    // the second accepts the loss.
    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    TapButton("LeaveButton");
    WaitForText("Give up now and the chest of your winning run is lost!");
    TapButton("LeaveButton");
    WaitForHome(steps);
    EXPECT_EQ(Count(), 0);

    // So does a level left unfinished.
    Prefs().SetInt("consecutive_win_count", 3);
    // Marks a level as still running when the game stopped; the next start takes that as a loss
    // and drops the stored 3 to 0.
    Prefs().SetInt("was_level_ongoing", 1);
    Restart();
    WaitForHome(StepsCompleted());
    EXPECT_EQ(Count(), 0);
}

/// What the case opening shows in one frame.
struct CaseFrame {
    bool panel;
    bool background;
    bool rewards;
    // One entry for each power-up of the group, in the group's order, as for the positions below.
    std::vector<float> alphas;
    std::vector<Vec2> positions;
    int places;
};

TEST_F(ConsecutiveWinTest, TwoWinsOpenTheCaseOnTheBoardAndItsTwoPowerUpsFlyOutOneAfterTheOther) {
    options.preferences["consecutive_win_count"] = 2;
    options.preferences["consecutive_tutorial_info"] = 1;
    Boot();
    WaitForHome(0);
    TapButton("PlayButton");
    WaitForText("LEVEL 3");
    TapButton("ConsecutiveWinPlayButton");
    const Ref<ConsecutiveWinCaseOpening> opening = Service<ConsecutiveWinCaseOpening>();
    ASSERT_TRUE(WaitUntil(CaseIsOpening));
    // Groups are counted from 0, so a run of two wins uses group 1.
    const ConsecutiveWinCaseOpening::RewardReferences& group = opening->rewardGroups[1];
    // Noted before the flight begins, because the icons must return to exactly these places.
    const std::vector<Vec2> starts{group.RewardImages[0]->SceneObject()->AnchoredPosition(),
                                   group.RewardImages[1]->SceneObject()->AnchoredPosition()};
    std::vector<CaseFrame> shown;
    // 240 frames are four seconds at 60 frames a second. The state is taken before each step, so
    // entry 0 is the frame in which the wait ended.
    for (int frame = 0; frame < 240; ++frame) {
        CaseFrame now{opening->panel->IsActiveSelf(), opening->background->IsActiveSelf(),
                      group.RewardsParent->IsActiveSelf()};
        for (const Ref<ui::Image>& icon : group.RewardImages) {
            now.alphas.push_back(icon->color.a);
            now.positions.push_back(icon->SceneObject()->AnchoredPosition());
        }
        now.places = int(Bench().size());
        shown.push_back(now);
        Step();
    }
    // Index of the first frame that fits, or 240 if none does.
    const auto first = [&](auto holds) { return int(std::ranges::find_if(shown, holds) - shown.begin()); };
    const float open = opening->caseAnimator->Length("Open");
    const float disappear = opening->caseAnimator->Length("Disappear");

    // The burst comes at 0.575 of the case's opening; the power-ups 0.075 s after it.
    const int burst = first([](const CaseFrame& frame) { return frame.background; });
    // Frames are turned into seconds by dividing by 60; the tolerance of one and a half frames
    // covers the rounding to whole frames.
    EXPECT_NEAR(burst / 60.f, open * 0.575f, 1.5f / 60);
    const int out = first([](const CaseFrame& frame) { return frame.rewards; });
    EXPECT_NEAR((out - burst) / 60.f, 0.075f, 1.5f / 60);
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        // Each 0.05 s after the one before: it fades in over 0.15 s, travels 1.5 s with a quick start, fades out
        // over the last half second and is back where it started.
        const int start = out + 3 * j;
        const Vec2 target = group.RewardTargetPositions[size_t(j)];
        // Takes seconds since this icon's own start and picks the nearest frame: 0.5 s is entry
        // start + 30.
        const auto at = [&](float seconds) { return shown[size_t(start + std::lround(seconds * 60))]; };
        EXPECT_NEAR(at(0.075f).alphas[size_t(j)], 0.5f, 0.1f);
        EXPECT_NEAR(at(0.5f).alphas[size_t(j)], 1, 1e-3);
        // 0.75 s is half of the 1.5 s flight, yet OutQuint has by then covered 1 - 0.5^5, about
        // 97% of the way.
        const Vec2 halfway = Lerp(starts[size_t(j)], target, Eased(Ease::OutQuint, 0.5f));
        EXPECT_LT(glm::distance(at(0.75f).positions[size_t(j)], halfway), 25);
        // The fade out runs from 1.0 s to 1.5 s, so 1.25 s is its middle.
        EXPECT_NEAR(at(1.25f).alphas[size_t(j)], 0.5f, 0.1f);
        EXPECT_EQ(at(1.6f).positions[size_t(j)], starts[size_t(j)]);
    }
    EXPECT_NE(shown[size_t(out + 48)].positions[0], shown[size_t(out + 48)].positions[1]) << "spread out";

    // The case goes after 1.25 s more and its disappearance; only then are the power-ups placed.
    const int gone = first([&](const CaseFrame& frame) { return !frame.panel; });
    EXPECT_NEAR((gone - out) / 60.f, 0.1f + 1.25f + disappear, 2.5f / 60);
    EXPECT_EQ(shown[size_t(gone - 1)].places, kFreePlaces);
    ASSERT_TRUE(WaitUntil([&] { return Bench().size() == kFreePlaces + 1u; }, 2));
}

// Plays the opening straight from the home screen with no run stored, so the group can come only
// from the argument: 2 selects group 1.
TEST_F(ConsecutiveWinTest, TheOpeningPlayedForAGivenCountShowsOnlyThatCountsPowerUps) {
    Boot();
    WaitForHome(0);
    const Ref<ConsecutiveWinCaseOpening> opening = Service<ConsecutiveWinCaseOpening>();
    opening->PlayAnim(2);
    ASSERT_TRUE(WaitUntil(CaseIsOpening));
    bool secondGroupShown = false;
    bool otherGroupShown = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Looked at on every poll and remembered, because a group may be hidden again by the
            // time the panel closes.
            for (size_t group = 0; group < opening->rewardGroups.size(); ++group) {
                const bool shown = opening->rewardGroups[group].RewardsParent->IsActiveSelf();
                (group == 1 ? secondGroupShown : otherGroupShown) |= shown;
            }
            return !CaseIsOpening();
        },
        10));
    EXPECT_TRUE(secondGroupShown);
    EXPECT_FALSE(otherGroupShown);
}

TEST_F(ConsecutiveWinTest, OnceTheChoiceOfPowerUpsIsOpenItTakesThePlayTapAndTheCaseStillOpensOverWhatWasChosen) {
    Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": true, "unlockLevel": 2,
        "powerUps": [{"powerUpId": 2, "isEnabled": true, "unlockLevel": 2}]}})");
    options.preferences["POWERUP_AMOUNT_2"] = 1;
    options.preferences["consecutive_win_count"] = 2;
    options.preferences["consecutive_tutorial_info"] = 1;
    Boot();
    WaitForHome(0);
    TapButton("PlayButton");
    TapButton("PowerUpCard2");
    EXPECT_FALSE(CanTap("ConsecutiveWinPlayButton"));
    TapButton("PowerUpPlayButton");
    ASSERT_TRUE(WaitUntil(CaseIsOpening));
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton") && !CaseIsOpening(); }));
    Settle();
    // A run of two would by itself bring extra time too; here the chosen slot stands alone, and
    // the bench grows by one place, not two.
    EXPECT_THAT(Service<IPowerUpMediator>()->AppliedPowerUpIds(), ElementsAre(powerups::kExtraSlot));
    EXPECT_EQ(Bench().size(), kFreePlaces + 1u);
}

struct Placing {
    std::string_view config;
    int count;
    bool opensCase;
};

// Built on the plain board fixture, so that each row brings its own configuration.
class ConsecutiveWinPlacingTest : public BoardTest, public testing::WithParamInterface<Placing> {};

TEST_P(ConsecutiveWinPlacingTest, WhatWasChosenIsPlacedWhetherOrNotACaseOpensFirst) {
    Config(GetParam().config);
    // Level 5 lies between the unlock levels of the rows, 3 and 9.
    levelNumber = 5;
    Provide({TestLevel({"RRGG"}, "R2 G2")});
    options.preferences["consecutive_win_count"] = GetParam().count;
    Boot();
    // Applied before the level starts, so the choice is already waiting when the board loads.
    Service<IPowerUpMediator>()->ApplyPowerUpsFree({powerups::kExtraSlot});
    StartLevel();
    bool opened = false;
    ASSERT_TRUE(WaitUntil([&] {
        // Gathered over all polls, since the wait ends only with the case closed again.
        opened |= CaseIsOpening();
        return Bench().size() == kFreePlaces + 1u && !CaseIsOpening();
    })) << Bench();
    EXPECT_EQ(opened, GetParam().opensCase);
}

// Only the second row opens a case: the first has no wins, the third unlocks at 9, above level 5,
// and the fourth is switched off. The extra place is expected in all four.
INSTANTIATE_TEST_SUITE_P(
    Runs, ConsecutiveWinPlacingTest,
    testing::Values(Placing{R"({"consecutive_win_config": {"IsActive": true, "UnlockLevel": 3}})", 0, false},
                    Placing{R"({"consecutive_win_config": {"IsActive": true, "UnlockLevel": 3}})", 2, true},
                    Placing{R"({"consecutive_win_config": {"IsActive": true, "UnlockLevel": 9}})", 2, false},
                    Placing{R"({"consecutive_win_config": {"IsActive": false}})", 2, false}));

}  // namespace
}  // namespace game
