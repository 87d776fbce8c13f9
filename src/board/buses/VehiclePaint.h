#pragma once
// The colours that every vehicle shares, whatever its body's colour, so that a bus and a plane read as one set.

#include "Prelude.h"

namespace game::paint {

inline constexpr Color kGlass = Color::Hex(0x2B4380);
inline constexpr Color kGlint = Color::Hex(0x8FD4FF);
inline constexpr Color kTyre = Color::Hex(0x272B45);
inline constexpr Color kChrome = Color::Hex(0xE6EAF5);
inline constexpr Color kCushion = Color::Hex(0xFFF3D8);

}  // namespace game::paint
