/*
 * Gathers the services of the running game in one object that Device::Current hands out, and
 * answers text lookups from remote values, settings, the environment and level files. Construction
 * opens the data folder, merges the settings, writes the given preferences and only then publishes
 * the object. Settings and remote values are flat text tables, so a caller parses any number
 * itself.
 */
#include "platform/Device.h"

#include "engine/assets/Assets.h"

namespace platform {
namespace {

Device* currentDevice = nullptr;

TextTable WithBuildSettings(TextTable overrides) {
    // merge skips keys that are already present, so overrides win and the file fills the gaps: a=1
    // over a file with a=2, b=3 gives a=1, b=3.
    overrides.merge(LoadTextTable(engine::Assets::Path("config/settings.json")));
    return overrides;
}

std::optional<std::string> Find(const TextTable& table, std::string_view key) {
    const auto found = table.find(key);
    if (found == table.end()) return {};
    return found->second;
}

}  // namespace

TextTable ParseTextTable(std::string_view json) {
    const Json object = Json::Parse(json);
    TextTable table;
    for (const auto& [key, value] : object.AsObject()) {
        // {"a": "x", "b": 5, "c": null} gives a as x, b as the text 5, and no c.
        if (!value.IsNull()) table[key] = value.IsString() ? value.AsString() : value.Dump();
    }
    return table;
}

TextTable LoadTextTable(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    try {
        return ParseTextTable(*text);
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), error.what()));
    }
}

// Members are initialised in the order of their declaration, and dataFolder_ must stay ahead of
// preferences_, whose path is read from it.
Device::Device(const Options& options)
    : dataFolder_(options.dataFolder),
      levelsFolder_(options.levelsFolder),
      remote_(options.remote),
      settings_(WithBuildSettings(options.settings)),
      scripted_(options.scripted),
      preferences_(DataPath() / "preferences.db"),
      clock_(options.clock),
      desktop_(!options.scripted) {
    for (const auto& [key, value] : options.preferences) preferences_.Set(key, value);
    preferences_.Commit();
    // Last, so that a constructor that throws never leaves a pointer to a half-built device.
    currentDevice = this;
}

Device::~Device() {
    currentDevice = nullptr;
}

Device& Device::Current() {
    if (!currentDevice) throw std::logic_error("no game is running");
    return *currentDevice;
}

std::string_view Device::AppVersion() {
    return ALL_ABOARD_VERSION;
}

Journal& Device::GetJournal(std::string_view name) {
    // The journal is built only on the first request for its name. Map nodes do not move, so
    // earlier references hold as more are added.
    return journals_.try_emplace(std::string(name), DataPath() / fmt::format("{}.jsonl", name), scripted_)
        .first->second;
}

std::optional<std::string> Device::RemoteText(std::string_view key) const {
    // Noted even when the key has no value; the set is mutable because asking is a const
    // operation.
    if (!askedRemoteKeys_.contains(key)) askedRemoteKeys_.emplace(key);
    return Find(remote_, key);
}

void Device::SetRemoteText(std::string_view key, std::string text) {
    remote_[std::string(key)] = std::move(text);
}

std::string Device::Setting(std::string_view key) const {
    return Find(settings_, key).value_or("");
}

std::string Device::Secret(std::string_view key) const {
    std::string variable = "ALL_ABOARD_";
    // Only a to z are raised; digits and underscores pass through unchanged.
    for (char letter : key) variable += letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
    const char* value = std::getenv(variable.c_str());
    return value ? value : "";
}

std::optional<std::string> Device::ReadLevel(int id) const {
    const std::string name = fmt::format("{}.json", id);
    // Without this check an empty folder would make the name relative to the working directory. A
    // level that the folder lacks falls through to the assets.
    if (!levelsFolder_.empty()) {
        if (auto text = engine::ReadFile(levelsFolder_ / name)) return text;
    }
    return engine::Assets::ReadText("Levels/" + name);
}

}  // namespace platform
