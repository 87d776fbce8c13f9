/*
 * Keeps the attempts of all levels in one stored text, which is read and split again at each call.
 * An increment reads the count and then marks it one higher, rewriting the whole text.
 */
#include "board/progression/LevelTryAmountMarker.h"

#include "core/storage/StoredValue.h"
#include "core/util/Text.h"

namespace game {

namespace {

/// Level and attempts, pair after pair: "3,1|4,2".
constexpr std::string_view kKey = "LevelTryAmounts";

std::vector<std::string> StoredEntries() {
    std::vector<std::string> entries = Split(ReadStored(kKey, std::string()), '|');
    std::erase(entries, "");
    return entries;
}

// Compares the whole first field, so level 3 does not match "30,1". The first match wins.
auto FindEntry(std::vector<std::string>& entries, int levelIndex) {
    const std::string level = std::to_string(levelIndex);
    return std::ranges::find_if(entries, [&](const std::string& entry) { return Split(entry, ',')[0] == level; });
}

}  // namespace

void LevelTryAmountMarker::IncrementLevelTryAmount(int levelIndex) {
    MarkLevelTryAmount(levelIndex, GetLevelTryAmount(levelIndex) + 1);
}

int LevelTryAmountMarker::GetLevelTryAmount(int levelIndex) {
    std::vector<std::string> entries = StoredEntries();
    const auto entry = FindEntry(entries, levelIndex);
    if (entry == entries.end()) return 0;
    const std::vector<std::string> fields = Split(*entry, ',');
    // An entry with a missing or unreadable count reads as 0, so the next increment writes 1.
    return fields.size() > 1 ? ParseInt(fields[1]).value_or(0) : 0;
}

void LevelTryAmountMarker::MarkLevelTryAmount(int levelIndex, int tryAmount) {
    std::vector<std::string> entries = StoredEntries();
    // For "3,1|4,2", marking level 4 with 3 gives "3,1|4,3", while marking level 5 with 1 appends
    // "5,1".
    const auto entry = FindEntry(entries, levelIndex);
    (entry == entries.end() ? entries.emplace_back() : *entry) = fmt::format("{},{}", levelIndex, tryAmount);
    WriteStored(kKey, fmt::to_string(fmt::join(entries, "|")));
}

}  // namespace game
