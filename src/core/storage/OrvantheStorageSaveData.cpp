/*
 * Maps the save record's properties to keys in the local store and reads, writes, exports and
 * fills them. `Properties` joins the fixed table with the live events' own list, and the other
 * methods search or walk the result. The type of a property's default is its declared type: a
 * stored value of another type is treated as absent when values are read or exported.
 */
#include "core/storage/OrvantheStorageSaveData.h"

#include "core/config/RemoteValues.h"
#include "core/storage/StoredValue.h"
#include "core/time/TimeStamper.h"

namespace game {
namespace {

constexpr const char* kMinimumDate = "01/01/0001 00:00:00";

// Each row gives the property's name, its key in the store and its default. The default also fixes
// the type, which is why the win rate has 0.0f and not 0. `Get` and `Set` recognize their special
// cases by name, while look-ups go by key, so "COIN" is found as "KX_MONEY".
const OrvantheStorageSaveData::Property kProperties[] = {
    {"COIN", "KX_MONEY", 0},
    {"LEVEL", "LEVEL", 1},
    {"ENDGAME_LEVEL", "ENDGAME_LEVEL", 0},
    {"LEADERBOARDLASTJOINLEVEL", "leaderboard_endgame_tournament_lastjoinlevel", 0},
    {"LIVES", "Lives", 5},
    {"ADD_UNLIMITED_LIVES", "AddUnlimitedLivesFromStorage", 0},
    {"UNLIMITED_LIVES_END_DATE_V2", "LivesUnlimitedEndDate_v2", kMinimumDate},
    {"LIVES_COOLDOWN_END_DATE_V2", "LivesCooldownEndDate_v2", kMinimumDate},
    {"COUNTER_UNDO_BOOSTER", "COUNTER_UNDO_BOOSTER", 1},
    {"COUNTER_ADD_SLOTS_BOOSTER", "COUNTER_ADD_SLOTS_BOOSTER", 1},
    {"COUNTER_PICK_PASSENGER_BOOSTER", "COUNTER_PICK_PASSENGER_BOOSTER", 1},
    {"COUNTER_MULTIPLEBUS_BOOSTER", "COUNTER_MULTIPLEBUS_BOOSTER", 1},
    {"LEVEL_SEEN_COUNT", "level_seen_count", ""},
    {"HAS_PROFILE_FRAME", "has-profile-frame_", "has-profile-frame_0_2_3_4"},
    {"NO_ADS", "NoAds", 0},
    {"NO_ADS_LIMITED", "NoAds_Limited", kMinimumDate},
    {"IAP_REVENUE_LAST_30_DAYS", "IAP_REVENUE_LAST_30_DAYS", ""},
    {"TOTAL_WIN_COUNT", "game_total_win_count", 0},
    {"TOTAL_FAIL_COUNT", "game_total_fail_count", 0},
    {"CURRENT_WIN_STREAK", "current_win_streak_", 0},
    {"BEST_WIN_STREAK_STAT", "best_win_streak_stat", 0},
    {"PASSENGER_SEATED_STAT", "passenger_seated_stat", 0},
    {"FIRST_TRY_WIN_STAT", "first_try_win_stat", 0},
    {"WIN_RATE_STAT", "win_rate_stat", 0.0f},
    {"WEEKLY_LEAGUE_WON_STAT", "weekly_league_won_stat", 0},
    {"END_GAME_LEAGUE_WON_STAT", "end_game_league_won_stat", 0},
    {"UNLIMITED_LIVES_TIME", "LivesUnlimitedTime", ""},
    {"LIVES_REFRESH_REMAINING", "TimerNewHealthSystem", TimeStamper::kNeverSet},
    {"UNLIMITED_LIVES_COOLDOWN", "LivesUnlimitedCooldown", 0},
};

std::span<const OrvantheStorageSaveData::Property> (*liveEventProperties)() = nullptr;

}  // namespace

std::span<const OrvantheStorageSaveData::Property> OrvantheStorageSaveData::Properties() {
    // Built once, on the first call. The list does not change afterwards, so the pointers that
    // `Find` gives out stay valid.
    static const std::vector<Property> properties = [] {
        std::vector<Property> all(std::begin(kProperties), std::end(kProperties));
        if (liveEventProperties) std::ranges::copy(liveEventProperties(), std::back_inserter(all));
        return all;
    }();
    return properties;
}

// Has to come before the first call of `Properties`; a later one no longer changes the list.
void OrvantheStorageSaveData::SetLiveEventProperties(std::span<const Property> (*properties)()) {
    liveEventProperties = properties;
}

// The key and the type both have to match: "win_rate_stat" asked for as an integer finds nothing,
// because its default is a float.
const OrvantheStorageSaveData::Property* OrvantheStorageSaveData::Find(std::string_view key, const Value& ofType) {
    for (const Property& property : Properties()) {
        if (property.key == key && property.defaultValue.index() == ofType.index()) return &property;
    }
    return nullptr;
}

OrvantheStorageSaveData::Value OrvantheStorageSaveData::Get(const Property& property) const {
    const std::optional<Value> stored = ReadStoredValue(property.key);
    if (stored && stored->index() == property.defaultValue.index()) return *stored;
    // Coins start from the remote value, so the 0 in the table serves only to fix the type.
    return property.name == "COIN" ? RemoteValues::StartingCoin() : property.defaultValue;
}

// The value should have the property's type, because `Get` passes over any other.
void OrvantheStorageSaveData::Set(const Property& property, Value value) {
    if (property.name == "LEVEL_SEEN_COUNT") {
        // Without a source for the text nothing is written, and what was stored stays.
        if (!levelSeenCountText) return;
        value = levelSeenCountText();
    }
    WriteStoredValue(property.key, std::move(value));
}

// The result is keyed by storage key, not by property name. Properties never written are left out
// rather than given their defaults, so a reader can tell the two apart.
Json OrvantheStorageSaveData::Values() const {
    Json values = Json::Object();
    for (const Property& property : Properties()) {
        const std::optional<Value> stored = ReadStoredValue(property.key);
        if (!stored || stored->index() != property.defaultValue.index()) continue;
        std::visit([&](const auto& value) { values.Set(property.key, Json(value)); }, *stored);
    }
    return values;
}

// The result fits as the `keys` of `Fill`, which then closes the gaps and leaves stored values
// alone.
std::vector<std::string> OrvantheStorageSaveData::MissingKeys() const {
    std::vector<std::string> keys;
    for (const Property& property : Properties()) {
        if (!IsStored(property.key)) keys.emplace_back(property.key);
    }
    return keys;
}

bool OrvantheStorageSaveData::HoldsProgress() const {
    // Looks for the stored key itself, since reading the level would give the default 1 even for a
    // new player.
    return IsStored("LEVEL");
}

// Writes only the keys asked for and answers how many were written. A key that no property has, or
// whose value fits none of its properties' types, is passed over and not counted.
int OrvantheStorageSaveData::Fill(const Json& values, std::span<const std::string> keys) {
    int filled = 0;
    for (const std::string& key : keys) {
        const Json& value = values[key];
        for (const Property& property : Properties()) {
            if (property.key != key) continue;
            // Stored as it was, past the rule by which the game writes the seen counts.
            try {
                // The JSON value has to suit the declared type, so 2.5 is not cut down to fit an
                // integer property.
                if (std::holds_alternative<int>(property.defaultValue) && value.IsInteger()) {
                    WriteStoredValue(key, value.AsInt());
                } else if (std::holds_alternative<float>(property.defaultValue) && value.IsNumber()) {
                    WriteStoredValue(key, value.AsFloat());
                } else if (std::holds_alternative<std::string>(property.defaultValue) && value.IsString()) {
                    WriteStoredValue(key, value.AsString());
                } else {
                    // Goes on to the next property, as another one may share the key with a type
                    // that fits.
                    continue;
                }
                // Reached only when neither the conversion nor the write threw, so failures are
                // not counted. The `break` then limits each key to one write.
                ++filled;
                break;
            } catch (const JsonError&) {
                // A number out of the property's range keeps the local store's default.
            }
        }
    }
    return filled;
}

}  // namespace game
