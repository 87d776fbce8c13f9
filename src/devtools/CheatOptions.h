#pragma once
// The developers' options page: values to set and operations to run on the live game, one row each in the debug
// panel. The page exists in every build; only the developer gate starts the panel that shows it.

#include "Prelude.h"
#include "core/config/DeveloperGate.h"
#include "social/profile/ProfileStatType.h"

namespace game {

class CheatOptions : public Component {
public:
    /// Whether, with developer tools on, the session-start popups and event introductions are shown. Setting it
    /// stores it for the next launch.
    bool ShowSessionStartPopups() const { return SessionStartPopups::Flag(); }
    void SetShowSessionStartPopups(bool show);

    /// The spending segment to force; it starts as the player's own, once the segment manager has worked it out.
    void SetSegment(std::string segment) { Segment = std::move(segment); }

    /// Raised, with the option's name, when a row of the page has changed a value.
    Event<std::string> OnPropertyChanged;

    /// Moves the game to the end game; the cheat panel provides it.
    Action enterEndGame;

    // The options, as the page's rows edit them.
    int MoneyAmount = 0;
    int Time_Day = 0;
    int Time_Hour = 0;
    int Time_Minute = 0;
    std::string Segment;
    int UnlimitedLives = 0;
    ProfileStatType ProfileStatsStatType = ProfileStatType::BestWinStreak;
    float ProfileStatsStatValue = 0;
    int LeaderBoardLevel = 0;
    /// A number of a live event's rows, by the row's name; zero for none.
    int Number(std::string_view name) const;

    // The operations.
    void AddMoney();
    void AddTime();
    void ResetTime();
    void ChangeSegment();
    void ResetSegment();
    void ProfileStatsSetStatValue();
    void ResetProfileStats();
    void SetLeaderBoard();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Register();

    /// The live events' numbers, by the name of their row.
    std::map<std::string, int, std::less<>> numbers_;
    /// The minutes added in this run, for the log.
    int addedMinutes_ = 0;
};

}  // namespace game
