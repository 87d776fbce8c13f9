#pragma once
// A player who mostly sends the passengers that the waiting bus takes, but also taps, drags and waits at random, a
// power cut that kills the game at random frames, and a social server that crashes at random moments. All are seeded,
// so a fault that they find can be played again.

#include <random>

#include "drive/Driver.h"
#include "drive/EveryEvent.h"
#include "drive/Program.h"

namespace game {

/// Whether an interface object, such as a popup, lies over the passengers who are left on `board`, the driver's
/// answer: those on the grid, or, once it is empty, those in the waiting places, whose bus a popup over the board
/// holds back as well.
bool IsCovered(const Json& board);

/// The number that the visible label of that name reads, if it reads one.
std::optional<int> NumberShownBy(std::string_view name);

class Monkey {
public:
    /// What must always hold; each fault found names the one that it breaks.
    enum class Invariant {
        /// No step ends in an exception.
        NoErrors,
        /// From wherever the game is, taps alone lead back to a board that takes a move.
        WayBack,
        /// A kill keeps what the last frame stored: the wallet, the boosters, the purchases, the level and the lives.
        KeptAcrossKills,
        /// A reward that a screen shows as won is already stored, so that a kill at that frame loses nothing.
        RewardStored,
        /// A product that may be bought only so often is not offered once it has been.
        NotSoldTwice,
        /// On a playing board that no popup covers, a tap on a free passenger who has somewhere to go (a free waiting
        /// place, or a seat in the bus at the stop of their colour) sends someone within a second.
        BoardTakesTaps,
        /// A countdown at zero is followed within two seconds by a loss or a continue offer.
        ClockEndsLevel,
        /// A booster's count falls only when the board changes.
        BoosterChangesBoard,
        /// A frame in which an event or an offer pays something also changes its own records, so that a kill after
        /// that frame cannot have it pay again.
        PaidWithRecord,
        /// A frame in which what an event owes falls also pays it: the coins that leave its debts reach the wallet.
        OwedIsPaid,
        /// A kill keeps the records of every event and offer as the last frame stored them: their progress, their
        /// claims, what they owe and the requests that they queue for the social server.
        EventsKeptAcrossKills,
        /// At every quiet frame of a level, each colour has as many passengers to seat (on the grid, in the queues of
        /// tunnels, on the bench and on their way) as its buses still to come have free seats.
        Colours,
        /// A playing board at rest that nothing covers has a passenger whom a tap sends, or within a few seconds the
        /// level is decided: won, lost, or a continue offered.
        LevelEnds,
    };
    static constexpr int kInvariantCount = int(Invariant::LevelEnds) + 1;
    /// A word for it, such as "rewards", as faults and the command line name it.
    static std::string_view NameOf(Invariant invariant);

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
        /// Where the game's clock starts, in UTC; it runs on across kills.
        DateTime start = EveryEventDay();
        /// After each kill the player stays away for a random time of up to this many hours before the next start, as
        /// one who comes back days later does, so that the events' editions close between sessions.
        double hoursAway = 0;
        /// Runs the real social server beside the game, with its data in a folder of its own: `dataFolder` with
        /// "-social" after it.
        bool socialServer = false;
        /// How many times the social server is killed at a random moment and started again some actions later.
        int serverKills = 0;
        /// Where the screen of the first fault is drawn, after which the run ends; none when empty.
        std::filesystem::path faultShot;
        /// Ends the run at the first fault.
        bool stopAtFault = false;
        /// Invariants whose faults are not reported. The run plays the same game either way.
        std::set<Invariant> unchecked;
        /// Called after each action, before what it left is checked: a test plants a fault in the running game here.
        std::function<void()> plant;
        /// Said of each fault as it is found, and of progress.
        std::function<void(std::string_view)> log;
    };

    struct Fault {
        Invariant invariant;
        std::string what;
    };

    struct Report {
        int actions = 0;
        int kills = 0;
        int serverKills = 0;
        int serverRestarts = 0;
        /// Levels started, won and lost, as the board reported them.
        int levelsWon = 0;
        int levelsLost = 0;
        int softLockChecks = 0;
        /// How often each invariant applied and was checked.
        std::array<int, kInvariantCount> checks{};
        std::vector<Fault> faults;

        int FaultsOf(Invariant invariant) const;
    };

    explicit Monkey(Options options);
    Report Run();

private:
    /// What the last action left, to be held against what the next one leaves.
    struct Seen {
        Json board;
        std::map<std::string_view, int> boosters;
        int coins = 0;
        double time = 0;
    };

    void Boot(bool first);
    void Act();
    /// Taps a free passenger, most often one that the waiting bus takes; false when nobody is free.
    bool TapSomePassenger(const Json& board);
    /// A passenger whom a tap would send, if the board has any: one of the waiting bus's colour when `wanted`.
    std::optional<Vec2Int> SomeFreeCell(const Json& board, bool wanted = false);
    void TapSomeButton(bool homeward = false);
    Seen Look() const;
    void CheckBoard(const Seen& before, const Seen& now);
    void CheckBoosters(const Seen& before, const Seen& now);
    void CheckClock(const Seen& before, const Seen& now);
    void CheckReward(const Seen& before, const Seen& now);
    void CheckSales();
    /// A board at rest with nobody to send must be decided soon.
    void CheckEnds(const Seen& now);
    /// Before Play, a player often chooses a power-up or two.
    void ChoosePowerUps();
    /// From wherever the game is, taps alone must lead to a board that takes a move.
    void CheckForSoftLock();
    /// Kills the game and checks what the next start finds against what the last frame had stored.
    void KillAndReboot();
    /// Kills the social server or starts it again, when their moments have come.
    void RunServer();
    /// After each frame: what the frame paid against what it changed of the events' records.
    void CheckEventBooks();
    /// After each frame: on a quiet board, the passengers of each colour against the seats left for them.
    void CheckColours();
    /// Takes what the checks left as the point from which the next action is judged.
    void Resume();
    void Checked(Invariant invariant) { ++report_.checks.at(size_t(invariant)); }
    void Found(Invariant invariant, std::string what);
    int Below(int count);
    float Between(float low, float high);

    Options options_;
    Report report_;
    std::optional<SocialServerProgram> server_;
    /// The action after which the server is killed next, and after which a killed one starts again.
    int nextServerKill_ = -1;
    int serverUpAt_ = -1;
    Driver driver_;
    std::mt19937_64 random_;
    DateTime clock_;
    int knownErrors_ = 0;
    Seen last_;
    /// Set by a moment worth a kill, such as a reward on the screen; the next action is then a kill.
    bool killSoon_ = false;

    /// The level last won, the coins held while it was played, and the most that its screen has shown as won.
    struct Win {
        int level = 0;
        int coinsBefore = 0;
        int shown = 0;
        /// Coins went out after the win, so what the wallet should hold is no longer known.
        bool spent = false;
        bool reported = false;
    };
    std::optional<Win> win_;
    /// A countdown seen at zero on a playing board: since when, since the board's last move, and whether its fault is
    /// told.
    struct ZeroClock {
        double since;
        double still;
        bool told = false;
    };
    std::optional<ZeroClock> zeroClock_;
    /// The countdown reads zero, and that has been counted.
    bool clockRanOut_ = false;
    /// A tap on this board has already sent nobody.
    bool hasDeadBoard_ = false;
    /// This board's colours have already been found out of balance.
    bool hasColourFault_ = false;
    /// This board has already been found at rest with nobody to send and no end.
    bool hasEndlessBoard_ = false;
    /// A count fell on an unchanged board: the booster, when, and the board that it should have changed.
    struct Spend {
        std::string_view key;
        double time = 0;
        Json board;
    };
    std::optional<Spend> spend_;
    /// How many times the limited bundle may be bought, once a card has said so.
    std::optional<int> bundleLimit_;
    /// The products already found on sale again.
    std::set<std::string> offeredAgain_;
    /// The events' records and the wallet as the last frame stored them.
    std::map<std::string, Json, std::less<>> records_;
    int storedCoins_ = 0;
    /// The analytics events that the frames since the last action sent.
    Json::Array events_;
};

}  // namespace game
