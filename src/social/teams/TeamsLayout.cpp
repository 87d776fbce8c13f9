/*
 * Puts a placeholder page in the navbar, an icon above a caption.
 */
#include "social/teams/TeamsLayout.h"

#include "art/Kit.h"
#include "core/registry/ServiceLocator.h"
#include "flow/navbar/NavbarLayout.h"
#include "social/teams/TeamsMediator.h"

namespace game {

void InstallTeams() {
    const NavbarPage page = BuildNavbarPage("TeamsPage", "Teams", kit::Teal);
    kit::Icon(page.content, "team", 420).At(0, 120);
    kit::Label(page.content, "Coming soon!", 84).At(0, -180);
    // Registers the mediator that sits on the page's root, for lookup through the locator.
    ServiceLocator::Add<TeamsMediator>(page.root.Add<TeamsMediator>());
}

}  // namespace game
