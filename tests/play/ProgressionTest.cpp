/*
 * Checks which level files a player gets at each level number under the different progression
 * records, together with their colour shifts, times, difficulties and counters. A test sets a
 * record with one of the `Use` methods, and `Launch` boots the game with it; remote values count
 * from the next boot, so a change needs another `Launch`. `Files` then walks the levels and writes
 * them as a short string. Progress is kept across launches within a test, unless `SetLevel` or
 * `Files` moves it.
 */
#include "board/level/LevelFile.h"
#include "board/progression/ILevelBasedGameplayStorageAPI.h"
#include "board/progression/LevelBasedGameplayAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "play/PlayTest.h"
#include "play/TestLevel.h"

namespace game {
namespace {

using enum LevelDifficulty;

class ProgressionTest : public PlayTest {
protected:
    static constexpr int kLastID = 40;

    ProgressionTest() {
        // Ids 20 to 40 all hold the same one-row level, so the tests tell levels apart by id
        // alone. The 99999 in some orders is beyond them and stands for a file that is missing.
        for (int id = 20; id <= kLastID; ++id) WriteLevel(id, WriteLevelFile(TestLevel({"RRR"}, "R")));
        options.preferences["LEVEL"] = 2;
    }

    // Each makes a progression with those JSON fields the one in use.
    void UseEndGame(std::string_view fields) {
        Use("ENDGAME_LEVEL_PROGRESSION", "BaseProgressionConfigEndGame", fields);
    }
    void UseStage(std::string_view fields) { Use("STAGE_LEVEL_PROGRESSION", "BaseStageProgressionConfig", fields); }
    void UseNew(std::string_view fields) { Use("NEW_LEVEL_PROGRESSION", "BaseProgressionConfigNew", fields); }
    void UseOld(std::string_view fields) { Use("PROGRESSION_3.8", "BaseProgressionConfig", fields); }

    /// Boots afresh and runs the first frame, in which start-up chooses the progression.
    void Launch() {
        IsBooted() ? Restart() : Boot();
        Step();
    }

    static Ref<ILevelBasedGameplayAPI> Levels() { return Service<ILevelBasedGameplayAPI>(); }
    static void SetLevel(int level) { Service<ILevelBasedGameplayStorageAPI>()->SetLevel(level); }

    /// The files of the current level, as in "20+21".
    static std::string CurrentFiles() {
        std::vector<int> ids;
        for (const auto& stage : Levels()->CurrentBaseLevelConfig()) ids.push_back(stage->ID);
        return fmt::to_string(fmt::join(ids, "+"));
    }

    /// The files of those levels in turn, each followed by a tick for every shift of its colours.
    static std::string Files(int first, int last) {
        std::vector<std::string> levels;
        for (int level = first; level <= last; ++level) {
            // The player is left on `last`, and later lines rely on it: after `Files(1, 7)` the
            // current level is 7.
            SetLevel(level);
            levels.push_back(CurrentFiles());
            // The home screen looks ahead like this.
            Levels()->GetBaseLevelConfig(level + 1);
            levels.back().append(Levels()->LevelLoader().GetColorChangeIterationCount(), '\'');
        }
        return fmt::to_string(fmt::join(levels, " "));
    }

    // Stands for a win without playing the board: the level goes up first, so that the end-game
    // check sees the new number.
    static void WinLevel() {
        SetLevel(Levels()->CurrentLevel() + 1);
        Levels()->CheckEndGame();
    }

private:
    void Use(std::string_view key, std::string_view record, std::string_view fields) {
        // Switches the end game off, so that it does not take the place of the record under test.
        // It must come first: for `UseEndGame` the next call replaces this same key with an active
        // record. Records set earlier in a test stay in the remote values.
        Config(R"({"ENDGAME_LEVEL_PROGRESSION": {"BaseProgressionConfigEndGame": {"IsActive": false}}})");
        Config(fmt::format(R"({{"{}": {{"{}": {{"IsActive": true, {}}}}}}})", key, record, fields));
    }
};

TEST_F(ProgressionTest, TheOldProgressionRepeatsItsTail) {
    UseOld(R"("Order": "20,21+22,23", "LoopFrom": 2)");
    Launch();
    // Level 0 reads as level 1. Levels 1 to 3 play the order once, and from level 4 on the loop
    // repeats from its second item, with one more shift for each round: 21+22', 23', 21+22''.
    EXPECT_EQ(Files(0, 6), "20 20 21+22 23 21+22' 23' 21+22''");
    EXPECT_EQ(Levels()->GetCurrentLevelType(), "loop");

    // The end-game record has no lists at all here.
    WinLevel();
    EXPECT_EQ(Levels()->CurrentEndGameLevel(), 0);

    UseOld(R"("Order": "20,21")");
    Launch();
    // Without `LoopFrom` the whole order repeats, so even levels are 21 and odd ones 20.
    EXPECT_EQ(Files(2, 5), "21 20' 21' 20''");
    // A damaged level past the highest, ten million, reads as that even one.
    SetLevel(std::numeric_limits<int>::max());
    EXPECT_EQ(CurrentFiles(), "21");
    SetLevel(9'999'999);
    EXPECT_EQ(CurrentFiles(), "20");
}

TEST_F(ProgressionTest, TheNewLoopLosesMissingFilesAndLaterStages) {
    UseNew(R"("Order": "20,21+22", "LoopOrder": "30+31,99999,32")");
    Launch();
    // From level 3 on the loop is played: 30+31 keeps just its first stage and 99999 is skipped,
    // which leaves 30 and 32 to take turns.
    EXPECT_EQ(Files(1, 6), "20 21+22 30 32 30' 32'");

    UseNew(R"("Order": "20,21", "LoopOrder": "99999", "AddNewLevelsToLoopImmediate": true)");
    Launch();
    // No file of the loop order is left, so the levels of the order make up the loop. Their first
    // round, levels 3 and 4, has no shift yet.
    EXPECT_EQ(Files(3, 5), "20 21 20'");
}

TEST_F(ProgressionTest, LevelsAddedToTheLoopComeNext) {
    options.preferences["LEVEL"] = 3;
    options.preferences["last_used_loop_levels_funnel"] = "damaged";
    UseNew(R"("Order": "20", "LoopOrder": "30,31,32", "AddNewLevelsToLoopImmediate": true)");
    Launch();
    // The damaged value is passed over: level 1 is 20, level 2 is 30 and level 3 is 31.
    EXPECT_EQ(CurrentFiles(), "31");

    UseNew(R"("Order": "20", "LoopOrder": "32,31,30,39", "AddNewLevelsToLoopImmediate": true)");
    Launch();
    EXPECT_EQ(CurrentFiles(), "39");
    // 30 was already behind the player and stays in front, the new 39 goes to the current place,
    // and 31 and 32 keep their stored order rather than the new record's.
    EXPECT_EQ(Get("last_used_loop_levels_funnel"), "30,39,31,32");
}

TEST_F(ProgressionTest, StageItemsCarryTimesAndDifficulties) {
    UseNew(R"("Order": "40")");
    // In an item `_` joins stages and `.` precedes the seconds, so 23.45 is file 23 with 45
    // seconds. The order with 40 is active too but never shows, as the stage progression goes
    // before it.
    UseStage(R"("Order": "20,21_22,23.45,24_25,26_24", "LoopOrder": "30_31.60")");
    Config(R"({"timer_config": {"IsEnabled": true, "IsEasyEnabled": true},
               "LEVELS_DIFFICULTY_3.6": {"IsEnabled": true, "HardLevels": [24]}})");
    Launch();
    EXPECT_EQ(Files(1, 7), "20 21+22 23 24+25 26+24 30+31 30+31'");
    EXPECT_EQ(Levels()->GetDurationByLevel(), 60);
    EXPECT_EQ(Levels()->GetDurationForLevel(3), 45);
    // The hard list holds file ids here and looks at the first stage: 24_25 is hard, while 26_24
    // remains a plain stage level.
    for (int level = 1; LevelDifficulty expected : {Easy, StageLevel, TimerLevel, Hard, StageLevel}) {
        EXPECT_EQ(Levels()->GetLevelDifficulty(level++), expected);
    }
}

TEST_F(ProgressionTest, TheEndGamePlaysItsNewLevelsOnceAndThenLoops) {
    UseStage(R"("Order": "40")");
    UseEndGame(R"("Order": "20,21", "NewLevelOrder": "25,26_27.30", "EndGameLoopOrder": "30,31")");
    Launch();
    std::string played;
    // `WinLevel` runs after each round, the last one included, so six wins are counted.
    for (int wins = 0; wins < 6; ++wins, WinLevel()) {
        played +=
            fmt::format("{} {} {}s, ", CurrentFiles(), Levels()->GetCurrentLevelType(), Levels()->GetDurationByLevel());
    }
    EXPECT_EQ(played, "21 normal 0s, 25 normal 0s, 26+27 normal 30s, 30 loop 0s, 31 loop 0s, 30 loop 0s, ");
    // As many as the new levels; the three wins in the loop after them do not raise it.
    EXPECT_EQ(Get("ENDGAME_LEVEL"), 2);
}

TEST_F(ProgressionTest, ANewLevelThatThisVersionLacksAsksForAnUpdate) {
    UseEndGame(R"("Order": "20", "NewLevelOrder": "99999", "EndGameLoopOrder": "30")");
    Launch();
    EXPECT_EQ(CurrentFiles(), "");
    TapButton("PlayButton");
    WaitForText("Update the game to play the next levels.");
}

TEST_F(ProgressionTest, AnOrderThatDoesNotParseGivesWayToTheBuiltInOne) {
    UseEndGame(R"("Order": "20,21,oops,23", "EndGameLoopOrder": "30")");
    Launch();
    // One bad item discards the whole order, not just itself: neither 20 nor 21 is played.
    EXPECT_EQ(Files(1, 8), "1 2 3 4 5 6 7 61");
    EXPECT_EQ(Logged("using the built-in progression"), 1);
}

TEST_F(ProgressionTest, LastDigitsCountOnlyAboveTheirLevel) {
    Config(R"({"LEVELS_DIFFICULTY_22.0": {"HardLevels": {"MinLevel": 14, "LastNumbers": [4]},
                                          "VeryHardLevels": {"MinLevel": 0, "LastNumbers": [4, 9]}}})");
    Launch();
    // 14 is not above the hard list's 14, so only the very hard list applies. At 24 both match and
    // hard wins. 25 ends in neither digit.
    for (const auto& [level, expected] : std::map<int, LevelDifficulty>{{14, VeryHard}, {24, Hard}, {25, Easy}}) {
        EXPECT_EQ(Levels()->GetLevelDifficulty(level), expected) << level;
    }

    // Outside the end game the lists have to be enabled.
    UseOld(R"("Order": "20")");
    Launch();
    EXPECT_EQ(Levels()->GetLevelDifficulty(24), Easy);
}

TEST_F(ProgressionTest, FailedTriesShiftTheColoursWhenAskedTo) {
    Config(R"({"color_change_on_fail": true})");
    options.preferences["level_try_count_2"] = 2;
    Launch();
    EXPECT_EQ(Files(2, 2), "2''");
    // Asked again with no level loaded in between, the count has grown from 2 to 4, so a second
    // reading is not the same as the first.
    EXPECT_EQ(Levels()->LevelLoader().GetColorChangeIterationCount(), 4);
}

TEST_F(ProgressionTest, CountersFollowTheLevelFile) {
    options.preferences["LEVEL"] = 8;
    options.preferences["level_seen_count"] = "3-2_bad_4-x__-1_70-5";
    Launch();
    // Pairs of file id and count, joined by `_`. Parts that are not such a pair are dropped, and
    // level 8 adds its file, 61, in id order.
    EXPECT_EQ(Get("level_seen_count"), "3-2_61-1_70-5");
    Levels()->IncreaseLevelSeenCount();
    EXPECT_EQ(Get("level_seen_count"), "3-2_61-2_70-5");

    Hub().OnLevelFailedPopupShown.Raise();
    Hub().OnLevelFailedPopupShown.Raise();
    EXPECT_EQ(Levels()->LevelFailCount(), 2);
    StartLevel();
    // Starting the level resets the running count, while the stored counts for the file and for
    // the player's lifetime stay.
    EXPECT_EQ(Levels()->LevelFailCount(), 0);
    EXPECT_EQ(Get("level_fail_count_61"), 2);
    EXPECT_EQ(Get("life_time_fail_count"), 2);
}

}  // namespace
}  // namespace game
