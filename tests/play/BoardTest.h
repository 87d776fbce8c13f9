#pragma once

#include "board/gameplay/GameplayManager.h"
#include "play/PlayTest.h"
#include "play/TestLevel.h"

namespace game {

/// Plays hand-written levels through taps. The board reads back in the letters of `TestLevel`.
///
///     Play({{"RG", "GR"}, "R2 G2"});
///     Send({{1, 0}, {0, 0}});
///     EXPECT_EQ(Grid(), ".. GR");
///     EXPECT_EQ(Bench(), "G....");
class BoardTest : public PlayTest {
protected:
    /// Boots, starts the level and waits until it takes taps.
    void Play(const TestLevel& level) { PlayStages({level}); }
    void PlayStages(const std::vector<TestLevel>& stages);
    /// Makes these the stages of `levelNumber` for the next boot.
    void Provide(const std::vector<TestLevel>& stages);
    /// Boots at that level of the home road, where this level and the next `ahead` are each won with two taps.
    void BootAt(int level, int ahead = 2);

    /// Taps each cell in turn and lets the board come to rest after each.
    void Send(const std::vector<Vec2Int>& cells);
    /// Leaves the level as a player does: the settings' exit, then "Leave" in the question that follows, and "Give up"
    /// in the one that a world streak at stake adds.
    void Leave();
    /// From the home screen, plays the next level of the home road booted by `BootAt` to its win and comes back,
    /// until the home screen's steps have run.
    void WinOnHomeRoad();
    /// The same, up to the frame in which the home screen shows again, before its steps.
    void PlayHomeRoadLevel();
    /// Boots there and waits until the home screen's steps have run.
    void OpenHome(int level, int ahead = 2);
    /// Waits for the home screen's steps, closing on the way the screens that the shipped events and offers open by
    /// themselves, as a player does.
    void WaitForHomeStepsPastTheirScreens();
    /// Taps on through the reward panel until the home steps are over.
    void ClaimUntilHome();

    /// "none", "playing", "won" or "lost".
    std::string State() const { return Board()["state"].AsString(); }
    /// The rows, parted by spaces: a capital for a passenger that a tap would send, a small letter for any other, and
    /// '.' where nobody stands.
    std::string Grid() const;
    /// The usable places: a colour, or '.' for a free one.
    std::string Bench() const;
    /// Those that have not left, each with its seats taken: "R2/3 G0/3".
    std::string Buses() const;

    Ref<GameplayManager> Gameplay() const;
    /// The slot of the level file's cell, covered or not; empty when it has none.
    Ref<Slot> SlotAt(int x, int y) const;
    Ref<Passenger> PassengerAt(int x, int y) const;

    /// The player's level, which decides what is unlocked.
    int levelNumber = 2;
    /// Whether a level start may introduce a booster with its popup, which covers the board until it is claimed.
    bool introduceBoosters = false;
};

}  // namespace game
