#include "board/input/PlayerInputDetector.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/hud/stagePoint.h"
#include "flow/theming/DifficultyIndicator.h"
#include "flow/theming/DifficultyThemeController.h"
#include "play/BoardTest.h"

namespace game {

namespace {

class DifficultyBannerTest : public BoardTest {
protected:
    DifficultyBannerTest() {
        Config(R"({"LEVELS_DIFFICULTY_22.0": {"IsEnabled": true, "MediumLevels": {"LastNumbers": [3]},
                   "HardLevels": {"LastNumbers": [4]}, "VeryHardLevels": {"LastNumbers": [5]}}})");
    }

    static bool TakesTaps() { return Service<PlayerInputDetector>()->IsInteractable(); }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(WaitUntil(condition));
        return Time::Now() - start;
    }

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
        EXPECT_NEAR(SecondsUntil([&] { return std::exchange(hasStarted, false); }), 3.4, 0.1);
        EXPECT_NEAR(SecondsUntil(TakesTaps), 0.4, 0.05);
    }
}

TEST_F(DifficultyBannerTest, TheStageRowLightsUpStageByStage) {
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
    Service<DifficultyThemeController>()->RenderDifficultyTheme(LevelDifficulty::Medium);
    EXPECT_EQ(road->color, kWhite);
}

}  // namespace

}  // namespace game
