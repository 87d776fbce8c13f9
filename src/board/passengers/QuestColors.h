#pragma once

#include "Prelude.h"

namespace game {

enum class ColorEnum : int;

/// Counts one passenger of that colour for the collection quest, when it is running and asks for that colour.
bool TryCollectForQuest(ColorEnum color);
/// A seasonal event counts passengers as they set off, in place of the bus counting them as they sit down.
bool IsSeasonalQuest();

}  // namespace game
