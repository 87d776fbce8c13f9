#pragma once

#include "bench/Measuring.h"
#include "drive/Driver.h"

namespace game::bench {

/// The real game with the players' remote values, on a data folder of its own.
class Session : public Driver {
public:
    /// What stands on the level's board.
    enum class BoardKind {
        AsShipped,
        /// A full 10 × 10 board of plain passengers.
        Crowded,
        /// The same with one of every obstacle among them.
        CrowdedWithObstacles,
        /// The same with every special kind of passenger that a level file can name.
        CrowdedWithSpecialPassengers,
    };

    struct Setup {
        BoardKind board = BoardKind::AsShipped;
        Vec2Int size{540, 960};
        /// The clock stands on a Saturday, when every live event of the shipped remote values runs.
        bool everyEvent = false;
    };

    Session(int level, bool render, const Setup& setup);
    Session(int level, bool render) : Session(level, render, Setup{}) {}
    ~Session() override;

    /// The home screen, once what opens over it has been closed and the walkthrough that it may open with has been
    /// followed as a player would: through the button that it lifts, and back home.
    void OpenHome();
    /// From the home screen, as `OpenHome` leaves it, to a board that takes taps.
    void EnterLevel();
    /// Closes what opens over a board as it starts, as a player would: a new mechanic's lesson, a booster's gift, an
    /// offer; and over the home screen, the live events' windows. Left open, each would stay under the next, and the
    /// frame would not be the board's alone.
    void Dismiss();
    /// Runs frames, tapping a passenger who can board every third of a second, and times each frame.
    Samples TimeFrames(int count, Clock clock = &Milliseconds);
    /// Whether a tap would reach the button of that name now.
    bool Reaches(std::string_view name) const;
    /// The most that one of those frames drew.
    FrameStats Heaviest() const { return heaviest_; }

private:
    std::optional<Vec2Int> NextTap() const;

    std::filesystem::path folder_;
    FrameStats heaviest_;
};

}  // namespace game::bench
