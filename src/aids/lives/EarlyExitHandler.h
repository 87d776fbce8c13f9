#pragma once

#include "Prelude.h"

namespace game {

/// Charges a life at start-up when the game was left in the middle of a level after a move, as if it had been given
/// up. Its flag is its own, apart from the progression's record of unfinished levels.
class EarlyExitHandler : public Component {
public:
    static constexpr const char* kWasLevelOngoingKey = "WAS_LEVEL_ONGOING";

    bool IsMoveMade() const { return isMoveMade_; }

private:
    void Start() override;
    void SetOngoing(bool ongoing);

    bool isMoveMade_ = false;
};

}  // namespace game
