#include "core/storage/PlayerPrefsManager.h"
#include "engine/ui/Inspection.h"
#include "play/BoardTest.h"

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
            BootAt(30);
            WaitForHomeStepsPastTheirScreens();
            Wait(1);
            body();
            ShutDown();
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
            TapButton("PassInfoClose");
            Wait(1);
        }
        ExpectTidyScreen("pass");
        TapButton("CloseButton");
        Wait(1);
        EXPECT_TRUE(CanTap("SettingsButton")) << Screen();
    });
}

TEST_F(ScreensTest, EveryCheckpointOfTheWheelsBarOpensItsPanelWithinTheScreenAndTheBarShowsThePoints) {
    AtEachSize([&] {
        PlayerPrefsManager::SetCurrentWonderWheelCollectable(199);
        TapButton("WonderWheelButton");
        Wait(1.5);
        EXPECT_EQ(FindNamed(Scene::Current().Root(), "WheelPoints")->Find<ui::Text>()->GetText(), "199");
        for (int index = 0; index < 6; ++index) {
            SCOPED_TRACE(index);
            const std::optional<Rect> checkpoint = ui::FindVisible(fmt::format("Checkpoint{}", index));
            ASSERT_TRUE(checkpoint) << Screen();
            Tap(checkpoint->Center());
            Wait(0.3);
            ExpectTidyScreen(fmt::format("wheel-checkpoint{}", index));
            // The last checkpoint asks for 200.
            if (index == 5) EXPECT_TRUE(Sees("1 point to")) << Screen();
            TapName("WheelTapCatcher");
            Wait(0.3);
        }
    });
}

}  // namespace
}  // namespace game
