#pragma once
// Small operations on texts. None depends on the locale.

#include "Prelude.h"

namespace game {

/// Empty pieces are kept, so an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// Changes only the letters A to Z.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Decimal digits with an optional sign and white space around them.
std::optional<int> ParseInt(std::string_view text);
/// The same with an optional fraction after a point, and an exponent. Never infinite.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace game
