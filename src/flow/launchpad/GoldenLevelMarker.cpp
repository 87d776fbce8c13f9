#include "flow/launchpad/GoldenLevelMarker.h"

#include "core/storage/StoredValue.h"
#include "core/util/Text.h"

namespace game {

namespace {

/// Each level is followed by a comma: "3,4,9,".
constexpr std::string_view kKey = "GoldenLevels";

std::string Stored() {
    return ReadStored(kKey, std::string());
}

}  // namespace

void GoldenLevelMarker::MarkLevelAsGolden(int levelIndex) {
    if (!IsLevelGolden(levelIndex)) WriteStored(kKey, fmt::format("{}{},", Stored(), levelIndex));
}

void GoldenLevelMarker::UnmarkLevelAsGolden(int levelIndex) {
    // The leading comma keeps level 2 from matching the end of "12,".
    const std::string entry = fmt::format(",{},", levelIndex);
    std::string list = "," + Stored();
    const size_t at = list.find(entry);
    if (at != std::string::npos) WriteStored(kKey, list.erase(at, entry.size() - 1).substr(1));
}

bool GoldenLevelMarker::IsLevelGolden(int levelIndex) {
    return ("," + Stored()).find(fmt::format(",{},", levelIndex)) != std::string::npos;
}

std::vector<int> GoldenLevelMarker::GetGoldenLevels() {
    std::vector<int> levels;
    for (const std::string& field : Split(Stored(), ',')) levels.push_back(ParseInt(field).value_or(0));
    levels.pop_back();  // What follows the last comma.
    return levels;
}

}  // namespace game
