#include "social/leaderboard/LeaderboardPage.h"

namespace game {

void LeaderboardPage::OnCreate() {
    worldTab->onClick.Add(this, [this] { ShowWorld(true); });
    localTab->onClick.Add(this, [this] { ShowWorld(false); });
}

std::string LeaderboardPage::PlaceText(int place) {
    return place > 0 ? fmt::format("#{}", place) : "1000+";
}

void LeaderboardPage::SetBoard(const LeaderboardContainer& board, const std::string& ownSocialId,
                               const BoardPlayer& own) {
    board_ = board;
    ownSocialId_ = ownSocialId;
    own_ = own;
    Draw();
}

void LeaderboardPage::ShowWorld(bool world) {
    world_ = world;
    Draw();
}

void LeaderboardPage::Draw() {
    list->content->DestroyChildren();
    const std::vector<BoardPlayer> empty;
    const auto& records = board_ ? (world_ ? board_->global.records : board_->local.records) : empty;
    int ownPlaceNumber = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const bool own = !ownSocialId_.empty() && records[i].socialId == ownSocialId_;
        if (own) ownPlaceNumber = int(i) + 1;
        Call(buildRow, ui::Node(list->content), int(i) + 1, records[i], own);
    }
    emptyText->SceneObject()->SetActive(!board_);
    ownPlace->SetText(PlaceText(ownPlaceNumber));
    ownName->SetText(own_.playerName);
    ownScore->SetText(fmt::format("{}", own_.score));
}

}  // namespace game
