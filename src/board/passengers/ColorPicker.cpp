/*
 * Looks colours up in two ways: in a fixed table here, or through PaintOf, whose palette is chosen
 * anew at each call. Each method handles None before the lookup, as its -1 is no valid index.
 */
#include "board/passengers/ColorPicker.h"

#include "board/passengers/ColorTables.h"

namespace game {

Color ColorPicker::GetStaticColor(ColorEnum color) {
    // In the order of ColorEnum: Red, 4, is the fifth entry.
    constexpr Color kColors[kColorCount] = {
        {0.52f, 0.86f, 0},     {1, 0.51f, 0},    {0, 0.79f, 1},        {0.66f, 0.22f, 1},    {0.83f, 0.24f, 0.33f},
        {0.35f, 0.42f, 0.98f}, {1, 0.5f, 0.75f}, Color::Hex(0x05FEB2), Color::Hex(0xFFEB04), kWhite,
    };
    if (color == ColorEnum::None) return kClear;
    if (!IsRealColor(color)) throw std::out_of_range("color");
    return kColors[size_t(color)];
}

Color ColorPicker::GetColor(ColorEnum color) {
    return color == ColorEnum::None ? kWhite : PaintOf(color);
}

std::optional<Material> ColorPicker::GetMaterial(ColorEnum color) {
    if (color == ColorEnum::None) return std::nullopt;
    return Material{.color = PaintOf(color)};
}

}  // namespace game
