#include "aids/countdown/LevelTimerMediator.h"
#include "aids/countdown/LevelTimerView.h"
#include "art/Models.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/slots/Slot.h"
#include "core/registry/ServiceLocator.h"
#include "drive/EveryEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "events/lifecycle/EventRewardGrant.h"
#include "events/wonder_wheel/WonderWheelManager.h"
#include "flow/completion/LevelCompletedPopupViewV2.h"
#include "flow/completion/LevelCompletionMediator.h"
#include "monkey/Monkey.h"
#include "platform/Device.h"
#include "play/BoardTest.h"
#include "shop/screen/IAPShopMediator.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using Invariant = Monkey::Invariant;

std::vector<std::string> WhatOf(const std::vector<Monkey::Fault>& faults) {
    std::vector<std::string> what;
    for (const Monkey::Fault& fault : faults) what.push_back(fault.what);
    return what;
}

/// Remote values that give every level a countdown too short to finish it in, of 8 to 20 seconds by its id.
std::string ShortCountdowns() {
    std::string overrides;
    for (int id = 1; id <= 2000; ++id)
        overrides += fmt::format("{}{{\"LevelID\": {}, \"Duration\": {}}}", id == 1 ? "" : ", ", id, 8 + 4 * (id % 4));
    return fmt::format(R"({{"timer_config": {{"IsEnabled": true, "IsEasyEnabled": true, "IsMediumEnabled": true,
                            "IsHardEnabled": true, "IsVeryHardEnabled": true, "IsStageLevelEnabled": true, "Level": 2}},
                            "TIMER_LEVELS_OVERRIDE_3.8.1": {{"TimerOverrides": [{}]}}}})",
                       overrides);
}

// A short run of the player, with the game killed now and then: no invariant may break, and the ones that apply to
// any play (a win, a move on a board at rest, a kill) must have been checked. One plays against countdowns that run
// out; the last plays with every live event on, beside the real social server, which crashes now and then too.
TEST(Monkey, APlayerAndRandomKillsBreakNoInvariant) {
    const TempFolder folder;
    for (const auto [seed, withServer] : {std::pair<uint64_t, bool>{1, false}, {5, false}, {2, true}}) {
        Monkey::Options options;
        options.seed = seed;
        options.actions = 1000;
        options.kills = 8;
        options.startLevels = {1, 5, 12};
        options.dataFolder = folder / std::to_string(seed);
        const bool timed = seed == 5;
        if (timed) options.remote = ParseTextTable(ShortCountdowns());
        if (withServer) {
            options.remote = ShippedRemote();
            options.startLevels = {kEveryEventLevel};
            options.serverKills = 3;
            options.socialServer = true;
        }
        const Monkey::Report report = Monkey(options).Run();
        EXPECT_THAT(WhatOf(report.faults), testing::IsEmpty()) << "seed " << seed;
        EXPECT_EQ(report.kills, 8);
        EXPECT_EQ(report.checks.at(size_t(Invariant::EventsKeptAcrossKills)), 8) << "seed " << seed;
        // With every event on, each start opens a chain of the events' windows that takes most of a short run.
        if (!withServer) EXPECT_GT(report.levelsWon, 0) << "seed " << seed << ": the monkey never won a level";
        if (timed) EXPECT_GT(report.checks.at(size_t(Invariant::ClockEndsLevel)), 0) << "no countdown ran out";
        for (const Invariant invariant :
             {Invariant::NoErrors, Invariant::WayBack, Invariant::KeptAcrossKills, Invariant::BoardTakesTaps}) {
            EXPECT_GT(report.checks.at(size_t(invariant)), 0) << "seed " << seed << ": " << Monkey::NameOf(invariant);
        }
        if (withServer) {
            EXPECT_EQ(report.serverKills, 3);
            EXPECT_GE(report.serverRestarts, 2) << "a server killed late in the run may still be down at its end";
            EXPECT_GT(report.checks.at(size_t(Invariant::PaidWithRecord)), 0) << "no event or offer paid anything";
        }
    }
}

bool IsPlaying() {
    return Service<GameplayManager>()->GetState() == GameplayManager::State::Playing;
}

// Each invariant sees a fault of its kind, planted in the running game.
TEST(Monkey, EachInvariantFindsAPlantedFault) {
    struct Case {
        Invariant invariant;
        std::string_view remote;
        std::function<void()> plant;
    };
    const Case cases[] = {
        // The board stops taking taps, with no popup over it.
        {Invariant::BoardTakesTaps, "{}",
         [] {
             if (IsPlaying()) Service<GameplayManager>()->SetIsInputEnabled(false);
         }},
        // The countdown stops and is left showing zero.
        {Invariant::ClockEndsLevel,
         R"({"timer_config": {"IsEnabled": true, "IsEasyEnabled": true, "IsMediumEnabled": true,
             "IsHardEnabled": true, "IsVeryHardEnabled": true, "Level": 2},
             "TIMER_LEVELS_OVERRIDE_3.8.1": {"TimerOverrides": [{"LevelID": 5, "Duration": 90},
                                                                 {"LevelID": 6, "Duration": 90}]}})",
         [] {
             const Ref<LevelTimerMediator> countdown = Service<LevelTimerMediator>();
             if (!IsPlaying() || !countdown->IsArmed() || countdown->RemainingDuration() <= 0) return;
             countdown->StopCountdown();
             countdown->view->RenderRemainingSeconds(0, 1, false, true);
         }},
        // A passenger vanishes from the board, and its colour's bus can no longer fill.
        {Invariant::Colours, "{}",
         [] {
             const Ref<GameplayManager> gameplay = Service<GameplayManager>();
             if (IsPlaying() && gameplay->IsQuiet() && !gameplay->level->Characters().empty()) {
                 gameplay->level->RemoveCharacter(gameplay->level->Characters().back());
             }
         }},
        // Nobody on the board takes a tap any more, and nothing decides the level.
        {Invariant::LevelEnds, "{}",
         [] {
             if (!IsPlaying()) return;
             for (const Ref<Slot>& slot : Service<GameplayManager>()->level->AllSlots()) slot->SetCanClick(false);
         }},
        // Everybody stands on a cell that is out of the ways, as a passenger undone onto a sliding block's cell did.
        {Invariant::LevelEnds, "{}",
         [] {
             if (!IsPlaying()) return;
             const Ref<Level> level = Service<GameplayManager>()->level;
             for (const Ref<Slot>& slot : level->AllSlots()) {
                 if (slot->characterInTop) level->RemoveSlotInSlotList(slot);
             }
         }},
        // A gold level is lost as soon as it is stored.
        {Invariant::RewardStored, "{}", [] { Device::Current().Prefs().DeleteKey("GoldenLevels"); }},
        // The wheel pays, and nothing records that it did.
        {Invariant::PaidWithRecord, "{}",
         [] { GrantReward(RewardData{.ID = "Coin", .Amount = 25}, grants::kWonderWheel); }},
        // A debt of a closed edition is stored, then forgotten in a frame that pays nothing.
        {Invariant::OwedIsPaid, "{}",
         [turn = 0]() mutable {
             constexpr std::string_view kOwed = "live_event_owed_WonderWheel";
             if (++turn % 2 == 1) {
                 Device::Current().Prefs().SetString(
                     kOwed,
                     R"({"Rewards": [{"Rewards": [{"ID": "Coin", "Amount": 40}, {"ID": "UndoBooster", "Amount": 2}]}]})");
             } else {
                 Device::Current().Prefs().DeleteKey(kOwed);
             }
         }},
    };
    const TempFolder folder;
    for (const Case& test : cases) {
        const std::string_view name = Monkey::NameOf(test.invariant);
        Monkey::Options options;
        options.actions = 1500;
        options.startLevels = {5};
        options.dataFolder = folder / name;
        options.remote = ParseTextTable(test.remote);
        options.plant = test.plant;
        options.stopAtFault = true;
        // Only the faults of this one count: the others that today's game shows would end the run first.
        for (int other = 0; other < Monkey::kInvariantCount; ++other) {
            if (Invariant(other) != test.invariant) options.unchecked.insert(Invariant(other));
        }
        const Monkey::Report report = Monkey(options).Run();
        EXPECT_GT(report.FaultsOf(test.invariant), 0) << name << ": " << testing::PrintToString(WhatOf(report.faults));
    }
}

class MonkeyReadingTest : public BoardTest {};

// The popup of a win counts its coins over the board, whose world holds numbers of its own, and under the coins at the
// top, whose tap opens the shop over it. The monkey holds the wallet to what the counter reads either way, so that a
// kill on that screen is judged by the coins won, not by a number that happens to share their place.
TEST_F(MonkeyReadingTest, ReadsTheCoinsThatTheWinPopupCountsWhateverLiesBeneathOrOverThem) {
    struct Case {
        std::string_view moment;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"with a number in the world beneath the counter",
         [] {
             const Ref<Camera> camera = Camera::Main();
             const std::optional<Rect> counter = ui::FindVisible("CoinCount");
             art::Sign(&Scene::Current().Root(), "52", 1, camera->ScreenToWorld(counter->Center(), 5));
         }},
        {"with the shop opened over the popup", [this] { TapButton("MoneyHUD"); }},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        if (IsBooted()) ShutDown();
        options.dataFolder = folder / fmt::format("data-{}", i);
        BootAt(8);
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 0; })) << test.moment;
        StartLevel();
        ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); })) << test.moment;
        Settle();
        Send({{0, 0}, {1, 0}});
        ASSERT_TRUE(WaitUntil([&] { return ui::FindVisible("CoinCount").has_value(); })) << test.moment;
        test.act();

        const Ref<ui::Text> counter = Service<LevelCompletionMediator>()->view->coinText;
        std::set<int> read;
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            const std::optional<int> number = NumberShownBy("CoinCount");
            ASSERT_TRUE(number.has_value()) << test.moment << "\n" << Screen();
            EXPECT_EQ(*number, std::stoi(counter->GetText())) << test.moment;
            read.insert(*number);
        }
        EXPECT_GT(read.size(), 2u) << test.moment << ": the count was not seen climbing";
    }
}

// The shop over a board holds its buses back, so that the passengers who are left in the waiting places once the grid
// is empty wait under it for as long as it is open: the board is covered then, though no cell is left to cover, and
// what rests under the shop is no board that has lost its end.
TEST_F(MonkeyReadingTest, AnEmptyGridIsCoveredWhereAPopupLiesOverItsWaitingPassengers) {
    Play({{"RRRGGG"}, "G R"});
    Send({{0, 0}, {1, 0}, {2, 0}});
    Settle();
    ASSERT_EQ(Board()["cells"].AsArray().size(), 3u);
    EXPECT_FALSE(IsCovered(Board()));
    // The shop opens while the last three walk to their bus, before the next bus comes for those who wait.
    for (int x = 3; x < 6; ++x) TapCell(x, 0);
    Service<IAPShopMediator>()->ShowPopup();
    Wait(6);
    const Json held = Board();
    ASSERT_EQ(held["state"].AsString(), "playing") << held.Dump();
    ASSERT_TRUE(held["cells"].AsArray().empty()) << held.Dump();
    EXPECT_TRUE(IsCovered(held)) << held.Dump();

    Service<IAPShopMediator>()->HidePopup();
    EXPECT_FALSE(IsCovered(Board()));
    EXPECT_TRUE(WaitUntil([&] { return Board()["state"].AsString() == "won"; }, 10)) << Board().Dump();
}

}  // namespace
}  // namespace game
