#pragma once
// The colours, text styles and drawing order that every screen shares.

#include "Prelude.h"

namespace game::kit {

inline constexpr Color kNavy = Color::Hex(0x1F2A66);
inline constexpr Color kCream = Color::Hex(0xFFF6E0);
inline constexpr Color kSand = Color::Hex(0xEAD9B4);
inline constexpr Color kGold = Color::Hex(0xFFD43B);
inline constexpr Color kScrim = Color::Hex(0x10142E, 0.78f);

/// The three shades of a chunky surface.
struct Swatch {
    Color top;
    Color bottom;
    Color edge;
};

inline constexpr Swatch Green{Color::Hex(0x8FE536), Color::Hex(0x4DC01E), Color::Hex(0x2A7A14)};
inline constexpr Swatch Blue{Color::Hex(0x58B4FF), Color::Hex(0x2F7FF0), Color::Hex(0x1B49A8)};
inline constexpr Swatch Indigo{Color::Hex(0x4370E0), Color::Hex(0x2A4AB4), Color::Hex(0x1F2A66)};
inline constexpr Swatch Red{Color::Hex(0xFF7268), Color::Hex(0xE8343F), Color::Hex(0x951A28)};
inline constexpr Swatch Orange{Color::Hex(0xFFC93C), Color::Hex(0xFF9416), Color::Hex(0xA85406)};
inline constexpr Swatch Purple{Color::Hex(0xBE7CFF), Color::Hex(0x8A43E8), Color::Hex(0x50209A)};
inline constexpr Swatch Teal{Color::Hex(0x4FE0D2), Color::Hex(0x1BB0B0), Color::Hex(0x0C6872)};
inline constexpr Swatch Grey{Color::Hex(0xBCC2D6), Color::Hex(0x969DB8), Color::Hex(0x565D7E)};
inline constexpr Swatch Cream{Color::Hex(0xFFFAEC), Color::Hex(0xFFEFCB), Color::Hex(0xC9A66B)};

/// Canvas orders, from back to front. Add a little to one to stand in front of its peers.
enum Layer : int {
    kHomeLayer = 100,
    kBoardLayer = 200,
    kPageLayer = 300,
    kNavbarLayer = 400,
    kHudLayer = 500,
    kPopupLayer = 600,
    /// The shop when it opens over a popup.
    kOverPopupLayer = 700,
    kRewardLayer = 800,
    /// Coins and lives, which stay readable over popups and rewards.
    kWalletLayer = 900,
    kTutorialLayer = 1000,
    kFlyingLayer = 1100,
    kTransitionLayer = 1200,
    /// Ads, store sheets and the splash.
    kSystemLayer = 1300,
};

/// The band at the top of the safe area that the HUD occupies.
inline constexpr float kHudHeight = 200;
/// How much of the foot of the safe area the navigation bar covers. The selected tab stands a little higher.
inline constexpr float kNavbarHeight = 190;

/// Extra-bold and outlined, for white or bright letters.
constexpr TextStyle Outlined(float size, Color outline = kNavy) {
    return {.size = size, .outline = outline};
}

/// A raised surface with an outline and a thick base.
constexpr ui::BoxStyle Chunky(const Swatch& swatch, float radius = 44, float lip = 14) {
    return {swatch.top, swatch.bottom, radius, swatch.edge, 6, lip, kWhite.WithAlpha(0.45f)};
}

/// A surface let into a panel.
constexpr ui::BoxStyle Sunken(Color fill = kCream, float radius = 44) {
    return {.top = fill, .radius = radius, .rim = kBlack.WithAlpha(0.14f)};
}

constexpr ui::BoxStyle Flat(Color fill, float radius = 0) {
    return {.top = fill, .radius = radius};
}

}  // namespace game::kit
