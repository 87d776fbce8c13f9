#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "events/battle_pass/BattlePassBonusBank.h"
#include "events/battle_pass/BattlePassPanel.h"
#include "events/battle_pass/BattlePassPrefManager.h"
#include "events/dynamic_quest/DynamicQuestMainPanel.h"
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
    /// Runs the body on the home map at each size, in a game of its own.
    void AtEachSize(const std::function<void()>& body) {
        for (const Vec2Int size : kSizes) {
            SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
            ShippedConfig();
            options.size = size;
            options.dataFolder = folder / fmt::format("data-{}x{}", size.x, size.y);
            // A new folder for each size: the player has seen the weekly league's rules there too.
            options.preferences["weekly_leaderboard_tutorial_shown_"] = 1;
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
                BattlePassPrefManager::SetPremiumActive(premium);
                BattlePassPrefManager::SetAllTiersUnlocked(unlocked);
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

TEST_F(ScreensTest, TheWeeklyTasksPanelStandsUnderTheHeartsAndCoins) {
    AtEachSize([&] {
        TapButton("TaskEventButton");
        Wait(1.5);
        const Rect page =
            ui::Canvas::ScreenRect(FindNamed(*FindNamed(Scene::Current().Root(), "TaskEventPanel"), "Sky"));
        for (const char* counter : {"LivesHUD", "MoneyHUD"}) {
            const std::optional<Rect> bar = ui::FindVisible(counter);
            ASSERT_TRUE(bar) << counter << Screen();
            EXPECT_GT(page.min.y, bar->max.y) << counter;
        }
        TapButton("TaskEventClose");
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
        PlayerPrefsManager::SetWinStreakCurrentTier(3);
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
            shown.push_back(fmt::format("{} {}", cell->rewardImage->sprite, cell->rewardAmount->GetText()));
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

TEST_F(ScreensTest, AWinsResultPanelAndEachScreenOnTheWayHomeAreTidy) {
    AtEachSize([&] {
        TapButton("PlayButton");
        TapButton("PowerUpCard0");
        TapButton("PowerUpPlayButton");
        ASSERT_TRUE(WaitUntil([&] { return CanTap("BuySkinButton"); })) << Screen();
        TapButton("CloseButton");
        Wait(1);
        Settle();
        Send({{0, 0}, {1, 0}});
        ASSERT_TRUE(WaitUntil([&] { return State() == "won"; })) << Screen();
        Wait(2);
        // Each screen from the win to the home map, until the home map takes a tap again.
        for (int shown = 0; shown < 8 && !(CanTap("PlayButton") && CanTap("SettingsButton")); ++shown) {
            bool tapped = false;
            for (const char* next : {"Continue", "BaseRewardButton", "TapToContinue", "ClaimButton", "CloseButton"}) {
                if (!CanTap(next)) continue;
                ExpectTidyScreen(fmt::format("after-win{}", shown));
                TapButton(next);
                tapped = true;
                break;
            }
            Wait(tapped ? 1.5 : 0.5);
        }
        EXPECT_TRUE(CanTap("PlayButton")) << Screen();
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
        options.preferences["edit_profile_shown"] = 1;
        options.preferences["weekly_leaderboard_tutorial_shown_"] = 1;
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
