#include "core/registry/ServiceLocator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "events/battle_pass/BattlePassBonusBank.h"
#include "events/battle_pass/BattlePassPanel.h"
#include "events/battle_pass/BattlePassRowView.h"
#include "events/battle_pass/BattlePassStore.h"
#include "events/dynamic_quest/DynamicQuestMainPanel.h"
#include "events/progress_bar/EventBar.h"
#include "events/task_event/TaskEventManager.h"
#include "events/win_streak/WinStreakPrefs.h"
#include "events/win_streak/WinStreakTier.h"
#include "events/wonder_wheel/WonderWheelPrefs.h"
#include "flow/rewards/RewardUI.h"
#include "play/BoardTest.h"
#include "shop/screen/IAPShopMediator.h"

namespace game {
namespace {

constexpr Vec2Int kSizes[] = {{540, 960}, {540, 1260}};

/// The screens of a Saturday's home map at level 30 with the shipped values, each opened through taps.
class ScreensTest : public BoardTest {
protected:
    /// Runs the body on the home map at each size, in a game of its own that starts from the same preferences and
    /// time: those that the test has set, and the first-time screens seen.
    void AtEachSize(const std::function<void()>& body) {
        SeenFirstTimeScreens();
        const auto preferences = options.preferences;
        const std::optional<DateTime> start = options.clock.start;
        for (const Vec2Int size : kSizes) {
            SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
            ShippedConfig();
            options.size = size;
            options.dataFolder = folder / fmt::format("data-{}x{}", size.x, size.y);
            options.preferences = preferences;
            options.clock.start = start;
            BootAt(30);
            WaitForHomeStepsPastTheirScreens();
            Wait(1);
            body();
            ShutDown();
        }
    }

    /// Every open panel of that name lies inside the screen, from edge to edge, all of it.
    void ExpectInside(std::string_view name) const {
        int open = 0;
        const std::function<void(const Object&)> visit = [&](const Object& node) {
            for (const Ref<Object>& child : node.Children()) {
                if (!child->IsActive()) continue;
                if (child->Name() == name && child->rect) {
                    ++open;
                    const Rect panel = ui::Canvas::ScreenRect(child);
                    EXPECT_GE(panel.min.x, 0) << name;
                    EXPECT_LE(panel.max.x, float(options.size.x)) << name;
                }
                visit(*child);
            }
        };
        visit(Scene::Current().Root());
        EXPECT_EQ(open, 1) << name << Screen();
    }

    /// What a row of a list opens over its neighbours lies inside the list, which hides what passes its ends, and
    /// inside the screen's edges, and no row drawn after its own covers it.
    void ExpectReadableInList(const Ref<Object>& opened, const Ref<Object>& row, const Rect& list) const {
        const Rect rect = ui::Canvas::ScreenRect(opened);
        EXPECT_GE(rect.min.x, 0);
        EXPECT_LE(rect.max.x, float(options.size.x));
        EXPECT_GE(rect.min.y, list.min.y) << "under the list's top";
        EXPECT_LE(rect.max.y, list.max.y) << "above the list's foot";
        const std::vector<Ref<Object>>& rows = row->Parent()->Children();
        for (auto after = std::ranges::find(rows, row) + 1; after != rows.end(); ++after) {
            if ((*after)->IsActive()) EXPECT_TRUE(ui::Canvas::ScreenRect(*after).Intersection(rect).IsEmpty());
        }
    }

    /// Opens the screen with the home button, checks it and closes it again with the button of that name.
    void Visit(std::string_view homeButton, std::string_view name, std::string_view closeButton = "CloseButton") {
        TapButton(homeButton);
        Wait(1.5);
        ExpectTidyScreen(name);
        EXPECT_FALSE(CanTap("SettingsButton")) << name << Screen();
        TapButton(closeButton);
        Wait(1);
        EXPECT_TRUE(CanTap("SettingsButton")) << "after " << name << Screen();
    }
};

TEST_F(ScreensTest, TheEventScreensHideTheSettingsButtonTheyCoverAndBringItBackWhenClosed) {
    AtEachSize([&] {
        ExpectTidyScreen("home");
        Visit("WonderWheelButton", "wheel");
        Visit("LuckySlotButton", "slot");
        // The pass may open with its page of how it works, over its close button.
        TapButton("BattlePassButton");
        Wait(0.2);
        EXPECT_FALSE(CanTap("SettingsButton")) << "while the pass opens" << Screen();
        Wait(3);
        if (CanTap("PassInfoClose")) {
            ExpectTidyScreen("pass-info");
            // A long rule takes two lines at the size of the short ones rather than shrinking.
            const float line = FindText("Win levels to earn tickets")->Size().y;
            for (const char* rule :
                 {"Tickets unlock the pass's stages", "Claim a free reward at every stage",
                  "Premium adds a second reward and more lives", "After the last stage, tickets fill the Bonus Bank"}) {
                ASSERT_TRUE(FindText(rule)) << rule;
                EXPECT_GE(FindText(rule)->Size().y, line - 1) << rule;
            }
            TapButton("PassInfoClose");
            Wait(1);
        }
        ExpectTidyScreen("pass");
        TapButton("CloseButton");
        Wait(1);
        EXPECT_TRUE(CanTap("SettingsButton")) << Screen();
    });
}

TEST_F(ScreensTest, TheBonusBanksDescriptionStandsClearOfItsTitleAndItsBar) {
    AtEachSize([&] {
        // Each text that the bank may show, the longest of them for a premium pass with stages still locked.
        for (const bool premium : {false, true}) {
            for (const bool unlocked : {false, true}) {
                SCOPED_TRACE(fmt::format("premium {}, all unlocked {}", premium, unlocked));
                BattlePassStore::SetPremiumActive(premium);
                BattlePassStore::SetAllTiersUnlocked(unlocked);
                TapButton("BattlePassButton");
                Wait(3);
                if (CanTap("PassInfoClose")) {
                    TapButton("PassInfoClose");
                    Wait(1);
                }
                // The bank stands under the last stage.
                const Ref<ui::RecyclingList> list = Scene::Current().Root().FindAll<BattlePassPanel>().front()->list;
                list->ScrollToRow(list->Count() - 1, 0.5f);
                Wait(1.5);
                const Ref<BattlePassBonusBank> bank = Scene::Current().Root().FindAll<BattlePassBonusBank>().front();
                ASSERT_TRUE(bank->SceneObject()->IsActive()) << Screen();
                ExpectTidyScreen(
                    fmt::format("pass-bonus-bank-{}{}", premium ? "premium" : "free", unlocked ? "-unlocked" : ""));
                const std::optional<Rect> title = FindText("BONUS BANK");
                const std::optional<Rect> text = FindText(bank->description->GetText());
                ASSERT_TRUE(title && text) << Screen();
                const float gap = 0.02f * float(options.size.x);
                EXPECT_GE(text->min.y - title->max.y, gap);
                if (unlocked) EXPECT_GE(ui::Canvas::ScreenRect(bank->bar->SceneObject()).min.y - text->max.y, gap);
                TapButton("CloseButton");
                Wait(1);
            }
        }
    });
}

TEST_F(ScreensTest, EveryRewardBubbleOfThePassOpensInsideTheListAndOverTheRowsAroundIt) {
    AtEachSize([&] {
        TapButton("BattlePassButton");
        Wait(3);
        if (CanTap("PassInfoClose")) TapButton("PassInfoClose");
        Wait(1);
        const Rect view = ui::Canvas::ScreenRect(Scene::Current().Root().FindAll<BattlePassPanel>().front()->list);
        std::vector<Rect> infos;
        for (const ui::SeenButton& button : ui::ReachableButtons()) {
            if (button.name == "FreeInfo" || button.name == "PremiumInfo") infos.push_back(button.rect);
        }
        ASSERT_GE(infos.size(), 6u) << Screen();
        for (const Rect& info : infos) {
            SCOPED_TRACE(fmt::format("the info button at {}, {}", info.min.x, info.min.y));
            Tap(info.Center());
            Wait(0.3);
            Ref<BattlePassRowView> row;
            Ref<Object> bubble;
            for (const Ref<BattlePassRowView>& each : Scene::Current().Root().FindAll<BattlePassRowView>()) {
                for (const BattlePassRowView::Cell* cell : {&each->freeCell, &each->premiumCell}) {
                    for (const Ref<Object>& shown : {cell->bubble, cell->chestBubble}) {
                        if (shown->IsActive()) row = each, bubble = shown;
                    }
                }
            }
            ASSERT_TRUE(bubble) << Screen();
            ExpectReadableInList(bubble, row->SceneObject(), view);
            Tap(info.Center());
            Wait(0.3);
            EXPECT_FALSE(bubble->IsActive());
        }
        TapButton("CloseButton");
    });
}

// The pages that stand under the hearts and coins, which stay over them: the buttons that open each, the object
// whose sky is the page, and the button that closes it.
TEST_F(ScreensTest, TheWeeklyTasksAndTheQuestsPagesStandUnderTheHeartsAndCoins) {
    struct Page {
        std::vector<const char*> open;
        const char* page;
        const char* close;
    };
    const Page kPages[] = {
        {{"TaskEventButton"}, "TaskEventPanel", "TaskEventClose"},
        {{"DynamicQuestBarButton"}, "MainPage", "DynamicQuestClose"},
        {{"DynamicQuestBarButton", "DynamicQuestInfo"}, "InfoPage", "DynamicQuestClose"},
    };
    AtEachSize([&] {
        for (const Page& visit : kPages) {
            SCOPED_TRACE(visit.page);
            for (const char* button : visit.open) {
                TapButton(button);
                Wait(1.5);
            }
            const Rect page = ui::Canvas::ScreenRect(FindNamed(*FindNamed(Scene::Current().Root(), visit.page), "Sky"));
            for (const char* counter : {"LivesHUD", "MoneyHUD"}) {
                const std::optional<Rect> bar = ui::FindVisible(counter);
                ASSERT_TRUE(bar) << counter << Screen();
                EXPECT_GT(page.min.y, bar->max.y) << counter;
            }
            TapButton(visit.close);
            ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton") && CanTap("SettingsButton"); })) << Screen();
        }
    });
}

TEST_F(ScreensTest, EveryCheckpointOfTheWheelsBarOpensItsPanelWithinTheScreenAndTheBarShowsThePoints) {
    const auto tapCheckpoint = [&](int index) {
        const std::optional<Rect> checkpoint = ui::FindVisible(fmt::format("Checkpoint{}", index));
        ASSERT_TRUE(checkpoint) << Screen();
        Tap(checkpoint->Center());
        Wait(0.3);
    };
    AtEachSize([&] {
        TapButton("WonderWheelButton");
        Wait(1.5);
        for (int index = 0; index < 6; ++index) {
            SCOPED_TRACE(index);
            tapCheckpoint(index);
            ExpectTidyScreen(fmt::format("wheel-checkpoint{}", index));
            ExpectInside("Info");
            TapName("WheelTapCatcher");
            Wait(0.3);
        }
        TapButton("CloseButton");
        Wait(1);

        // The last checkpoint asks for 200.
        WonderWheelPrefs::SetCurrentWonderWheelCollectable(199);
        TapButton("WonderWheelButton");
        Wait(1.5);
        EXPECT_EQ(FindNamed(Scene::Current().Root(), "WheelPoints")->Find<ui::Text>()->GetText(), "199");
        tapCheckpoint(5);
        EXPECT_TRUE(Sees("1 point to")) << Screen();
        ExpectInside("Info");
    });
}

TEST_F(ScreensTest, EveryChestOfTheLuckySlotOpensItsPanelWithinTheScreen) {
    AtEachSize([&] {
        TapButton("LuckySlotButton");
        Wait(2);
        if (CanTap("LuckySlotInfoClose")) TapButton("LuckySlotInfoClose");
        std::vector<Rect> chests;
        for (const ui::SeenButton& button : ui::ReachableButtons()) {
            if (button.name == "LuckySlotChestButton") chests.push_back(button.rect);
        }
        ASSERT_EQ(chests.size(), 3u) << Screen();
        for (size_t index = 0; index < chests.size(); ++index) {
            SCOPED_TRACE(index);
            Tap(chests[index].Center());
            Wait(0.3);
            ExpectTidyScreen(fmt::format("slot-chest{}", index));
            ExpectInside("Info");
            TapName("LuckySlotTapCatcher");
            Wait(0.3);
        }
    });
}

// What a screen plays with stands together in the middle of the room under its header, so that a taller screen
// leaves as much room above it as below rather than an empty foot: the screen, its header, the first and the last of
// what stands under it.
TEST_F(ScreensTest, TheWheelAndTheSlotStandInTheMiddleOfTheRoomUnderTheirHeaders) {
    struct Room {
        const char* open;
        const char* screen;
        const char* header;
        const char* first;
        const char* last;
        const char* close = "CloseButton";
        /// What ends the room below, where it is not the screen's foot.
        const char* foot = nullptr;
        /// The rows of the last, where it is a list: they run on to its foot.
        const char* rows = nullptr;
    };
    const Room kRooms[] = {
        {"LuckySlotButton", "LuckySlot", "Clock", "Machines", "Bottom"},
        {"WonderWheelButton", "WonderWheel", "TokenEarn", "WheelStand", "WheelSpinButton"},
        {"TaskEventButton", "TaskEventPanel", "Clock", "Track", "Tasks", "TaskEventClose", "Sky", "Task"},
    };
    AtEachSize([&] {
        for (const Room& room : kRooms) {
            SCOPED_TRACE(room.screen);
            TapButton(room.open);
            Wait(2);
            if (CanTap("LuckySlotInfoClose")) TapButton("LuckySlotInfoClose");
            const Ref<Object> screen = FindNamed(Scene::Current().Root(), room.screen);
            ASSERT_TRUE(screen) << Screen();
            const Rect header = ui::Canvas::ScreenRect(FindNamed(*screen, room.header));
            const Rect first = ui::Canvas::ScreenRect(FindNamed(*screen, room.first));
            const Rect last = ui::Canvas::ScreenRect(FindNamed(*screen, room.last));
            const float above = first.min.y - header.max.y;
            const float foot =
                room.foot ? ui::Canvas::ScreenRect(FindNamed(*screen, room.foot)).max.y : float(options.size.y);
            const float below = foot - last.max.y;
            EXPECT_GT(above, 0);
            EXPECT_GT(last.min.y, first.min.y);
            if (!room.rows) {
                EXPECT_NEAR(above, below, 0.05f * float(options.size.y)) << "as much room above as below";
            } else {
                float lowest = 0;
                const std::function<void(const Object&)> visit = [&](const Object& node) {
                    for (const Ref<Object>& child : node.Children()) {
                        if (!child->IsActive()) continue;
                        if (child->Name() == room.rows) lowest = std::max(lowest, ui::Canvas::ScreenRect(child).max.y);
                        visit(*child);
                    }
                };
                visit(*screen);
                EXPECT_GT(lowest, last.max.y - 0.01f * float(options.size.y)) << "no empty band under the rows";
                // A list that the room cannot hold whole fills it and scrolls.
                if (lowest < last.max.y + 1) {
                    EXPECT_NEAR(above, below, 0.05f * float(options.size.y)) << "as much room above as below";
                }
            }
            TapButton(room.close);
            Wait(1);
        }
    });
}

TEST_F(ScreensTest, EveryChestOfTheWeeklyTasksBarListsWhatItHoldsWithinTheScreenUntilAPressBesideIt) {
    AtEachSize([&] {
        TapButton("TaskEventButton");
        Wait(1.5);
        const std::vector<Ref<EventBarCheckpoint>> chests = Service<TaskEventManager>()->bar->Checkpoints();
        ASSERT_EQ(chests.size(), 3u) << Screen();
        for (const Ref<EventBarCheckpoint>& chest : chests) {
            SCOPED_TRACE(chest->Index());
            ASSERT_FALSE(chest->Data().RewardData.ChestType.empty());
            Tap(ui::Canvas::ScreenRect(chest->button->SceneObject()).Center());
            Wait(0.3);
            ASSERT_TRUE(chest->infoPanel->IsActive()) << Screen();
            ExpectTidyScreen(fmt::format("task-chest{}", chest->Index()));
            ExpectInside("Info");
            // One cell for each of the chest's rewards, over the tasks under the bar.
            EXPECT_EQ(chest->infoItems->Children().size(), chest->Data().RewardData.Rewards.size());
            const Rect info = ui::Canvas::ScreenRect(chest->infoPanel);
            EXPECT_GT(info.min.y, ui::Canvas::ScreenRect(Service<TaskEventManager>()->bar->track).max.y);
            TapName("TaskEventTapCatcher");
            Wait(0.3);
            EXPECT_FALSE(chest->infoPanel->IsActive());
        }
        TapButton("TaskEventClose");
    });
}

TEST_F(ScreensTest, TheQuestsLadderNumbersItsTiersBesideTheirCardsAndLeavesTheTierBeingFilledOpen) {
    AtEachSize([&] {
        TapButton("DynamicQuestBarButton");
        Wait(1.5);
        ExpectTidyScreen("quest");
        std::vector<Ref<DynamicQuestTier>> rows = Scene::Current().Root().FindAll<DynamicQuestTier>();
        std::erase_if(rows, [](const Ref<DynamicQuestTier>& row) { return !row->SceneObject()->IsActive(); });
        ASSERT_GE(rows.size(), 4u) << Screen();
        for (const Ref<DynamicQuestTier>& row : rows) {
            SCOPED_TRACE(row->Index());
            const Rect number = ui::Canvas::ScreenRect(row->indexText->SceneObject()->Parent());
            const Rect card = ui::Canvas::ScreenRect(FindNamed(*row->SceneObject(), "Card"));
            EXPECT_GT(number.min.x, 0);
            EXPECT_LT(number.max.x, card.min.x) << "the number stands left of its card";
            EXPECT_EQ(row->indexText->GetText(), fmt::to_string(row->Index() + 1));
            // A new quest fills its first tier.
            EXPECT_EQ(row->lock->IsActive(), row->Index() > 0);
            EXPECT_EQ(row->currentBackground->IsActive(), row->Index() == 0);
            EXPECT_EQ(row->upperLine->IsActive(), row->Index() + 1 < 6) << "the line down to the next tier";
            EXPECT_EQ(row->lowerLine->IsActive(), row->Index() > 0) << "the line up to the tier before";
        }
        TapButton("DynamicQuestClose");
    });
}

TEST_F(ScreensTest, TheQuestsInfoPageSpreadsOverItsPageAndClosesThePanelFromItsCorner) {
    AtEachSize([&] {
        TapButton("DynamicQuestBarButton");
        Wait(1.5);
        TapButton("DynamicQuestInfo");
        Wait(1);
        ExpectTidyScreen("quest-info-page");
        // The page's parts, top to bottom, leave no band of it empty that is taller than a fifth of the page.
        const Ref<Object> info = FindNamed(Scene::Current().Root(), "InfoPage");
        ASSERT_TRUE(info && info->IsActive()) << Screen();
        const Rect page = ui::Canvas::ScreenRect(info);
        std::vector<Rect> parts;
        for (const Ref<Object>& part : info->Children()) {
            if (part->IsActive() && part->Name() != "Sky") parts.push_back(ui::Canvas::ScreenRect(part));
        }
        std::ranges::sort(parts, {}, [](const Rect& part) { return part.min.y; });
        ASSERT_GE(parts.size(), 4u) << "the title, the progress, the rules and the play button";
        float reached = page.min.y;
        for (const Rect& part : parts) {
            EXPECT_LT(part.min.y - reached, page.Size().y / 5) << "an empty band above " << part.min.y;
            reached = std::max(reached, part.max.y);
        }
        EXPECT_LT(page.max.y - reached, page.Size().y / 5) << "the page's foot is empty";
        // The page shows the quest's progress as the ladder's page does.
        EXPECT_TRUE(Sees("0/5")) << Screen();

        // Its close button closes the panel without starting a level.
        ASSERT_TRUE(CanTap("DynamicQuestClose")) << Screen();
        const Rect close = ui::FindVisible("DynamicQuestClose").value();
        EXPECT_TRUE(page.Contains(close.Center())) << "on the page's corner";
        TapButton("DynamicQuestClose");
        ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton") && CanTap("SettingsButton"); }, 3)) << Screen();
        EXPECT_FALSE(info->IsActive());
        EXPECT_FALSE(CanTap("PowerUpPlayButton")) << "no level is on its way";
    });
}

TEST_F(ScreensTest, EveryTierOfTheQuestOpensItsInfoInsideTheLadderAndOverTheRowsAroundIt) {
    AtEachSize([&] {
        TapButton("DynamicQuestBarButton");
        Wait(1.5);
        const Rect ladder =
            ui::Canvas::ScreenRect(Scene::Current().Root().FindAll<DynamicQuestMainPanel>().front()->list);
        std::vector<Rect> infos;
        for (const ui::SeenButton& button : ui::ReachableButtons()) {
            if (button.name == "TierInfo") infos.push_back(button.rect);
        }
        ASSERT_GE(infos.size(), 4u) << Screen();
        for (const Rect& info : infos) {
            SCOPED_TRACE(fmt::format("the info button at {}, {}", info.min.x, info.min.y));
            Tap(info.Center());
            Wait(0.3);
            std::vector<Ref<DynamicQuestTier>> open = Scene::Current().Root().FindAll<DynamicQuestTier>();
            std::erase_if(open, [](const Ref<DynamicQuestTier>& row) { return !row->infoBox->IsActive(); });
            ASSERT_EQ(open.size(), 1u) << Screen();
            ExpectReadableInList(open.front()->infoBox, open.front()->SceneObject(), ladder);
            Tap(info.Center());
            Wait(0.3);
            EXPECT_FALSE(open.front()->infoBox->IsActive());
        }
        TapButton("DynamicQuestClose");
    });
}

TEST_F(ScreensTest, TheShopShowsTheWeekendDealOnItsOfferCard) {
    AtEachSize([&] {
        TapButton("ShopTab");
        WaitForText("Weekend Offer");
        Wait(0.5);
        ExpectTidyScreen("shop");
        // The card's slot is named after the pack that it stands for when no offer runs.
        EXPECT_TRUE(CanTap("vantor_unlimitedlives_coins_01")) << Screen();
        EXPECT_TRUE(Sees("Weekend Offer")) << Screen();
        TapButton("vantor_unlimitedlives_coins_01");
        WaitForText("$2.99");
    });
}

TEST_F(ScreensTest, TheRocketsChestsListTheirPrizesAsPicturesWithAmounts) {
    AtEachSize([&] {
        // Three wins in a row reach the first chest, whose claim then stands beside its prizes.
        WinStreakPrefs::SetWinStreakCurrentTier(3);
        TapButton("WinStreakButton");
        ASSERT_TRUE(WaitUntil([&] { return CanTap("ClaimTier3"); }, 10)) << Screen();
        Wait(1);
        ExpectTidyScreen("rocket");
        Ref<WinStreakTier> tier;
        for (const Ref<WinStreakTier>& row : Scene::Current().Root().FindAll<WinStreakTier>()) {
            if (row->chestButton->SceneObject()->Name() == "ChestTier3") tier = row;
        }
        ASSERT_TRUE(tier) << Screen();
        ASSERT_EQ(tier->rewardCells.size(), 3u);
        std::vector<std::string> shown;
        for (const Ref<RewardUI>& cell : tier->rewardCells) {
            if (!cell->SceneObject()->IsActive() || !cell->SceneObject()->Parent()->IsActive()) continue;
            shown.push_back(fmt::format("{} {}", cell->rewardImage->sprite,
                                        cell->rewardAmount->SceneObject()->Find<ui::Text>()->GetText()));
            const Rect rect = ui::Canvas::ScreenRect(cell->SceneObject()->Parent());
            for (const std::string_view button : {"ChestTier3", "ClaimTier3"}) {
                const std::optional<Rect> other = ui::FindVisible(button);
                if (other) EXPECT_TRUE(rect.Intersection(*other).IsEmpty()) << button;
            }
        }
        EXPECT_THAT(shown, testing::ElementsAre("coins_3 100", "booster_undo x1"));
        EXPECT_FALSE(Sees("100 x1"));
    });
}

TEST_F(ScreensTest, TheLaddersFirstCardStandsRightUnderItsHeader) {
    AtEachSize([&] {
        TapButton("LadderOfferButton");
        WaitForText("Treasure Ladder");
        Wait(1);
        ExpectTidyScreen("ladder");
        const Rect clock = ui::FindVisible("Time").value();
        const Rect first = ui::FindVisible("LadderClaim_0").value();
        // The card's middle, where its claim button stands, lies within a card's height of the countdown.
        EXPECT_LT(first.Center().y - clock.max.y, 0.2f * float(options.size.x)) << Screen();
        TapButton("CloseButton");
    });
}

TEST_F(ScreensTest, ThePiratePassFliesAPirateFlag) {
    Config(R"({"pirate_pass_active": true})");
    AtEachSize([&] {
        TapButton("BattlePassButton");
        Wait(3);
        if (CanTap("PassInfoClose")) TapButton("PassInfoClose");
        WaitForText("PIRATE PASS");
        Wait(1);
        ExpectTidyScreen("pirate-pass");
        std::multiset<std::string> flags;
        for (const Ref<ui::Image>& image : FindNamed(Scene::Current().Root(), "BattlePass")->FindAll<ui::Image>()) {
            if (image->IsActiveAndEnabled() && image->sprite.ends_with("flag")) flags.insert(image->sprite);
        }
        EXPECT_THAT(flags, testing::Contains("pirate_flag"));
        EXPECT_THAT(flags, testing::Not(testing::Contains("flag")));
        TapButton("CloseButton");
    });
}

// The other screens that the home map opens: the button that opens each, one that shows it is the one open, and
// the one that closes it.
TEST_F(ScreensTest, EveryOtherScreenOfTheHomeMapIsTidy) {
    struct Visit {
        const char* open;
        const char* inside;
        const char* close;
    };
    const Visit kScreens[] = {
        {"SalesButton", "Buy_weekend_offer", "CloseButton"},
        {"TaskEventButton", "TaskEventClose", "TaskEventClose"},
        {"SharkChaseButton", "SharkChasePlay", "CloseButton"},
        {"WorldStreakButton", "WorldCloseButton", "WorldCloseButton"},
        {"NoAdsButton", "AcceptButton", "CloseButton"},
        {"ProfileButton", "EditProfileButton", "CloseButton"},
        {"SkinsTab", "SkinPlane", "HomeTab"},
        {"RankingTab", "WeeklyTab", "HomeTab"},
    };
    AtEachSize([&] {
        for (const Visit& visit : kScreens) {
            SCOPED_TRACE(visit.open);
            TapButton(visit.open);
            Wait(1.5);
            EXPECT_TRUE(CanTap(visit.inside)) << Screen();
            ExpectTidyScreen(visit.open);
            TapButton(visit.close);
            ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton") && CanTap("SettingsButton"); })) << Screen();
            Wait(0.5);
        }
    });
}

// The pages, popups and panels that the home map's screens open in turn: the buttons tapped to open it, and those
// tapped to close it again.
TEST_F(ScreensTest, EveryPageAndPopupThatTheHomeMapsScreensOpenIsTidy) {
    struct Visit {
        const char* name;
        std::vector<const char*> open;
        std::vector<const char*> close;
        // A rules page's rules, each read at the size of the first: a long one takes two lines rather than shrinking.
        std::vector<const char*> rules = {};
    };
    const Visit kScreens[] = {
        {"settings", {"SettingsButton"}, {"CloseButton"}},
        {"wheel-info",
         {"WonderWheelButton", "WheelInfoButton"},
         {"WheelInfoClose", "CloseButton"},
         {"A lost level ends the streak", "Win levels to earn Wonder Tokens", "Spend tokens to spin the wheel",
          "Multipliers spend more for more", "Points fill the bar with rewards"}},
        {"slot-info",
         {"LuckySlotButton", "LuckySlotInfoButton"},
         {"LuckySlotInfoClose", "CloseButton"},
         {"Every spin wins a prize", "Watch videos to unlock a machine", "Spins fill the bar with chests",
          "The machines come back every few hours"}},
        {"task-info", {"TaskEventButton", "TaskEventInfo"}, {"TaskEventInfoClose", "TaskEventClose"}},
        {"quest-info", {"DynamicQuestBarButton", "DynamicQuestInfo"}, {"DynamicQuestPlay", "CloseButton"}},
        {"weekly-info", {"RankingTab", "WeeklyInfoButton"}, {"WeeklyInfoClose", "HomeTab"}},
        {"profile-edit", {"ProfileButton", "EditProfileButton"}, {"CloseButton"}},
        {"pre-level", {"PlayButton"}, {"CloseButton"}},
        // The pass opens with its rules the first time.
        {"pass-info", {"BattlePassButton"}, {"PassInfoClose", "CloseButton"}},
        {"pass-premium",
         {"BattlePassButton", "UnlockPremiumButton"},
         {"CloseButton", "CloseButton"},
         {"8 lives instead of 5", "A premium reward at every stage"}},
        {"pass-skip", {"BattlePassButton", "SkipTierButton"}, {"SkipTierNo", "CloseButton"}},
        {"coins", {"MoneyHUD"}, {"HomeTab"}},
    };
    AtEachSize([&] {
        for (const Visit& visit : kScreens) {
            SCOPED_TRACE(visit.name);
            for (const char* button : visit.open) {
                ASSERT_TRUE(WaitUntil([&] { return CanTap(button); }, 5)) << button << Screen();
                TapButton(button);
                Wait(1.5);
            }
            // Info pages bring their lines in one after the other.
            Wait(2);
            ExpectTidyScreen(visit.name);
            for (const char* rule : visit.rules) {
                ASSERT_TRUE(FindText(rule)) << rule << Screen();
                EXPECT_GE(FindText(rule)->Size().y, FindText(visit.rules.front())->Size().y - 1) << rule;
            }
            for (const char* button : visit.close) {
                ASSERT_TRUE(WaitUntil([&] { return CanTap(button); }, 5)) << button << Screen();
                TapButton(button);
                Wait(1);
            }
            ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton") && CanTap("SettingsButton"); })) << Screen();
            Wait(0.5);
        }
    });
}

TEST_F(ScreensTest, AWinsResultPanelAndEachScreenOnTheWayHomeAreTidyAndTheSameAtEachSize) {
    // The buttons that lead on from each screen, at each size.
    std::vector<std::vector<std::string>> ways;
    AtEachSize([&] {
        std::vector<std::string>& way = ways.emplace_back();
        TapButton("PlayButton");
        TapButton("PowerUpCard0");
        TapButton("PowerUpPlayButton");
        ASSERT_TRUE(WaitUntil([&] { return CanTap("BuySkinButton"); })) << Screen();
        TapButton("CloseButton");
        Wait(1);
        Settle();
        Send({{0, 0}, {1, 0}});
        ASSERT_TRUE(WaitUntil([&] { return State() == "won"; })) << Screen();
        const int homes = Logged("launchpad steps completed");
        Wait(2);
        // Each screen from the win to the home map, until the home map's steps are over and it takes a tap again.
        const auto atRest = [&] {
            return Logged("launchpad steps completed") > homes && CanTap("PlayButton") && CanTap("SettingsButton");
        };
        for (int shown = 0, waits = 0; shown < 8 && waits < 40 && !atRest();) {
            bool tapped = false;
            for (const char* next :
                 {"Continue", "BaseRewardButton", "TapToContinue", "ClaimButton", "RateButton", "CloseButton"}) {
                if (!CanTap(next)) continue;
                ExpectTidyScreen(fmt::format("after-win{}", shown++));
                way.push_back(fmt::format("{} of {}", next, fmt::join(ReachableNames(), " ")));
                TapButton(next);
                tapped = true;
                break;
            }
            waits += !tapped;
            Wait(tapped ? 1.5 : 0.5);
        }
        EXPECT_TRUE(atRest()) << Screen();
    });
    ASSERT_EQ(ways.size(), 2u);
    EXPECT_EQ(ways[0], ways[1]);
    // The win asks for a rating on the home screen, last; this copy has no store page, and its sheet says so.
    ASSERT_GE(ways[0].size(), 2u);
    EXPECT_THAT(std::vector(ways[0].end() - 2, ways[0].end()),
                testing::ElementsAre("RateButton of CloseButton RateButton", "CloseButton of CloseButton"));
}

TEST_F(ScreensTest, EachBoostersPurchasePopupInALevelAndTheShopThatTooFewCoinsOpenAreTidy) {
    for (const char* counter : {"COUNTER_UNDO_BOOSTER", "COUNTER_ADD_SLOTS_BOOSTER", "COUNTER_PICK_PASSENGER_BOOSTER",
                                "COUNTER_MULTIPLEBUS_BOOSTER"}) {
        options.preferences[counter] = 0;
    }
    AtEachSize([&] {
        TapButton("PlayButton");
        TapButton("PowerUpCard0");
        TapButton("PowerUpPlayButton");
        ASSERT_TRUE(WaitUntil([&] { return CanTap("BuySkinButton"); })) << Screen();
        TapButton("CloseButton");
        Wait(1);
        Settle();
        for (const char* booster : {"Undo", "AddSlots", "PickPassenger", "DoubleBus"}) {
            SCOPED_TRACE(booster);
            const std::string button = fmt::format("{}BoosterButton", booster);
            if (!CanTap(button)) continue;
            TapButton(button);
            const std::string buy = fmt::format("Buy{}Button", booster);
            ASSERT_TRUE(WaitUntil([&] { return CanTap(buy); }, 5)) << Screen();
            Wait(1);
            ExpectTidyScreen(fmt::format("buy-{}", booster));
            TapButton("CloseButton");
            Wait(1);
        }
        // The player's coins pay for none: the shop opens over the level instead.
        TapButton("UndoBoosterButton");
        TapButton("BuyUndoButton");
        ASSERT_TRUE(WaitUntil([] { return Service<IAPShopMediator>()->IsShopOpened(); }, 5)) << Screen();
        Wait(1);
        ExpectTidyScreen("shop-for-a-booster");
        TapButton("CloseButton");
        Wait(1);
        EXPECT_TRUE(CanTap("GameplaySettingsButton")) << Screen();
    });
}

// The greens fill the bench while the red bus waits for its passenger.
const TestLevel kCrowded({"GGGGGGGGR"}, "R G3");

TEST_F(ScreensTest, TheLevelsSettingsTheLossPopupWithEachPageOfItsCarouselAndTheOutOfLivesPopupAreTidy) {
    for (const Vec2Int size : kSizes) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        ShippedConfig();
        options.size = size;
        options.dataFolder = folder / fmt::format("data-{}x{}", size.x, size.y);
        SeenFirstTimeScreens();
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
        options.preferences["KX_MONEY"] = 100;
        // The last life, which the loss takes.
        options.preferences["Lives"] = 1;
        levelNumber = 30;
        Provide({kCrowded});
        Boot();
        WaitForHomeStepsPastTheirScreens();
        Wait(1);
        TapButton("PlayButton");
        // The first choice of power-ups is taught: the card is tapped before Play.
        WaitForText("Tap the card to choose it!");
        Wait(1);
        ExpectTidyScreen("power-ups-lesson");
        {
            // The hint stands between the cards that it points to and Play, inside the screen with a margin.
            const std::optional<Rect> hint = FindText("Tap the card to choose it!");
            const std::optional<Rect> play = ui::FindVisible("PowerUpPlayButton");
            const std::optional<Rect> card = ui::FindVisible("PowerUpCard0");
            ASSERT_TRUE(hint && play && card) << Screen();
            const Rect cards = ui::Canvas::ScreenRect(FindNamed(Scene::Current().Root(), "PowerUpCards"));
            const float margin = 16 * float(size.x) / 1080;
            EXPECT_GE(hint->min.x, margin);
            EXPECT_LE(hint->max.x, float(size.x) - margin);
            EXPECT_GE(hint->min.y, std::max(cards.max.y, card->max.y));
            EXPECT_LE(hint->max.y, play->min.y);
            for (const ui::SeenButton& button : ui::ReachableButtons()) {
                EXPECT_TRUE(hint->Intersection(button.rect).IsEmpty()) << button.name;
            }
        }
        TapButton("PowerUpCard0");
        Wait(1);
        ExpectTidyScreen("power-up-chosen");
        TapButton("PowerUpPlayButton");
        // A bus's new look is offered at this level's start.
        ASSERT_TRUE(WaitUntil([&] { return CanTap("BuySkinButton"); })) << Screen();
        Wait(1);
        ExpectTidyScreen("skin-offer");
        TapButton("CloseButton");
        Wait(1);
        Settle();
        TapButton("GameplaySettingsButton");
        Wait(1);
        ExpectTidyScreen("level-settings");
        TapButton("CloseButton");
        Wait(1);

        for (int x = 0; x < 5; ++x) TapCell(x, 0);
        Settle();
        WaitForText("Out of space!");
        Wait(1);
        std::vector<ui::SeenButton> dots = ui::ReachableButtons();
        std::erase_if(dots, [](const ui::SeenButton& button) { return button.name != "DotButton"; });
        ASSERT_GE(dots.size(), 2u) << Screen();
        for (size_t page = 0; page < dots.size(); ++page) {
            Tap(dots[page].rect.Center());
            Wait(1);
            ExpectTidyScreen(fmt::format("loss-page{}", page));
            // The countdown page's time stands clear of its coins.
            if (const std::optional<Rect> time = ui::FindVisible("CountdownTime")) {
                const std::optional<Rect> coins = ui::FindVisible("CoinsPicture");
                ASSERT_TRUE(coins) << Screen();
                EXPECT_TRUE(time->Intersection(*coins).IsEmpty()) << page;
            }
            // What a page offers stands clear of its price.
            for (const ui::SeenButton& buy : ui::ReachableButtons()) {
                if (!buy.name.starts_with("EGOBuy")) continue;
                for (const ui::SeenText& text : ui::VisibleTexts()) {
                    const Rect overlap = text.rect.Intersection(buy.rect);
                    const bool own = overlap.Size() == text.rect.Size();
                    EXPECT_TRUE(own || overlap.Size().x < 1 || overlap.Size().y < 1)
                        << page << ": \"" << text.text << "\" under " << buy.name;
                }
            }
        }
        TapButton("GiveUpButton");
        // The last life is gone, and Play at home offers more.
        WaitForHomeStepsPastTheirScreens();
        Wait(1);
        ExpectTidyScreen("home-after-loss");
        TapButton("PlayButton");
        WaitForText("No lives left");
        Wait(1);
        ExpectTidyScreen("out-of-lives");
        // The offers under the card, their dots too, stand clear of the navigation bar and of the card.
        std::optional<Rect> bar = ui::FindVisible("Navbar");
        const std::optional<Rect> offers = ui::FindVisible("OfferCarousel");
        ASSERT_TRUE(bar && offers) << Screen();
        // The selected tab rises out of the bar.
        const Ref<Object> home = FindNamed(*FindNamed(Scene::Current().Root(), "HomeTab"), "Selection");
        bar->min.y = std::min(bar->min.y, ui::Canvas::ScreenRect(home).min.y);
        EXPECT_LE(offers->max.y, bar->min.y);
        for (const ui::SeenButton& button : ui::ReachableButtons()) {
            if (button.name == "DotButton") EXPECT_LE(button.rect.max.y, bar->min.y);
            if (button.name == "LifeAdButton") EXPECT_LE(button.rect.max.y, offers->min.y);
        }
        ShutDown();
    }
}

TEST_F(ScreensTest, TheShopOpenedOverALevelWithoutBannersEndsInItsOwnFoot) {
    for (const Vec2Int size : kSizes) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        ShippedConfig();
        options.size = size;
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
        options.preferences["KX_MONEY"] = 100;
        Play(kCrowded);
        for (int x = 0; x < 5; ++x) TapCell(x, 0);
        Settle();
        WaitForText("Out of space!");
        TapButton("ContinueButton");
        ASSERT_TRUE(WaitUntil([] { return Service<IAPShopMediator>()->IsShopOpened(); }));
        Wait(1);
        ExpectTidyScreen("shop-over-a-level");
        // No banner comes, and the room that the shop keeps for it is the shop's foot, from the screen's edge up to
        // the shadow under the cards.
        EXPECT_FALSE(Sees("Placeholder banner"));
        const std::optional<Rect> foot = ui::FindVisible("Foot");
        const std::optional<Rect> shadow = ui::FindVisible("BottomShadow");
        ASSERT_TRUE(foot && shadow) << Screen();
        EXPECT_NEAR(foot->max.y, float(size.y), 1);
        EXPECT_NEAR(foot->min.y, shadow->max.y, 1);
        ShutDown();
    }
}

}  // namespace
}  // namespace game
