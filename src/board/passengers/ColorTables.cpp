#include "board/passengers/ColorTables.h"

#include "core/config/RemoteValues.h"
#include "core/storage/PlayerPrefsManager.h"

namespace game {
namespace {

struct PaletteTable {
    /// In the order of `ColorEnum`.
    std::array<uint32_t, kColorCount> paints;
    float gloss;
};

// The colour-blind paints are spread over lightness and along the blue-yellow axis, which red-green blindness spares.
// clang-format off
constexpr std::array<PaletteTable, 4> kPalettes{{
    // Green    Orange    LightBlue Purple    Red       Blue      Pink      Cyan      Yellow    White
    {{0x56C411, 0xFF8514, 0x3CC8FF, 0xA53DF5, 0xEE2A3A, 0x2B55F0, 0xFF8AC8, 0x0FE8B4, 0xFFE01F, 0xFAFAFF}, 0.35f},
    {{0x3DBB2A, 0xFF7A1A, 0x5CCBFF, 0x9333EA, 0xE11D3C, 0x1F5FFF, 0xFF7DD1, 0x14E0C0, 0xFFD91A, 0xFFFFFF}, 0.45f},
    {{0x12804E, 0xF29A00, 0x5AB4FF, 0x5B2A86, 0xC22E00, 0x1450F0, 0xD673B0, 0x8CEFD2, 0xFFF040, 0xFFFFFF}, 0.2f},
    {{0x62C92B, 0xFF9030, 0x4FC9FA, 0xA855F0, 0xF03E48, 0x3A63EE, 0xFF96CB, 0x22E3B8, 0xFFE23D, 0xFFFDF8}, 0.6f},
}};
// clang-format on

constexpr std::array kSymbols{"bolt",   "triangle", "circle", "diamond", "heart",
                              "square", "plus",     "moon",   "star",    "bar"};

/// A blocked passenger dims most in the channels it has least of, so that it deepens instead of turning muddy.
Color DimmerFor(Color paint) {
    constexpr float kWeakChannel = 0.72f;
    constexpr float kStrongChannel = 0.9f;
    const auto dim = [&](float channel) { return Lerp(kWeakChannel, kStrongChannel, channel); };
    return {dim(paint.r), dim(paint.g), dim(paint.b)};
}

}  // namespace

bool IsColorBlindMode() {
    return RemoteValues::ColorBlindActive() && PlayerPrefsManager::GetColorBlindSetting() == 1;
}

Palette PaintPalette() {
    if (IsColorBlindMode()) return Palette::ColorBlind;
    if (RemoteValues::NewColorsActive()) return Palette::New;
    return RemoteValues::IsNewEnvironmentColorsActive() ? Palette::NewEnvironment : Palette::Default;
}

Palette DetailPalette() {
    return RemoteValues::IsNewEnvironmentColorsActive() ? Palette::NewEnvironment : PaintPalette();
}

Color PaintOf(ColorEnum color, Palette palette) {
    return Color::Hex(kPalettes.at(size_t(palette)).paints.at(size_t(color)));
}

std::optional<ColorDetail> DetailOf(ColorEnum color, Palette palette) {
    if (!IsRealColor(color)) return std::nullopt;
    const Color paint = PaintOf(color, palette);
    return ColorDetail{color, paint.Lighter(0.2f), DimmerFor(paint), kPalettes.at(size_t(palette)).gloss};
}

std::string SymbolOf(ColorEnum color) {
    return fmt::format("<sprite=symbol_{}>", kSymbols.at(size_t(color)));
}

}  // namespace game
