#pragma once
// A careless player who taps, drags and waits at random, and a power cut that kills the game at random frames. Both
// are seeded, so a fault that they find can be played again.

#include <random>

#include "drive/Driver.h"

namespace game {

class Monkey {
public:
    struct Options {
        uint64_t seed = 1;
        /// Taps, drags and waits, in all.
        int actions = 1000;
        /// How many times the game is killed at a random frame and booted again on the same data.
        int kills = 0;
        /// One is chosen at random for each boot; the first boot may also begin with a new player.
        std::vector<int> startLevels = {1};
        std::filesystem::path dataFolder;
        TextTable remote;
        /// Where the screen of the first fault is drawn, after which the run ends; none when empty.
        std::filesystem::path faultShot;
        /// Said of each fault as it is found, and of progress.
        std::function<void(std::string_view)> log;
    };

    struct Report {
        int actions = 0;
        int kills = 0;
        /// Levels started, won and lost, as the board reported them.
        int levelsWon = 0;
        int levelsLost = 0;
        int softLockChecks = 0;
        std::vector<std::string> faults;
    };

    explicit Monkey(Options options);
    Report Run();

private:
    void Boot(bool first);
    void Act();
    /// A passenger whom a tap would send, if the board has any.
    std::optional<Vec2Int> SomeFreeCell(const Json& board);
    void TapSomeButton(bool homeward = false);
    /// From wherever the game is, taps alone must lead to a board that takes a move.
    void CheckForSoftLock();
    /// Kills the game and checks what the next start finds against what the last frame had stored.
    void KillAndReboot();
    void Fault(std::string what);
    int Below(int count);
    float Between(float low, float high);

    Options options_;
    Report report_;
    Driver driver_;
    std::mt19937_64 random_;
    DateTime clock_ = DateTime(2026, 12, 26, 12);
    int knownErrors_ = 0;
    std::string lastState_;
};

}  // namespace game
