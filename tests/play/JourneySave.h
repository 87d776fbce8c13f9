#pragma once

#include <nlohmann/json.hpp>

#include "Prelude.h"
#include "platform/preferences/Preferences.h"

namespace game::journey {

/// A player's save between two sessions, as text: the game's preferences by key, the scripted clock, and the rows of
/// the social server's tables. A stretch of the journey starts from one and ends with the next, so that stretches can
/// be played each on its own, and at once.
///
///     {"clock": 639...,
///      "preferences": {"LEVEL": 16, ...},
///      "server": {"elapsed": 94, "tables": {"players": [{"id": 1, ...}], ...}},
///      "journey": {"met": [...], ...}}
///
/// The server's times are kept as seconds from the start of the weekly tournament's first edition, so that a save
/// restored later stands at the same place in that edition.
using Save = nlohmann::json;

/// The preferences held in that file, with their types: a float stays a float.
Save ReadPreferences(const std::filesystem::path& file);
/// The values to write before the game first reads its store.
platform::Preferences::Values ToPreferences(const Save& preferences);

/// Every row of the social server's database file, by table, in a stable order; times from `since` on.
Save ReadTables(const std::filesystem::path& file, int64_t since);
/// Adds the rows to a database that the server has made and no longer runs on; times from `since` on.
void WriteTables(const std::filesystem::path& file, const Save& tables, int64_t since);

/// The places where two saves differ, each on a line, leaving out what differs from run to run by nature: the times,
/// the random ids and the tokens. Empty when one continues where the other stands.
std::vector<std::string> Differences(const Save& ended, const Save& next);

Save Load(const std::filesystem::path& file);
void Store(const std::filesystem::path& file, const Save& save);

}  // namespace game::journey
