#pragma once
// The level editor's operations on level records: resizing on any side, mirroring and turning, shifting colours,
// turning cells, and the labels that the editor shows. The game never calls them.

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game {

struct LevelEdits {
    /// Takes or adds rows and columns evenly on both sides; an odd difference falls to the bottom and the right.
    static void ResizeGrid(LevelConfig& config, int newGridX, int newGridY);
    /// Refused, with a logged error, for `None`, a negative amount or more than the board has.
    static void Shrink(LevelConfig& config, RotationEnum direction, int amount);
    static void Expand(LevelConfig& config, RotationEnum direction, int amount);
    // One row: only `Left` and `Right` change it.
    static CellArrayConfig Shrink(CellArrayConfig row, RotationEnum direction, int amount);
    static CellArrayConfig Expand(CellArrayConfig row, RotationEnum direction, int amount);
    static CellArrayConfig Resize(CellArrayConfig row, int newGridX);

    /// Left to right; every direction that a cell, an obstacle or a held hand points in is mirrored with it.
    static void FlipHorizontal(LevelConfig& config);
    /// A quarter turn clockwise, directions turning with the board.
    static void FlipClockwise(LevelConfig& config);
    /// Every bus, passenger and locked area takes the next colour.
    static void ShiftColors(LevelConfig& config);
    static void Rotate(CellConfig& cell);

    static std::string GetGUIContentText(const CellConfig* config);
    static std::string GetGUIContentText(const BusConfig* config);
    static std::string ToArrowChar(RotationEnum rotation);
    static Color ToColor(ColorEnum color);
    static RotationEnum GetRotationClockwiseBridge(RotationEnum rotation);

    /// The following value in ascending unsigned order, so that -1 comes last, skipping the ignored ones.
    template <class T>
    static T GetNextEnum(T currentEnum, std::span<const T> ignoredEnums = {});
    template <class T>
    static void CycleToNextEnum(T& inputEnum) {
        inputEnum = GetNextEnum<T>(inputEnum);
    }
};

extern template ColorEnum LevelEdits::GetNextEnum(ColorEnum, std::span<const ColorEnum>);
extern template RotationEnum LevelEdits::GetNextEnum(RotationEnum, std::span<const RotationEnum>);

}  // namespace game
