/*
 * Checks what the game reports about itself: the name, level and parameters of each event, the log
 * line written beside it, the play clock and the recording of moves. Events() hands over what was
 * sent since it was last read, so a test reads it once to empty it and again after the call under
 * test. The first group calls the tracking service from the home screen at level 12, while the
 * second plays small boards and reads the reports that follow. Parameters are compared as JSON
 * text, which also fixes their order and the form of numbers, such as 300.0.
 */
#include "aids/boosters/BoosterType.h"
#include "board/buses/BusSkin.h"
#include "core/ads/AdSources.h"
#include "core/analytics/ILevelTimeTrackingControl.h"
#include "core/hub/GamePlayActions.h"
#include "events/battle_pass/BattlePassAnalytics.h"
#include "events/world_streak/WinStreakWorldAnalytics.h"
#include "play/BoardTest.h"
#include "services/ServicesTest.h"
#include "services/analytics/TrackAPI.h"
#include "services/recorder/LevelPlayRecord.h"
#include "shop/offers/LadderOfferAnalytics.h"

namespace game {
namespace {

using AnalyticsTest = ServicesTest;
using LevelReportsTest = BoardTest;

TEST_F(AnalyticsTest, EventsCarryTheirNamesLevelsAndTypes) {
    BootToHome();
    ITrackAPI& track = *Service<ITrackAPI>();
    // Differs from the player's level, 12, so that the two can be told apart: the offer events
    // below carry 12 and the others carry this 11.
    track.SetLevel(11);
    const auto expectSent = [&](std::string_view name, int level, std::string_view params) {
        const Json::Array events = Events();
        // Stops only this lambda when it fails, before the indexing below; the test goes on with
        // its next event.
        ASSERT_EQ(events.size(), 1) << name;
        EXPECT_EQ(events[0]["name"], name);
        EXPECT_EQ(events[0]["level"], level) << name;
        EXPECT_EQ(events[0]["params"].Dump(), params);
    };

    // The offer's name becomes the start of the event's name, and the flag adds the ending
    // "_forced".
    track.IAPOfferShown("summer", true);
    expectSent("summer_popup_shown_forced", 12, "{}");
    TrackLadderOfferTierClaimed("zigzag", "pack", 2, false);
    expectSent("ladder_offer_item_claimed_mainmenu", 12, R"({"id":"zigzag","item_id":"pack","step":2})");
    track.TrackRewardedVideoClicked(RewardedVideoSource::heart);
    expectSent("rw_heart_tapped", 11, R"({"gameplaymode":"baselevels","level":11})");
    TrackBattlePassBankClaimed(300);
    expectSent("battlepass_bank_claimed", 11,
               R"({"tier":0,"battle_pass_no":0,"golden_ticket_activated":0,"amount":300.0})");
    track.TrackSkinEquipped(BusSkin::OldTrain, "shop");
    expectSent("skin_equipped", 11, R"({"item_id":"oldtrain"})");
    // An index of -1 stands for no power-up and is sent as "unknown".
    track.TrackPowerUpUsed(-1, 4, 2, true);
    expectSent("powerup_used", 11, R"({"powerup":"unknown","isUnlimited":"True","use_count":4,"remaining_amount":2})");
    // The amount is the new balance less the old, 40 - 100 = -60, and the source is sent in lower
    // case.
    track.TrackCoinChange("SKIN_Plane", 100, 40);
    expectSent("transaction", 11, R"({"type":"coin","amount":-60,"final_amount":40,"source":"skin_plane"})");
    // A type of 9 is reported as "undo", not as "unknown" like the power-up above.
    track.TrackBoosterChange(BoosterType(9), "in_level", 1, 0);
    expectSent("transaction", 11, R"({"type":"undo","amount":-1,"final_amount":0,"source":"in_level"})");

    // A start one hour later turns week 2 into week 1, and a start months later still gives 1, not
    // less. A text that is no date also yields a number, so the event is sent all the same.
    for (const auto& [start, week] : {std::pair{"19/12/2026 12:00:00", 2},
                                      {"19/12/2026 13:00:00", 1},
                                      {"01/06/2027 00:00:00", 1},
                                      {"soon", 105711}}) {
        track.TrackWeeklyLeaderboardClosed(start);
        // Doubled braces are how fmt writes a single brace.
        expectSent("weekly_leaderboard_close", 11, fmt::format(R"({{"weekly_id":{}}})", week));
    }
}

TEST_F(AnalyticsTest, TheWinStreaksSecondQuestionTellsWhichAnswerWasTaken) {
    BootToHome();
    TrackWinStreakLoseKeepPlayingSecondPopup(5);
    TrackWinStreakBombLoseKeepPlayingSecondPopup(7);
    TrackWinStreakLoseGiveUpSecondPopup();
    // All three calls come before this one read, so the order of the events is checked too.
    const Json::Array events = Events();
    ASSERT_EQ(events.size(), 3);
    const std::pair<const char*, const char*> expected[] = {{"keepplaying_winstreak_clicked", R"({"currentstep":5})"},
                                                            {"bomb_undo_winstreak_clicked", R"({"currentstep":7})"},
                                                            {"giveup_winstreak_clicked", "{}"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(events[i]["name"], expected[i].first);
        EXPECT_EQ(events[i]["params"].Dump(), expected[i].second);
    }
}

// Nothing in the game sends these yet; each still sends its own event with its values, at the stamped level.
TEST_F(AnalyticsTest, TheCoinFixesTheDailyRewardAndTheRestartSendTheirEvents) {
    BootToHome();
    ITrackAPI& track = *Service<ITrackAPI>();
    track.SetLevel(7);
    const struct {
        std::function<void()> send;
        const char* name;
        const char* params;
    } cases[] = {
        {[&] { track.TrackCoinRestored(120, 480); }, "fix_coins_restored", R"({"from":120,"to":480})"},
        {[&] { track.TrackCoinClaimed(480, 35); }, "fix_coins_claimed", R"({"from":480,"to":35})"},
        {[&] { track.TrackDailyRewardCollected(3, 6); }, "daily_reward_claimed", R"({"week":3,"day":6})"},
        {[&] { track.TrackLevelRestart(4); }, "level_restart", R"({"lives":4})"},
    };
    for (const auto& c : cases) {
        // Drops what was sent before this case, so the single event counted below is its own.
        Events();
        c.send();
        const Json::Array events = Events();
        ASSERT_EQ(events.size(), 1) << c.name;
        EXPECT_EQ(events[0]["name"], c.name);
        EXPECT_EQ(events[0]["level"], 7) << c.name;
        EXPECT_EQ(events[0]["params"].Dump(), c.params) << c.name;
        EXPECT_EQ(Logged(fmt::format("Orvanthe Event -> {} : Level - 7", c.name)), 1) << c.name;
    }
}

TEST_F(AnalyticsTest, TheLogLineShowsEvenWhatIsNotSent) {
    BootToHome();
    TrackAPI& track = *Service<ITrackAPI>().As<TrackAPI>();
    // Only the text and the whole number are sent, the text first. The flag, the fraction and the
    // empty value reach just the log, which keeps the order given here.
    track.Track("mixed", {{"count", 2}, {"flag", true}, {"ratio", 0.5f}, {"name", "bus"}, {"none", std::monostate()}});
    EXPECT_EQ(Events().at(0)["params"].Dump(), R"({"name":"bus","count":2})");
    EXPECT_EQ(Logged("Orvanthe Event -> mixed : Level - 12, count - 2, flag - True, ratio - 0.5, name - bus, none - "),
              1);

    // Unlike the list above, the bag is logged by kind and not in the order of setting: text, then
    // whole numbers, then fractions.
    track.Track("bag", Params::New().Set("ratio", 0.5).Set("count", 2).Set("name", "bus"));
    EXPECT_EQ(Logged("Orvanthe Event -> bag : Level - 12, name - bus, count - 2, ratio - 0.5"), 1);
    track.TrackShopOpened();
    EXPECT_EQ(Logged("Orvanthe Event -> shop_opened_in_home : Level - 12"), 1);
    track.TrackVIPOfferShown();
    // This event is sent without a log line, as the names below confirm.
    EXPECT_EQ(Logged("vip_offer_shown"), 0);
    EXPECT_THAT(EventNames(), testing::ElementsAre("bag", "shop_opened_in_home", "vip_offer_shown"));
}

TEST_F(LevelReportsTest, LevelEventsDescribeTheAttempt) {
    Play({{"RGR", "GRG"}, "R G"});
    const Json started = EventsNamed("level_started").at(0);
    EXPECT_EQ(started["level"], 2);
    EXPECT_EQ(started["levelId"], std::to_string(Board()["id"].AsInt()));
    EXPECT_EQ(started["params"]["level_type"], "normal");
    EXPECT_EQ(started["params"]["is_end_game"], "False");

    // Three of the board's six cells are sent, which gives the 3 moves and the 50.0 percent below.
    Send({{0, 0}, {1, 0}, {2, 0}});
    Service<ITrackAPI>()->TrackLevelFailed(LevelFailReason::bomb, 7);
    const Json failed = EventsNamed("level_failed").at(0);
    EXPECT_EQ(failed["levelId"], started["levelId"]);
    EXPECT_EQ(failed["params"].AsObject().size(), 12);
    EXPECT_EQ(failed["params"]["reason"], "bomb");
    EXPECT_EQ(failed["params"]["move_count"], 3);
    EXPECT_EQ(failed["params"]["solved_percentage"].Dump(), "50.0");
    EXPECT_EQ(failed["params"]["endgame_id"].Dump(), "0.0");
}

TEST_F(LevelReportsTest, TheClockCountsOnlyPlay) {
    Play({{"RGR", "GRG"}, "R G"});
    const auto clock = Service<ILevelTimeTrackingControl>();
    Wait(3);
    // The clock starts with the first tap, so the 3 seconds before it do not count.
    TapCell(0, 0);
    Wait(2);
    EXPECT_EQ(clock->CurrentLevelTime(), 2);

    // Neither the 3 seconds without focus nor the 3 after the end of the level count. After the
    // revive the clock goes on from 2 and reaches 4.
    Scene::Current().NotifyFocus(false);
    Wait(3);
    Scene::Current().NotifyFocus(true);
    clock->EndLevel(false);
    Wait(3);
    Hub().OnReviveWithSlots.Raise();
    TapCell(2, 0);
    Wait(2);
    EXPECT_EQ(clock->CurrentLevelTime(), 4);

    clock->EndLevel(false);
    StartLevel();
    Settle();
    // In a new level that has not been tapped yet, a revive alone must not start the clock.
    Hub().OnRevive.Raise();
    Wait(2);
    EXPECT_EQ(clock->CurrentLevelTime(), 0);
}

TEST_F(LevelReportsTest, TheRecorderSendsEveryMoveWhenSwitchedOn) {
    Config(R"({"tamsik_record_gameplay": true})");
    Play({{"RR", ".R"}, "R"});
    Send({{1, 0}, {0, 0}, {1, 1}});
    Wait(1);

    const Json event = EventsNamed("tamsik_gameplay_record").at(0);
    EXPECT_EQ(event["params"].Dump(), R"({"is_win":1})");
    // Only the beginning is compared, because the timestamps that follow are not known beforehand.
    // The first cell sent, {1, 0}, is recorded as x 1 and y 1, so the record does not use the
    // test's row number.
    EXPECT_THAT(event["customData"].AsString(),
                testing::StartsWith(fmt::format(
                    R"({{"levelId":{},"userLevel":2,"isCompleted":true,"moves":[{{"type":0,"x":1,"y":1,"timestamp":)",
                    event["levelId"].AsString())));
    // Reading the text back shows that it is complete, with all three moves lying between the
    // start and end times.
    const auto record = FromJson<LevelPlayRecord>(event["customData"].AsString());
    ASSERT_EQ(record.moves.size(), 3);
    EXPECT_LT(record.startTime, record.moves.front().timestamp);
    EXPECT_LT(record.moves.back().timestamp, record.endTime);
}

}  // namespace
}  // namespace game
