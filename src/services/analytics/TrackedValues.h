#pragma once
// How the game's own values are spelled in analytics events.

#include "Prelude.h"

namespace game {

enum class BoosterType;
enum class BusSkin;

/// The only gameplay mode there is.
inline constexpr std::string_view kGameplayMode = "baselevels";

std::string_view BoolText(bool value);
std::string NameOf(BoosterType type);
std::string NameOf(BusSkin skin);
std::string_view TransactionType(BoosterType type);

}  // namespace game
