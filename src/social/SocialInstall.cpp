/*
 * Sets up the social features: it creates the services, builds their pages and panels, and
 * registers them with the launchpad and the navigation bar. The order matters, because the
 * builders that take a service need it created first, and an interface is registered with an
 * object made earlier. The bar's callbacks look their service up when they run, so they hold no
 * reference to it.
 */
#include "social/SocialInstall.h"

#include "core/hub/LiveEventModule.h"
#include "core/registry/AddService.h"
#include "flow/launchpad/LaunchpadSteps.h"
#include "flow/navbar/NavbarSection.h"
#include "social/backend/SocialOps.h"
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
#include "social/teams/TeamsMediator.h"

namespace game {
namespace {

/// The boards' and the teams' tabs of the navigation bar.
void RegisterSocialSections() {
    using enum NavbarButtonType;
    RegisterNavbarSection(
        {.type = LeaderBoard,
         .show = [] { Service<ILeaderboardMediator>()->ShowLeaderboard(); },
         .close = [](bool init) { Service<ILeaderboardMediator>()->HideLeaderboardFromLaunchpad(init); }});
    // The flag is dropped, so HideTeams runs the same way for either value.
    RegisterNavbarSection({.type = Teams,
                           .show = [] { Service<TeamsMediator>()->ShowTeams(); },
                           .close = [](bool) { Service<TeamsMediator>()->HideTeams(); }});
}

}  // namespace

void InstallSocial() {
    SocialOps::CarryCloudSave();
    AddService<TournamentManager>("TournamentManager");
    // One controller serves as the end game service, as IEndGameTournament and, at the end, as
    // IEndGamePlay, so all of them share its state.
    const auto endGame = AddService<EndGameLeaderboardController>("EndGameLeaderboardController");
    ServiceLocator::Add<IEndGameTournament>(endGame);
    InstallEndGame(endGame);
    const auto leaderboard = AddService<LeaderboardMediator>("LeaderboardMediator");
    BuildLeaderboardPage(leaderboard);
    ServiceLocator::Add<ILeaderboardMediator>(leaderboard);
    InstallTeams();
    const auto profileEdit = AddService<ProfileEditPanelController>("ProfileEditPanelController");
    ServiceLocator::Add<IProfileFrameLook>(profileEdit);
    // The view is created as an argument, so it exists before the installer runs.
    InstallProfileEdit(profileEdit, AddService<ProfileView>("ProfileView"));
    InstallProfileTab(AddService<ProfileTabManager>("ProfileTabManager"));
    RegisterLaunchpadStep({.order = launchpad_order::kEndGame, .turn = TurnOf<EndGameLeaderboardController>});
    RegisterLaunchpadStep({.order = launchpad_order::kProfile, .turn = TurnOf<ProfileEditPanelController>});
    RegisterLaunchpadStep({.order = launchpad_order::kLeaderboard, .turn = TurnOf<LeaderboardMediator>});
    RegisterSocialSections();
    // The home screen's Play asks the end game what a tap leads to.
    ServiceLocator::Add<IEndGamePlay>(endGame);
}

}  // namespace game
