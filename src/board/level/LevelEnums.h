#pragma once
// The board's vocabulary. The numbers are stored in level files and the names are reported to analytics.

#include "Prelude.h"

namespace game {

enum class ColorEnum : int { None = -1, Green, Orange, LightBlue, Purple, Red, Blue, Pink, Cyan, Yellow, White };
inline constexpr int kColorCount = 10;

/// `Up` is towards the exits (y - 1) and `Right` is x + 1.
enum class RotationEnum : int { None = -1, Up, Right, Down, Left, Up_Right, Right_Down, Down_Left, Left_Up };

enum class PassengerType : int {
    None,
    Normal,
    Reserved,
    Bomb,
    Secret,
    Chained,
    Curtain,
    VIP,
    Frozen,
    Holding,
    TimeCarrier,
    Stanchion,
    Key,
    WoodKey,
    Spreading,
    SpreadingIvy,
};

enum class CurtainState : int { None, Closed, Open };
enum class ChainObstacleColor : int { None, Gold, Pink, Orange, Blue };
enum class BridgeObstacleColor : int { None, Default, Dark };
/// Unlike `RotationEnum`, left comes before down.
enum class BridgeRotationEnum : int { Up, Right, Left, Down };

/// What the popup before a level announces.
enum class ObstacleType : int { None, Secret, Reserve, Chain, Cloak, Bomb, Ice, HandHolding };

enum class LevelDifficulty : int { Easy, Medium, Hard, VeryHard, StageLevel, TimerLevel };
enum class LevelFailReason : int { out_of_slots, out_of_time, quit, bomb };

// The enumerator's name; a value without one reads as its number.
std::string ToString(ColorEnum color);
std::string ToString(RotationEnum rotation);
std::string ToString(PassengerType type);
std::string ToString(ObstacleType type);
std::string ToString(LevelDifficulty difficulty);
std::string ToString(LevelFailReason reason);

/// One of the ten colours that a passenger or a bus can have.
constexpr bool IsRealColor(ColorEnum color) {
    return int(color) >= 0 && int(color) < kColorCount;
}

/// The step to the neighbouring cell in that direction; zero for `None`.
Vec2Int GridStep(RotationEnum direction);
/// A quarter turn clockwise; only the four straight directions turn, the others give `None`.
RotationEnum Clockwise(RotationEnum direction);

}  // namespace game
