#pragma once

#include "platform/desktop/Desktop.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Journal.h"
#include "platform/http/HttpClient.h"
#include "platform/preferences/Preferences.h"
#include "platform/time/WallClock.h"

namespace platform {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Reads a JSON object as key to text: a text stays as it is, a null is left out, anything else becomes its JSON.
/// Throws `JsonError`.
TextTable ParseTextTable(std::string_view json);
/// The same from a file. Throws `std::runtime_error` with one line that names the file.
TextTable LoadTextTable(const std::filesystem::path& file);

/// All that a phone would supply to the running game. One exists at a time, from before the scene until after it.
class Device {
public:
    /// The journal whose lines, each with "name", "level" and "params", are the game's analytics events.
    static constexpr std::string_view kAnalyticsJournal = "analytics";

    struct Options {
        std::filesystem::path dataFolder;
        /// Searched for level files before the assets; may be empty.
        std::filesystem::path levelsFolder;
        TextTable remote;
        /// Laid over those of assets/config/settings.json.
        TextTable settings;
        /// Written before anything reads the store.
        Preferences::Values preferences;
        WallClock::Options clock;
        /// Played by a script or a test: the desktop is left alone and the journals keep their recent lines.
        bool scripted = false;
    };

    /// Throws `std::runtime_error` with one plain line when the data folder cannot be used.
    explicit Device(const Options& options);
    ~Device();

    static Device& Current();
    static std::string_view AppVersion();

    Preferences& Prefs() { return preferences_; }
    WallClock& Clock() { return clock_; }
    HttpClient& Http() { return http_; }
    Desktop& GetDesktop() { return desktop_; }
    /// "<name>.jsonl" in the data folder.
    Journal& GetJournal(std::string_view name);

    std::optional<std::string> RemoteText(std::string_view key) const;
    void SetRemoteText(std::string_view key, std::string text);
    /// Every key that `RemoteText` has been asked for, so that tests can try each with a bad value.
    const std::set<std::string, std::less<>>& AskedRemoteKeys() const { return askedRemoteKeys_; }
    /// A host, id or address of this build; empty when it is not set.
    std::string Setting(std::string_view key) const;
    /// From the environment only: "game_secret" is ALL_ABOARD_GAME_SECRET. Never log one.
    std::string Secret(std::string_view key) const;

    /// Ends the program after this frame, as an app that quits itself. What its quit step would write is not stored.
    void Quit() { hasQuit_ = true; }
    bool HasQuit() const { return hasQuit_; }

    const std::filesystem::path& DataPath() const { return dataFolder_.Path(); }
    /// The text of "<id>.json" from the extra levels folder, else from assets/Levels.
    std::optional<std::string> ReadLevel(int id) const;
    const std::filesystem::path& LevelsFolder() const { return levelsFolder_; }

private:
    DataFolder dataFolder_;
    std::filesystem::path levelsFolder_;
    TextTable remote_;
    mutable std::set<std::string, std::less<>> askedRemoteKeys_;
    TextTable settings_;
    bool scripted_;
    Preferences preferences_;
    WallClock clock_;
    HttpClient http_;
    Desktop desktop_;
    std::map<std::string, Journal, std::less<>> journals_;
    bool hasQuit_ = false;
};

}  // namespace platform
