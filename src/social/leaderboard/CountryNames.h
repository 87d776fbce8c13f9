#pragma once

#include "Prelude.h"

namespace game {

/// The English name of a two-letter region code in any letter case; a code that names no region comes back in
/// capitals, and no code gives an empty text.
std::string ConvertCountryCodeToName(std::string_view countryCode);

}  // namespace game
