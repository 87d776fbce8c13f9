/*
 * Turns the level enumerations into text and does the arithmetic of grid directions. The name
 * lists, the step table and the modulo all lean on the numeric order of the enumerators, so a
 * change of that order must be carried through here.
 */
#include "board/level/LevelEnums.h"

#include "core/util/GameExtensions.h"

namespace game {
namespace {

template <class Enum>
std::string NameOf(Enum value, std::initializer_list<const char*> names, Enum first = {}) {
    // `first` is the enumerator that the first name belongs to, so an enumeration need not start
    // at zero. A value outside the list comes out as its number.
    const int64_t index = int64_t(value) - int64_t(first);
    return index >= 0 && index < std::ssize(names) ? names.begin()[index] : std::to_string(int(value));
}

}  // namespace

std::string ToString(ColorEnum color) {
    return NameOf(color,
                  {"None", "Green", "Orange", "LightBlue", "Purple", "Red", "Blue", "Pink", "Cyan", "Yellow", "White"},
                  ColorEnum::None);
}

std::string ToString(RotationEnum rotation) {
    return NameOf(rotation, {"None", "Up", "Right", "Down", "Left", "Up_Right", "Right_Down", "Down_Left", "Left_Up"},
                  RotationEnum::None);
}

std::string ToString(PassengerType type) {
    return NameOf(type, {"None", "Normal", "Reserved", "Bomb", "Secret", "Chained", "Curtain", "VIP", "Frozen",
                         "Holding", "TimeCarrier", "Stanchion", "Key", "WoodKey", "Spreading", "SpreadingIvy"});
}

std::string ToString(ObstacleType type) {
    return NameOf(type, {"None", "Secret", "Reserve", "Chain", "Cloak", "Bomb", "Ice", "HandHolding"});
}

std::string ToString(LevelDifficulty difficulty) {
    return NameOf(difficulty, {"Easy", "Medium", "Hard", "VeryHard", "StageLevel", "TimerLevel"});
}

std::string ToString(LevelFailReason reason) {
    return NameOf(reason, {"out_of_slots", "out_of_time", "quit", "bomb"});
}

Vec2Int GridStep(RotationEnum direction) {
    static constexpr std::array<Vec2Int, 8> kSteps{
        {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
    // The cast turns a negative value into a huge one, so a single comparison catches both ends.
    // The table starts at Up, whose step lowers y towards row 0.
    return size_t(direction) < kSteps.size() ? kSteps[size_t(direction)] : Vec2Int(0);
}

RotationEnum Clockwise(RotationEnum direction) {
    switch (direction) {
        case RotationEnum::Up: return RotationEnum::Right;
        case RotationEnum::Right: return RotationEnum::Down;
        case RotationEnum::Down: return RotationEnum::Left;
        case RotationEnum::Left: return RotationEnum::Up;
        default: return RotationEnum::None;
    }
}

// Beside the enumeration, so that the helpers below every feature need not know it.
RotationEnum GameExtensions::GetRelativeRotation(RotationEnum cellOrientation, RotationEnum rotation) {
    // Up turns nothing, so even a diagonal passes through unchanged; with any other orientation a
    // diagonal gives `None`.
    if (cellOrientation == RotationEnum::Up) return rotation;
    const auto isStraight = [](RotationEnum r) { return r >= RotationEnum::Up && r <= RotationEnum::Left; };
    if (!isStraight(cellOrientation) || !isStraight(rotation)) return RotationEnum::None;
    // Counts clockwise quarter turns with Up as 0: Right (1) and Left (3) make 4, which wraps to
    // 0, Up.
    return RotationEnum((int(cellOrientation) + int(rotation)) % 4);
}

}  // namespace game
