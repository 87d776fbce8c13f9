/*
 * Runs the two popups that stand between the home screen and a level, and hands over the power-ups
 * that the run of wins has earned. The mediator picks the popup to open: the information popup
 * until it has been shown once, the play popup after that. Each popup reads the stored count when
 * it shows and passes that same number back to the mediator on Play, before it runs the caller's
 * action. Initialize has to come before the first show, as it gives the popups their mediator,
 * actions and button handlers.
 */
#include "events/consecutive_win/ConsecutiveWinPlayMediator.h"

#include "board/gameplay/IPowerUpMediator.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/storage/StoredValue.h"
#include "events/consecutive_win/ConsecutiveWinConfig.h"

namespace game {
namespace {

std::string LevelTitle() {
    return fmt::format("LEVEL {}", Service<ILevelBasedGameplayAPI>()->CurrentLevel());
}

}  // namespace

// Registers the same object under its own type and under the interface, so that either lookup
// finds it.
void ConsecutiveWinPlayMediator::OnCreate() {
    ServiceLocator::Add<ConsecutiveWinPlayMediator>(this);
    ServiceLocator::Add<IWinRunPlay>(this);
}

void ConsecutiveWinPlayMediator::ShowBeforePlay() {
    GetConsecutiveTutorialShowed() ? ShowPlayPopup() : ShowInfoPopup();
}

bool ConsecutiveWinPlayMediator::GivesPowerUps() const {
    return RemoteValues::ConsecutiveWinConfig()->IsActive;
}

std::optional<PowerUpExtraTimeConfig> ConsecutiveWinPlayMediator::ExtraTimeConfig() const {
    return RemoteValues::ConsecutiveWinConfig()->powerUpExtraTimeConfig;
}

// The flag is set and tested in one step, so a later call returns before it can replace the
// actions or add the click handlers again. The play action is copied into the first popup and
// moved into the second, so these two lines can't swap places as they stand.
void ConsecutiveWinPlayMediator::Initialize(Action onPlayTapped, Action onCloseTapped) {
    if (std::exchange(initialized_, true)) return;
    playPopup->Initialize(this, onPlayTapped, std::move(onCloseTapped));
    infoPopup->Initialize(this, std::move(onPlayTapped));
}

void ConsecutiveWinPlayMediator::ShowPlayPopup() {
    playPopup->Show();
}

// The flag is stored after Show, because Show reads it to decide on the tutorial overlay. Stored
// first, the overlay would stay hidden even on the first showing.
void ConsecutiveWinPlayMediator::ShowInfoPopup() {
    infoPopup->Show();
    SetConsecutiveTutorialShowed(true);
}

bool ConsecutiveWinPlayMediator::GetConsecutiveTutorialShowed() const {
    return ReadStored(STORAGE_CONSECUTIVE_TUTORIAL, false);
}

void ConsecutiveWinPlayMediator::SetConsecutiveTutorialShowed(bool shown) {
    WriteStored(STORAGE_CONSECUTIVE_TUTORIAL, shown);
}

// Takes the front of the configured order, with the count held between zero and its length: for an
// order of three, a count of 2 gives the first two, 5 gives all three, and -1 gives none. With
// nothing earned, the call still goes out with an empty list.
void ConsecutiveWinPlayMediator::ApplyEarnedPowerUps(int count) {
    const std::vector<int> order = RemoteValues::ConsecutiveWinConfig()->PowerUpOrder;
    const auto earned = std::min(size_t(std::max(count, 0)), order.size());
    Service<IPowerUpMediator>()->ApplyPowerUpsFree({order.begin(), order.begin() + std::ptrdiff_t(earned)});
}

// Has nothing to wait for; the co_return is what makes this a coroutine of the type that the
// interface asks for.
Routine ConsecutiveWinPlayMediator::WasLevelOnGoing() {
    PlayerPrefsManager::SetConsecutiveWinCount(0);
    co_return;
}

// The play popup.

void ConsecutiveWinPlayPopup::Initialize(Ref<ConsecutiveWinPlayMediator> mediator, Action onPlayTapped,
                                         Action onCloseTapped) {
    mediator_ = std::move(mediator);
    onPlayTapped_ = std::move(onPlayTapped);
    onCloseTapped_ = std::move(onCloseTapped);
    playButton->onClick.Add(this, &ConsecutiveWinPlayPopup::OnPlayButtonClicked);
    infoButton->onClick.Add(this, &ConsecutiveWinPlayPopup::OnInfoButtonClicked);
    closeButton->onClick.Add(this, &ConsecutiveWinPlayPopup::OnCloseButtonClicked);
}

// The count is read afresh at each showing and kept, so Play applies the number that the case was
// drawn with. The popup is made active last, once its content is set.
void ConsecutiveWinPlayPopup::Show() {
    consecutiveWinCount_ = PlayerPrefsManager::GetConsecutiveWinCount();
    title->SetText(LevelTitle());
    const kit::Swatch swatch = ConsecutiveWinSwatch();
    background->style = kit::Chunky(swatch, 76, 20);
    kit::Recolor(infoButton, swatch);
    caseView->ApplyArt();
    caseView->Render(consecutiveWinCount_);
    SetActive(true);
}

// The power-ups go in before the play action runs, so they are already applied when that action
// goes on towards the level.
void ConsecutiveWinPlayPopup::OnPlayButtonClicked() {
    Hide();
    mediator_->ApplyEarnedPowerUps(consecutiveWinCount_);
    Call(onPlayTapped_);
}

void ConsecutiveWinPlayPopup::OnInfoButtonClicked() {
    Hide();
    mediator_->ShowInfoPopup();
}

void ConsecutiveWinPlayPopup::OnCloseButtonClicked() {
    Hide();
    Call(onCloseTapped_);
}

// The information popup.

void ConsecutiveWinPlayInfoPopup::Initialize(Ref<ConsecutiveWinPlayMediator> mediator, Action onPlayTapped) {
    mediator_ = std::move(mediator);
    onPlayTapped_ = std::move(onPlayTapped);
    // The icons are set once, here, and not at each showing. Icon j of each group gets entry j of
    // the order, so a group with two icons pictures the first two power-ups; an icon past the end
    // of the order falls back to the picture for 0.
    const std::vector<int> order = RemoteValues::ConsecutiveWinConfig()->PowerUpOrder;
    for (const RewardReferences& group : rewardGroups) {
        for (size_t j = 0; j < group.icons.size(); ++j) {
            group.icons[j]->sprite = PowerUpIcon(j < order.size() ? order[j] : 0);
        }
    }
    playButton->onClick.Add(this, &ConsecutiveWinPlayInfoPopup::OnPlayButtonClicked);
    closeButton->onClick.Add(this, &ConsecutiveWinPlayInfoPopup::OnCloseButtonClicked);
    tutorialButton->onClick.Add(this, &ConsecutiveWinPlayInfoPopup::OnClickCloseTutorial);
}

void ConsecutiveWinPlayInfoPopup::Show() {
    consecutiveWinCount_ = PlayerPrefsManager::GetConsecutiveWinCount();
    title->SetText(LevelTitle());
    background->style = kit::Chunky(ConsecutiveWinSwatch(), 76, 20);
    // Both sides are cast to float, since dividing the integers would give 0 for every count below
    // the maximum. At half the maximum the share is 0.5, and with the default arrowMaxHeight of
    // 580 the arrow stands at x = 290, its y unchanged.
    const float share = float(consecutiveWinCount_) / float(ConsecutiveWinConstants::MaxConsecutiveWinCount);
    fill->SetFill(share);
    fillArrow->SetAnchoredPosition({arrowMaxHeight * share, fillArrow->AnchoredPosition().y});
    for (size_t group = 0; group < rewardGroups.size(); ++group) {
        // Groups count from 0 and wins from 1: a count of 3 lights group 2, and a count of 0
        // lights none.
        rewardGroups[group].selectedBackground->SetActive(int(group) == consecutiveWinCount_ - 1);
    }
    SetActive(true);
    infoTutorialBg->SetActive(!mediator_->GetConsecutiveTutorialShowed());
}

void ConsecutiveWinPlayInfoPopup::OnPlayButtonClicked() {
    Hide();
    mediator_->ApplyEarnedPowerUps(consecutiveWinCount_);
    Call(onPlayTapped_);
}

// Closing leads back to the play popup and not out of the flow; the caller's close action belongs
// to that popup alone.
void ConsecutiveWinPlayInfoPopup::OnCloseButtonClicked() {
    Hide();
    mediator_->ShowPlayPopup();
}

void ConsecutiveWinPlayInfoPopup::OnClickCloseTutorial() {
    infoTutorialBg->SetActive(false);
    Hide();
    mediator_->ShowPlayPopup();
}

}  // namespace game
