#pragma once

#include "bench/Measuring.h"
#include "drive/Driver.h"

namespace game::bench {

/// The real game with the players' remote values, on a data folder of its own.
class Session : public Driver {
public:
    /// With `crowded`, that level is a full 10 × 10 board of plain passengers, or with `special` of every special kind
    /// that a level file can name.
    Session(int level, bool render, bool crowded = false, bool special = false);
    ~Session() override;

    /// From the home screen to a board that takes taps.
    void EnterLevel();
    /// Runs frames, tapping a passenger who can board every third of a second, and times each frame.
    Samples TimeFrames(int count);
    /// The most that one of those frames drew.
    FrameStats Heaviest() const { return heaviest_; }

private:
    std::optional<Vec2Int> NextTap() const;

    std::filesystem::path folder_;
    FrameStats heaviest_;
};

}  // namespace game::bench
