/*
 * Boots the game on stored preferences, as a player's save holds them, and checks that the events
 * read the same progress from them. Each entry of `kSaves` brings the remote config, the level,
 * the stored keys and a function with the expectations. The one test writes config and keys into
 * the options, opens the home screen and calls that function on itself.
 */
#include "aids/lives/LifeController.h"
#include "core/registry/ServiceLocator.h"
#include "events/battle_pass/BattlePassStore.h"
#include "events/world_streak/WinStreakController.h"
#include "events/world_streak/WinStreakWorld.h"
#include "play/BoardTest.h"

namespace game {
namespace {

/// The current window of the built-in world streak, Saturday 08:00 to Sunday 22:00 around the test clock's noon, as
/// the game stores it.
const Preferences::Values kWorldStreakWindow = {{"WINSTREAK_EVENT_START", "2026-12-26T08:00:00"},
                                                {"WINSTREAK_EVENT_END", "2026-12-27T22:00:00"},
                                                {"WINSTREAK_EVENT_NAME", "Event2"}};

// Works on a copy, so the shared window constant stays as it is. `insert` keeps keys that are
// already there: on a clash `values` wins over `more`.
Preferences::Values With(Preferences::Values values, const Preferences::Values& more) {
    values.insert(more.begin(), more.end());
    return values;
}

// Declared ahead because the struct's function pointer takes the fixture, while the fixture takes
// the struct as its parameter type.
class SavedProgressTest;

/// Stored keys as a save from an earlier release holds them, and what the game must make of them.
struct SavedProgress {
    std::string_view name;
    std::string_view config;
    int level;
    Preferences::Values save;
    // A plain function pointer, so the lambdas in `kSaves` cannot capture anything; all they need
    // comes through `test`.
    void (*expect)(SavedProgressTest& test);
};

// GoogleTest finds this by its argument and prints the name instead of the contents of the struct.
void PrintTo(const SavedProgress& save, std::ostream* out) {
    *out << save.name;
}

// The using-declarations make these members public, since the functions in `kSaves` are not
// members and could not call them otherwise.
class SavedProgressTest : public BoardTest, public testing::WithParamInterface<SavedProgress> {
public:
    using BoardTest::CanTap, BoardTest::Get, BoardTest::Screen, BoardTest::Sees, BoardTest::TapButton,
        BoardTest::WaitUntil;
};

const SavedProgress kSaves[] = {
    {"BattlePass",
     R"({"events_config_v3": {"Events": [{"EventType": "BattlePass", "IsActive": true, "TimeType": "Monthly",
        "StartHour": 0, "EndHour": 23, "StartLevel": 1}]}, "battle_pass_event_config_v3": {"IsActive": true,
        "PremiumPassProductID": "vantor_battlepass_premium", "PremiumMaxLivesCount": 8}})",
     5,
     {{"BattlePassPrefData",
       R"({"EndDate":"12/31/2026 23:59:59","IsPremiumActive":true,"BattlePassPointCount":2,"LastUnlockedTier":3,)"
       R"("FreeTiersClaimedStatus":"0,2","PremiumTiersClaimedStatus":"0","IsAllTiersUnlocked":false,)"
       R"("IsAnnouncePanelShown":true,"IsInfoForceShown":true,"CurrentBonusBankValue":4,"TotalBonusBankValue":200,)"
       R"("BonusBankCompleted":false})"},
      {"BattlePassIsPremiumActiveNewKey", 1}},
     [](SavedProgressTest& test) {
         // The stored end date, 31 December, is still ahead of the test clock's 26 December, so
         // the saved pass is the current one.
         EXPECT_TRUE(BattlePassStore::GetPremiumActive());
         // The 8 is the config's `PremiumMaxLivesCount`, which shows that the stored premium flag
         // reaches the lives as well.
         EXPECT_EQ(Service<LifeController>()->MaxLives(), 8);
         EXPECT_EQ(BattlePassStore::GetLastUnlockedTier(), 3);
         EXPECT_EQ(BattlePassStore::GetBattlePassPointCount(), 2);
         // `false` asks for the free list, "0,2": tier 2 is claimed and tier 1 is not. The premium
         // list, "0", would give false for both.
         EXPECT_TRUE(BattlePassStore::GetTierRewardClaimStatus(2, false));
         EXPECT_FALSE(BattlePassStore::GetTierRewardClaimStatus(1, false));
         EXPECT_EQ(BattlePassStore::GetTotalBonusBankValue(), 200);
         EXPECT_EQ(test.Get("BattlePassIsPremiumActiveNewKey"), 1);
     }},
    {"WorldStreakUnderWay", R"({"WIN_STREAK_3.8": {"enabled": true}, "RATE_US_AFTER_LEVEL": 1000})", 6,
     With(kWorldStreakWindow, {{"WIN_STREAK", 5}, {"WIN_STREAK_LAST_CHEST", 3}}),
     [](SavedProgressTest& test) {
         const auto controller = Service<WinStreakController>();
         EXPECT_TRUE(controller->IsEnabledAndInTime());
         EXPECT_EQ(controller->CurrentWinStreak(), 5);
         // With a streak of 5 and the last chest taken at 3, the next one waits on podium 6.
         EXPECT_TRUE(controller->worldController->Podiums().at(6)->isNextChest) << "the chest at 3 is opened";
         EXPECT_EQ(test.Get("WIN_STREAK"), 5);
         EXPECT_EQ(test.Get("WINSTREAK_EVENT_END"), "2026-12-27T22:00:00");
     }},
    {"WorldStreakCompleted", R"({"WIN_STREAK_3.8": {"enabled": true}, "RATE_US_AFTER_LEVEL": 1000})", 6,
     With(kWorldStreakWindow, {{"WIN_STREAK_COMPLETED", 1}}),
     [](SavedProgressTest& test) {
         // The window is the same as in the case before and still open, so it is the stored
         // completion that ends the event.
         EXPECT_FALSE(Service<WinStreakController>()->IsEnabledAndInTime());
         EXPECT_EQ(test.Get("WIN_STREAK_COMPLETED"), 1);
     }},
    {"ConsecutiveWinsExplained",
     R"({"consecutive_win_config": {"IsActive": true, "UnlockLevel": 3}})",
     5,
     {{"consecutive_tutorial_info", 1}},
     [](SavedProgressTest& test) {
         test.TapButton("PlayButton");
         // Waits for the panel first; checked earlier, the missing introduction below would prove
         // nothing.
         ASSERT_TRUE(test.WaitUntil([&] { return test.CanTap("ConsecutiveWinPlayButton"); })) << test.Screen();
         EXPECT_FALSE(test.Sees("NEW! Free power-ups"));
     }},
};

TEST_P(SavedProgressTest, AnEarlierSaveReadsAsTheSameProgress) {
    Config(GetParam().config);
    // Overwrites what the fixture has set, so the save has the last word. This has to precede
    // `OpenHome`, as preferences count only at a boot.
    for (const auto& [key, value] : GetParam().save) options.preferences.insert_or_assign(key, value);
    OpenHome(GetParam().level);
    GetParam().expect(*this);
}

// The entry's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachEvent, SavedProgressTest, testing::ValuesIn(kSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
