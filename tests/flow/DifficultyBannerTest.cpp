/*
 * Plays small levels on the test board and checks what the player gets to see of their difficulty
 * and stages: button label, banner, countdown, stage points and the tint on road, walls and slots.
 * The fixture's constructor sets the difficulty config before a test body plays anything, so a
 * level's number alone decides its difficulty. Delays are measured by polling a condition and
 * compared with a tolerance. The last test plays no level: it builds a row of points by hand and
 * samples its animation between fixed waits.
 */
#include "art/Kit.h"
#include "board/environment/WallRenderer.h"
#include "board/gameplay/Level.h"
#include "board/input/PlayerInputDetector.h"
#include "board/slots/SlotsWaitingList.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/hud/LevelProgressionHUD.h"
#include "flow/hud/stagePoint.h"
#include "flow/theming/DifficultyIndicator.h"
#include "flow/theming/DifficultyThemeController.h"
#include "play/BoardTest.h"

namespace game {

namespace {

class DifficultyBannerTest : public BoardTest {
protected:
    DifficultyBannerTest() {
        // The numbers belong to the cases of the first test, which plays level 3 as medium, 4 as
        // hard and 5 as very hard; change both together.
        Config(R"({"LEVELS_DIFFICULTY_22.0": {"IsEnabled": true, "MediumLevels": {"LastNumbers": [3]},
                   "HardLevels": {"LastNumbers": [4]}, "VeryHardLevels": {"LastNumbers": [5]}}})");
    }

    static bool TakesTaps() { return Service<PlayerInputDetector>()->IsInteractable(); }

    // A condition that does not come true in time fails the test but still returns the time
    // waited, so the caller goes on to its own comparison.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(WaitUntil(condition));
        return Time::Now() - start;
    }

    // One tap at {0, 0} leaves the bus at "R1/2"; a second at {1, 0} completes the level or stage.
    const TestLevel level{{"RR"}, "R2"};
};

TEST_F(DifficultyBannerTest, EveryDifficultyEndsUpTakingTaps) {
    struct Case {
        int level;
        const char* onButton;
        const char* banner;
        double seconds;
    };
    for (const Case& test : {Case{3, nullptr, nullptr, 0.5}, Case{4, "Hard", "Hard Level", 2.75},
                             Case{5, "Very Hard", "Very Hard Level", 2.75}}) {
        SCOPED_TRACE(test.level);
        levelNumber = test.level;
        Provide({level});
        Restart();
        Wait(3);
        EXPECT_TRUE(!test.onButton || Sees(test.onButton));

        StartLevel();
        bool sawBanner = false;
        // The banner is looked for at every poll and remembered, as one look after taps are
        // accepted could come too late. A case without a banner never calls Sees with null.
        const double seconds = SecondsUntil([&] {
            sawBanner |= test.banner && Sees(test.banner);
            return TakesTaps();
        });
        EXPECT_NEAR(seconds, test.seconds, 0.25);
        EXPECT_EQ(sawBanner, test.banner != nullptr);
        Send({{0, 0}});
        EXPECT_EQ(Buses(), "R1/2");
    }
}

TEST_F(DifficultyBannerTest, TheCountdownStartsWhenTheClockLandsAndTapsFollow) {
    Play(level);
    bool hasStarted = false;
    Hub().OnTimerLevelAnimationStarted.Add(Host(), [&] { hasStarted = true; });

    // Twice, as a retry plays it again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Service<DifficultyIndicator>()->SetDifficultyIndicator(LevelDifficulty::TimerLevel);
        // Reading the flag also clears it. Left set, it would end the second attempt's wait at
        // once, near 0 seconds instead of 3.4.
        EXPECT_NEAR(SecondsUntil([&] { return std::exchange(hasStarted, false); }), 3.4, 0.1);
        EXPECT_NEAR(SecondsUntil(TakesTaps), 0.4, 0.05);
    }
}

TEST_F(DifficultyBannerTest, TheStageRowLightsUpStageByStage) {
    // Gives one character per active point, 'x' for a lit one, so the length also tells the number
    // of stages: three stages with the first lit read "x..".
    const auto row = [] {
        std::string points;
        for (const auto& point : Scene::Current().Root().FindAll<stagePoint>()) {
            if (point->IsActive()) points += point->greenSprite->IsActive() ? 'x' : '.';
        }
        return points;
    };
    PlayStages({level, level, level});
    EXPECT_EQ(row(), "x..");
    Send({{0, 0}, {1, 0}});
    EXPECT_EQ(row(), "xx.");
}

TEST_F(DifficultyBannerTest, TheBoardIsTintedForADifficultyWithColoursAndWhiteForAnyOther) {
    Play(level);
    const auto road = Gameplay()->ground->FindChild("BACKGROUND_1")->Find<MeshRenderer>();
    Service<DifficultyThemeController>()->RenderDifficultyTheme(LevelDifficulty::Hard);
    EXPECT_NE(road->color, kWhite);
    // Medium comes after Hard on purpose: white then shows that the tint was taken off, not that
    // it was never put on.
    Service<DifficultyThemeController>()->RenderDifficultyTheme(LevelDifficulty::Medium);
    EXPECT_EQ(road->color, kWhite);
}

TEST_F(DifficultyBannerTest, TheTintComesOffTheWallsAndBothKindsOfSlot) {
    Play(level);
    // Searches the children in order and returns the first renderer found, or null if there is
    // none, which the assertion below catches before the loop dereferences it.
    const auto firstRenderer = [](const Target& parent) {
        for (const Ref<Object>& child : parent->Children()) {
            if (const auto renderers = child->FindAll<MeshRenderer>(); !renderers.empty()) return renderers.front();
        }
        return Ref<MeshRenderer>();
    };
    const Ref<MeshRenderer> wall = firstRenderer(Service<WallRenderer>());
    const Ref<MeshRenderer> slot = firstRenderer(Gameplay()->level->slotsParent);
    const Ref<MeshRenderer> waiting = firstRenderer(Gameplay()->level->slotsWaitingList);
    ASSERT_TRUE(wall && slot && waiting);
    const auto theme = Service<DifficultyThemeController>();
    for (const auto& [reset, renderer] : {std::pair{&DifficultyThemeController::ResetWallColors, wall},
                                          {&DifficultyThemeController::ResetSlotColors, slot},
                                          {&DifficultyThemeController::ResetWaitingSlotColors, waiting}}) {
        theme->RenderDifficultyTheme(LevelDifficulty::VeryHard);
        // Without a tint at this point, the check for white after the reset would prove nothing.
        ASSERT_NE(renderer->color, kWhite);
        (theme.Get()->*reset)();
        EXPECT_EQ(renderer->color, kWhite);
        theme->RenderDifficultyTheme(LevelDifficulty::VeryHard);
        EXPECT_NE(renderer->color, kWhite) << "a reset cache is filled again";
    }
}

TEST_F(DifficultyBannerTest, APointRowLightsItsPointsOneAtATime) {
    Boot();
    const ui::Node row = ui::Node(kit::Canvas("Canvas", 0)).Child("Row");
    const auto hud = row.Add<LevelProgressionHUD>();
    for (int i = 0; i < 4; ++i) {
        hud->points.push_back(row.Child("Point"));
        hud->pointsActive.push_back(ui::Node(hud->points.back()).Child("Lit"));
    }
    // A blank stands for a hidden point. Each object's own flag is read, so the string does not
    // depend on whether the row above it is active.
    const auto shown = [&] {
        std::string points;
        for (int i = 0; i < 4; ++i) {
            points += !hud->points[i]->IsActiveSelf() ? ' ' : hud->pointsActive[i]->IsActiveSelf() ? 'x' : '.';
        }
        return points;
    };
    hud->Render(1);
    EXPECT_FALSE(hud->IsActive());
    hud->Render(3);
    EXPECT_TRUE(hud->IsActive());
    EXPECT_EQ(shown(), "x.. ");
    // The argument is an index from zero: 2 lights the third point and leaves the second dark,
    // hence "x.x ".
    hud->UpdateProgression(2);
    EXPECT_EQ(shown(), "x.x ");
    Wait(0.35);
    EXPECT_GT(hud->pointsActive[2]->LocalScale().x, 0.1f);
    EXPECT_LT(hud->pointsActive[2]->LocalScale().x, 0.9f);
    Wait(0.4);
    EXPECT_FLOAT_EQ(hud->pointsActive[2]->LocalScale().x, 1);
    hud->Render(4);
    EXPECT_EQ(shown(), "x...");
    // A new Render also undoes the growth of a point lit earlier, so its scale is back at zero.
    EXPECT_EQ(hud->pointsActive[2]->LocalScale(), Vec3(0));

    const auto effect = row.Child("Effect").Add<Animator>();
    Service<DifficultyThemeController>()->difficultyIndicator->HideIndicatorDelayed(effect);
    Wait(0.95);
    EXPECT_EQ(effect->SceneObject()->LocalScale(), Vec3(1)) << "the effect plays for a moment first";
    Wait(0.35);
    EXPECT_GT(effect->SceneObject()->LocalScale().x, 0.1f);
    Wait(0.4);
    EXPECT_LT(effect->SceneObject()->LocalScale().x, 1e-3);
}

}  // namespace

}  // namespace game
