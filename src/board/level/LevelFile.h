#pragma once
// Level files as text, and the check that stands between a file and the board. None of it needs a running game.

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game {

/// Why a level file cannot be played.
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMaxGridSize = 32;

/// Whether a level file's value lies within its enumeration's or its field's bounds.
template <class T>
bool IsBetween(T value, T min, T max) {
    return value >= min && value <= max;
}
bool IsDirection(RotationEnum direction);
/// Whether each is a length that fits a grid.
bool AreLengths(std::initializer_list<int> lengths);

/// What keeps the board from being built from this record, a line for each fault; empty when it is sound.
/// It does not ask whether the level can be won.
std::vector<std::string> FindLevelFaults(const LevelConfig& level);

/// Throws `LevelFileError` for a text that is not a level or a level that has faults.
LevelConfig ParseLevelFile(std::string_view text);
/// One line of JSON, with the defaults left out.
std::string WriteLevelFile(const LevelConfig& level);

}  // namespace game
