#include "social/SocialInstall.h"

#include "core/hub/LiveEventModule.h"
#include "core/registry/AddService.h"
#include "flow/launchpad/LaunchpadSteps.h"
#include "social/endgame/EndGameLayout.h"
#include "social/endgame/EndGameLeaderboardController.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "social/leaderboard/TournamentManager.h"
#include "social/profile/ProfileEditLayout.h"
#include "social/profile/ProfileEditPanelController.h"
#include "social/profile/ProfileTabLayout.h"
#include "social/profile/ProfileTabManager.h"
#include "social/profile/ProfileView.h"
#include "social/teams/TeamsLayout.h"

namespace game {

void InstallSocial() {
    AddService<TournamentManager>("TournamentManager");
    const auto endGame = AddService<EndGameLeaderboardController>("EndGameLeaderboardController");
    ServiceLocator::Add<IEndGameTournament>(endGame);
    InstallEndGame(endGame);
    const auto leaderboard = AddService<LeaderboardMediator>("LeaderboardMediator");
    BuildLeaderboardPage(leaderboard);
    ServiceLocator::Add<ILeaderboardMediator>(leaderboard);
    InstallTeams();
    InstallProfileEdit(AddService<ProfileEditPanelController>("ProfileEditPanelController"),
                       AddService<ProfileView>("ProfileView"));
    InstallProfileTab(AddService<ProfileTabManager>("ProfileTabManager"));
    RegisterLaunchpadStep({.order = launchpad_order::kEndGame, .turn = TurnOf<EndGameLeaderboardController>});
    RegisterLaunchpadStep({.order = launchpad_order::kProfile, .turn = TurnOf<ProfileEditPanelController>});
    RegisterLaunchpadStep({.order = launchpad_order::kLeaderboard, .turn = TurnOf<LeaderboardMediator>});
}

}  // namespace game
