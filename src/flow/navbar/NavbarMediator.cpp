#include "flow/navbar/NavbarMediator.h"

#include "board/progression/IEndGameTournament.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/ads/IAdsAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "flow/launchpad/PlayButton.h"
#include "flow/navbar/NavbarAnimationMediator.h"
#include "flow/navbar/NavbarSection.h"

namespace game {

using enum NavbarButtonType;

namespace {

constexpr float kClickLockSeconds = 0.2f;
constexpr float kSkinShopCloseSeconds = 0.05f;
constexpr int kTopBarDelayFrames = 2;
constexpr std::array kSectionNames{"None", "Shop", "Skins", "Home", "WinStreak", "LeaderBoard", "Teams"};

struct Sections {
    std::vector<NavbarSection> list;
};

void UpdateTopBarSoon(bool isHomeLayout) {
    Run::AfterFrame([isHomeLayout] { Hub().UpdateTopBarByMainMenu.Raise(isHomeLayout); }, kTopBarDelayFrames);
}

/// Calls that part of each section of the type.
void CallSection(NavbarButtonType type, Action NavbarSection::* part) {
    for (const NavbarSection& section : NavbarSections()) {
        if (section.type == type) Call(section.*part);
    }
}

}  // namespace

void RegisterNavbarSection(NavbarSection section) {
    PerGame<Sections>().list.push_back(std::move(section));
}

const std::vector<NavbarSection>& NavbarSections() {
    return PerGame<Sections>().list;
}

void NavbarMediator::OnCreate() {
    if (RemoteValues::IsLeaderBoardActive() != navBarThreeButton) ServiceLocator::Add<NavbarMediator>(this);
    for (const Ref<NavbarButton>& tab : navbarButtons) {
        tab->button->onClick.Add(this, [this, tab] { HandleClick(*tab); });
    }
}

void NavbarMediator::Start() {
    // A new player starts in level 1, not at home.
    if (Service<ILevelBasedGameplayAPI>()->CurrentLevel() <= 1) onLaunchpad_ = false;
    OnNavbarButtonClicked(Home, true, true);
    ChangeSection(true, false);
    Subscribe();
}

void NavbarMediator::Subscribe() {
    GamePlayActions& hub = Hub();
    hub.OnLaunchPadVisible.Add(this, [this](bool isVisible) {
        onLaunchpad_ = isVisible;
        if (isVisible) {
            allLaunchpadStepsCompleted_ = false;
        } else if (currentScreen_ != Home) {
            // A page opened while Play was fading out, as the coin counter can open the shop, goes with the home
            // screen: over the level there would be no bar to leave it by. So does a win streak's screen that opened
            // while a popup before the level stood over the home screen, whose Play then started the level.
            const bool isWinStreak = currentScreen_ == WinStreak;
            CloseAllWindows(false);
            RenderRequestedScreen(Home);
            if (isWinStreak) {
                CallSection(WinStreak, &NavbarSection::closeWithHome);
                CallSection(WinStreak, &NavbarSection::hide);
                playButton->ControlShadow(true);
                // The rocket hid the bar; the home screen that comes back after the level has it again.
                ShowNavbar();
            }
        }
    });
    hub.OnAllLaunchpadStepsCompleted.Add(this, [this] { allLaunchpadStepsCompleted_ = true; });
    hub.OnOpenShop.Add(this, [this](bool closeAllWindows) { OnNavbarButtonClicked(Shop, closeAllWindows, false); });
    hub.OnShopClosed.Add(this, [this] { ReturnHomeFrom(Shop, false); });
    hub.OnSkinShopClosed.Add(this,
                             [this] { Run::After(kSkinShopCloseSeconds, [this] { ReturnHomeFrom(None, true); }); });
    hub.OnLeaderboardClosed.Add(this, [this] { ReturnHomeFrom(LeaderBoard, false); });
    hub.OnFullScreenEventClosed.Add(this, &NavbarMediator::HandleWinStreakClosed);
    hub.OnWinStreakShowProgress.Add(this, &NavbarMediator::HandleWinStreakShowProgress);
    hub.OnLevelLoaded.Add(this, [](int, int, int) { UpdateTopBarSoon(false); });
    hub.OnChangedSectionEndGame.Add(this, &NavbarMediator::ChangeSection);
}

void NavbarMediator::HandleClick(NavbarButton& button) {
    // The steps after a win keep the bar shut until they end, but for the Home tab on another page, as the coin
    // counter can open the shop over them: the steps go on from the home screen, and only the way back leads there.
    const bool isWayHome = button.navbarButtonType == Home && !OnMainScreen();
    if (!canClickNavbarButtons_ || (!allLaunchpadStepsCompleted_ && !isWayHome)) return;
    button.OnClicked();
    OnNavbarButtonClicked(button.navbarButtonType, true, false);
}

void NavbarMediator::OnNavbarButtonClicked(NavbarButtonType type, bool closeWindows, bool init) {
    OnNavbarButtonTapped.Raise(type);
    if (type == currentScreen_) return;
    // A page opened over the streak's screen, as the weekly board's first look opens its own, closes that screen
    // first: it hid the bar and the balances, and the page has no other way back. The shop has its own close, which
    // leads back to the streak.
    if (currentScreen_ == WinStreak && type != Home && type != Shop) {
        CallSection(WinStreak, &NavbarSection::closeWithHome);
        HandleWinStreakClosed();
    }
    canClickNavbarButtons_ = false;
    Service<IHapticAPI>()->PlaySoft();
    if (closeWindows) CloseAllWindows(init);
    RenderRequestedScreen(type);
    Run::After(kClickLockSeconds, [this] { canClickNavbarButtons_ = true; });
}

void NavbarMediator::CloseAllWindows(bool init) {
    for (const NavbarSection& section : NavbarSections()) {
        if (section.close) section.close(init);
    }
}

void NavbarMediator::RenderRequestedScreen(NavbarButtonType type) {
    if (size_t(type) >= kSectionNames.size()) return Log::Error("NavbarButtonType: {} is not implemented", int(type));
    navbarAnimationMediator->PlayAnimation(currentScreen_, type);
    Log::Info("RenderRequestedScreen: {}", kSectionNames[size_t(type)]);
    Log::Info("{}", kSectionNames[size_t(type)]);

    switch (type) {
        case None: playButton->SetActive(true); break;
        case Home: RenderHome(); break;
        case WinStreak: RenderWinStreak(); break;
        case Shop:
        case Skins:
        case LeaderBoard:
        case Teams: CallSection(type, &NavbarSection::show); break;
    }
    currentScreen_ = type;
}

void NavbarMediator::RenderHome() {
    if (!onLaunchpad_) return;
    Service<IHUDSelectorAPI>()->ShowHUD({HUDElement::Lives, HUDElement::Coins});
    playButton->SetActive(true);
    UpdateTopBarSoon(true);
}

void NavbarMediator::RenderWinStreak() {
    camera->SetActive(false);
    Service<IHUDSelectorAPI>()->HideHUD(
        {HUDElement::Lives, HUDElement::Coins, HUDElement::LaunchpadSettings, HUDElement::NoAds});
    CallSection(WinStreak, &NavbarSection::show);
    playButton->SetActive(false);
    playButton->ControlShadow(false);
}

void NavbarMediator::ReturnHomeFrom(NavbarButtonType screen, bool closeWindows) {
    if (currentScreen_ == screen) OnNavbarButtonClicked(Home, closeWindows, false);
}

void NavbarMediator::HandleWinStreakClosed() {
    if (currentScreen_ != WinStreak) return;
    OnNavbarButtonClicked(Home, false, false);
    camera->SetActive(true);
    CallSection(WinStreak, &NavbarSection::hide);
    playButton->ControlShadow(true);

    const auto huds = Service<IHUDSelectorAPI>();
    huds->ShowHUD({HUDElement::Lives, HUDElement::Coins, HUDElement::LaunchpadSettings});
    if (!Service<IAdsAPI>()->IsNoAdsPurchased()) huds->ShowHUD(HUDElement::NoAds);
    ShowNavbar();
}

void NavbarMediator::HandleWinStreakShowProgress() {
    playButton->SetActive(false);
    navbarAnimationMediator->PlayAnimation(std::exchange(currentScreen_, WinStreak), WinStreak);
}

bool NavbarMediator::OnMainScreen() const {
    return currentScreen_ == Home || currentScreen_ == None;
}

Routine NavbarMediator::WaitForMainScreen() {
    co_await Until([this] { return OnMainScreen(); });
}

Ref<NavbarButton> NavbarMediator::GetCurrentNavbarButton(NavbarButtonType type) const {
    Ref<NavbarButton> last;
    for (const Ref<NavbarButton>& tab : navbarButtons) {
        if (tab->navbarButtonType == type) last = tab;
    }
    return last;
}

Ref<Object> NavbarMediator::GetIconRectTransform(NavbarButtonType type) const {
    const Ref<NavbarButton> tab = GetCurrentNavbarButton(type);
    return tab ? tab->icon->SceneObject() : nullptr;
}

void NavbarMediator::SetIndicatorLeaderBoardButton(NavbarButtonType type, bool active) {
    const Ref<NavbarButton> tab = GetCurrentNavbarButton(type);
    if (tab && tab->indicator) tab->indicator->SetActive(active);
}

void NavbarMediator::ShowNavbar() {
    group->SetAlpha(1);
    SetTakesTaps(true);
}

bool NavbarMediator::IsShown() const {
    return group->interactable && group->Alpha() > 0;
}

void NavbarMediator::HideNavbar() {
    group->SetAlpha(0);
    SetTakesTaps(false);
}

void NavbarMediator::DisableNavbar() {
    SetTakesTaps(false);
}

void NavbarMediator::SetTakesTaps(bool takesTaps) {
    group->interactable = takesTaps;
    group->blocksTaps = takesTaps;
}

void NavbarMediator::ChangeSection(bool value, bool /*isFinishedCheck*/) {
    if (navBarThreeButton) return;
    const bool isEndGame = value && Service<IEndGameTournament>()->IsEndGameLeaderBoardActive();
    const Look& look = isEndGame ? endGameLook : defaultLook;
    barImage->style = look.bar;
    underBarImage->color = look.underBar;
    for (size_t i = 0; i < navbarButtons.size(); ++i) navbarButtons[i]->icon->sprite = look.icons.at(i);
    for (const Ref<ui::Box>& selection : selectionImages) selection->style = look.selection;
}

}  // namespace game
