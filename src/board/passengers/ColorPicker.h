#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"

namespace game {

/// The game's colours for whatever has to show one outside the board.
class ColorPicker {
public:
    /// From a fixed table; clear for `None`. Throws `std::out_of_range` for a value that is no colour.
    static Color GetStaticColor(ColorEnum color);
    /// From the palette in use; white for `None`.
    static Color GetColor(ColorEnum color);
    /// Nothing for `None`.
    static std::optional<Material> GetMaterial(ColorEnum color);
};

}  // namespace game
