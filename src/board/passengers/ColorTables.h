#pragma once
// The ten colours of passengers and buses, in each of the four palettes.

#include "Prelude.h"
#include "board/level/LevelEnums.h"

namespace game {

enum class Palette { Default, New, ColorBlind, NewEnvironment };

/// What goes with a passenger's colour.
struct ColorDetail {
    ColorEnum colorType = ColorEnum::None;
    Color particleColor;
    /// Multiplies the paint of a passenger that cannot move.
    Color unselectableBaseColor;
    float gloss = 0;
};

/// The player has switched the colour-blind mode on, and the game offers it.
bool IsColorBlindMode();
/// The palette that passengers and buses are painted from. Colour-blind mode wins over every other.
Palette PaintPalette();
/// The palette that their details come from. The new environment's wins over every other.
Palette DetailPalette();

/// Throws for anything but the ten colours.
Color PaintOf(ColorEnum color, Palette palette = PaintPalette());
std::optional<ColorDetail> DetailOf(ColorEnum color, Palette palette = DetailPalette());
/// The symbol that stands for a colour in colour-blind mode, as rich text.
std::string SymbolOf(ColorEnum color);

}  // namespace game
