/*
 * Checks the settings panel on the home screen and on the board: what its switches show and
 * change, which buttons it has in each place and what remains after a restart. The tests read the
 * switches as a short string of digits.
 */
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/settings/SettingsMediator.h"
#include "flow/settings/SettingsView.h"
#include "play/BoardTest.h"

namespace game {

namespace {

using SettingsTest = BoardTest;

/// Sound, haptics and the colour-blind palette.
std::string Switches() {
    // One digit per switch, 1 for on: "100" means sound on with haptics and palette off. It reads
    // the widgets and not the stored values.
    const auto view = Service<SettingsMediator>()->settingsView;
    return fmt::format("{:d}{:d}{:d}", view->music.toggle->IsOn(), view->haptics.toggle->IsOn(),
                       view->colorBlind.toggle->IsOn());
}

TEST_F(SettingsTest, SwitchesTakeEffectAndSurviveARestart) {
    constexpr const char* kHint = "Makes the colours easier to tell apart";
    Config(R"({"colorblind_active": true})");
    options.preferences["LEVEL"] = 2;
    Boot();
    TapButton("SettingsButton");
    EXPECT_EQ(Switches(), "100");
    int paletteChanges = 0;
    Hub().OnChangedColorBlind.Add(Host(), [&] { ++paletteChanges; });

    // Each switch is tapped once, which turns "100" into the "011" expected after the restart.
    for (const char* name : {"SoundSwitch", "HapticsSwitch", "ColorBlindSwitch"}) TapButton(name);
    EXPECT_FALSE(CanTap("ExitGameButton"));
    EXPECT_EQ(paletteChanges, 1);
    WaitForText(kHint);
    Tap({10, 900});
    EXPECT_FALSE(Sees(kHint));

    Restart();
    Step();
    EXPECT_EQ(Switches(), "011");
    EXPECT_TRUE(Service<IHapticAPI>()->IsEnabled());
}

TEST_F(SettingsTest, OnTheBoardThePanelBlocksTapsAndOffersTheWayOut) {
    // The stored 2 makes the sound switch read as off.
    options.preferences["SETTINGS_MUSIC"] = 2;
    Play({{"RR"}, "R2"});
    std::vector<bool> visibility;
    Service<SettingsMediator>()->OnSettingsVisibilityChanged.Add(Host(),
                                                                 [&](bool open) { visibility.push_back(open); });

    TapButton("GameplaySettingsButton");
    Wait(0.5);
    EXPECT_EQ(Switches(), "000");
    EXPECT_FALSE(Sees("Colour-blind"));
    TapButton("CloseButton");
    // With the panel closed a tap reaches the board again, and the passenger takes one of the red
    // bus's two places.
    Send({{0, 0}});
    EXPECT_EQ(Buses(), "R1/2");

    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    EXPECT_FALSE(Sees("Settings"));
    // Closing reports false, but leaving through the exit button adds no second false.
    EXPECT_EQ(visibility, (std::vector{true, false, true}));
}

}  // namespace

}  // namespace game
