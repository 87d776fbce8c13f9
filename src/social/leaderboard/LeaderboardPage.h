#pragma once

#include "Prelude.h"
#include "social/leaderboard/Leaderboard.h"

namespace game {

/// The players page of the leaderboard tab: the world or the local list of a board, and the player's own row pinned
/// below it.
class LeaderboardPage : public Component {
public:
    /// Draws the lists of a board; `ownSocialId` finds the player's row.
    void SetBoard(const LeaderboardContainer& board, const std::string& ownSocialId, const BoardPlayer& own);
    void ShowWorld(bool world);
    /// "1000+" for a player whom the list does not hold.
    static std::string PlaceText(int place);

    Ref<ui::Text> title;
    Ref<ui::Text> scoreLabel;
    Ref<ui::Button> worldTab;
    Ref<ui::Button> localTab;
    Ref<ui::ScrollView> list;
    Ref<ui::Text> ownPlace;
    Ref<ui::Text> ownName;
    Ref<ui::Text> ownScore;
    Ref<ui::Text> emptyText;
    /// Builds one row of the list.
    std::function<void(ui::Node content, int place, const BoardPlayer& player, bool own)> buildRow;

protected:
    void OnCreate() override;

private:
    void Draw();

    std::optional<LeaderboardContainer> board_;
    std::string ownSocialId_;
    BoardPlayer own_;
    bool world_ = true;
};

}  // namespace game
