/*
 * Supplies a fixed noon date and loads the shipped remote values from the assets.
 */
#include "drive/EveryEvent.h"

#include "engine/assets/Assets.h"

namespace game {

DateTime EveryEventDay() {
    return DateTime(2026, 12, 26, 12);
}

TextTable ShippedRemote() {
    return LoadTextTable(Assets::Path("config/remote.json"));
}

}  // namespace game
