#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

namespace game {

/// The first object of that name below `node`, depth first.
Ref<Object> FindNamed(const Object& node, std::string_view name);

/// The whole real game on a data folder of its own, with every operation of the driver.
/// The test fails when an exception ends a step that it did not expect.
///
///     TEST_F(PlayTest, PlayOpensTheLevel) {
///         Config(R"({"starting_coin": 500})");
///         options.preferences["LEVEL"] = 12;
///         Boot();
///         TapButton("PlayButton");
///         WaitForText("Level 12");
///     }
class PlayTest : public testing::Test, public Driver {
protected:
    /// The clock starts at noon UTC on 26 December 2026, in the UTC zone. The player has seen the first-time screens.
    PlayTest();
    void TearDown() override;

    /// Adds the members of a JSON object to the remote values of the next boot.
    void Config(std::string_view json);
    /// Adds the remote values that players get.
    void ShippedConfig();
    /// Marks, for the next boot, the forced profile panel and the weekly league's rules as seen. `Boot` uses up the
    /// preferences, so a test that boots a new data folder again calls this to start from the same state.
    void SeenFirstTimeScreens();
    /// Provides the level file of that id, ahead of the game's own.
    void WriteLevel(int id, std::string_view json);

    /// Boots with `options`. Their preferences are used up by that, and the clock carries on from the last run.
    void Boot();
    /// Shuts down cleanly, unless the game has been killed, and boots again after that much time.
    void Restart(TimeSpan away = {});

    bool Sees(std::string_view text) const { return FindText(text).has_value(); }
    /// The visible texts and the buttons within reach, on lines of their own, for a failure message.
    static std::string Screen();
    /// The names of the buttons that a tap would reach now.
    static std::set<std::string> ReachableNames();
    /// Whether a tap would reach the button of that object name or label now.
    bool CanTap(std::string_view nameOrText) const;
    // These run frames until they can go on; when it takes too long they end the test, saying what is on the screen.
    void WaitForText(std::string_view text, double limitSeconds = 30);
    /// Waits until the button of that object name or label is within reach and at rest, then taps it.
    void TapButton(std::string_view nameOrText, double limitSeconds = 30);
    /// Fails the test where a visible text touches or crosses the screen's edge, or where two buttons that a tap
    /// would reach overlap, and writes a shot of the frame under that name to the shots folder of the test run.
    void ExpectTidyScreen(std::string_view name);
    /// Claims the booster that a level introduces, if it does, as a player must before playing on.
    void ClaimIntroducedBooster();
    /// Runs frames until every web request has been answered or has failed, in real time.
    void FinishRequests();
    /// How many times the home screen's steps have run to their end in this test.
    int HomeStepsRun() const { return Logged("launchpad steps completed"); }
    /// Runs frames until the home screen's steps have run once more, closing on the way the rating that a win may ask
    /// for in the last of them. `onTheWay` runs before each frame, to tap past what else the steps show. `beyond`, a
    /// `HomeStepsRun()` taken earlier, is for steps that may end before this is called.
    void WaitForHomeSteps(const std::function<void()>& onTheWay = {}, std::optional<int> beyond = {});
    /// Boots and waits until the home screen's steps have run.
    void BootHome(const std::function<void()>& onTheWay = {});

    Preferences& Prefs() const { return Device::Current().Prefs(); }
    /// The analytics events of that name since this or `Events` was last called; the others are dropped.
    Json::Array EventsNamed(std::string_view name);
    /// How many lines of the log contain that text.
    int Logged(std::string_view text) const { return log_.Count(text); }
    std::vector<std::string> LoggedTroubles() const { return log_.Troubles(); }
    /// Allows, and demands, that many more steps ended by an exception.
    void ExpectFailedSteps(int count) { expectedFailures_ += count; }

    Options options;
    TempFolder folder;

private:
    void BeforeEnd() override;
    void AfterEnd() override;

    CapturedLog log_;
    int expectedFailures_ = 0;
    int failures_ = 0;
};

/// A running engine and device with an empty scene, booted before the test begins.
/// A fixture that needs some services sets `options.compose` in its constructor.
class SceneTest : public PlayTest {
protected:
    SceneTest() { options.compose = {}; }
    void SetUp() override { Boot(); }
};

}  // namespace game
