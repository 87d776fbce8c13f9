/*
 * Shows the power-up cards before a level or a retry, keeps the player's picks, and hands them to
 * the mediator when Play is tapped. A card's state is worked out afresh from the level, the
 * unlimited period and the picks whenever it is drawn, while stock and tutorial flags live in
 * PowerUpPrefs. A tap goes from the card's button to Select, which either opens the shop or stores
 * the pick and raises the shared event that the tutorial waits for. Both forms call
 * InitializePowerUps on opening, and ApplyPowerUps must run before DeselectAll empties the picks.
 */
#include "aids/powerups/PowerUpSelection.h"

#include "aids/ICompactShop.h"
#include "aids/powerups/PowerUpMediator.h"
#include "board/gameplay/GameplayManager.h"
#include "board/level/LevelConfig.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/wallet/IWalletAPI.h"

namespace game {
namespace {

// The scales fit the row into the 780-wide holder of the layout. Three cards take 3 * 300 + 2 * 30
// = 960, which 0.75 brings to 720; four take 1290, which 0.6 brings to 774, while 0.75 would
// overflow.
constexpr float kFewCardsScale = 0.75f;
constexpr float kManyCardsScale = 0.6f;
constexpr int kFewCards = 3;
constexpr float kHandPulse = 1.2f;
constexpr float kHandPulseSeconds = 0.5f;
constexpr int kTutorialGift = 2;
constexpr float kPopupPunch = 0.1f;
constexpr float kPopupPunchSeconds = 0.2f;

struct SelectionEvents {
    Event<int> onPowerUpSelected;
};

Ref<PowerUpMediator> Mediator() {
    return Service<PowerUpMediator>();
}

int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

// Rounds up, so the clock does not read 00:00 while time is left: 59.2 seconds show as 01:00.
// Negative time shows as 00:00, and minutes run on past 59, so 3600 seconds read 60:00.
std::string Clock(double seconds) {
    const int whole = std::max(0, int(std::ceil(seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

std::shared_ptr<const LevelConfig> ChoiceLevelRecord() {
    const auto stages = Service<ILevelBasedGameplayAPI>()->CurrentBaseLevelConfig();
    // Callers have to expect null. Without this exit the clamp below would get an upper bound of
    // -1, under its lower bound, which std::clamp does not allow.
    if (stages.empty()) return nullptr;
    const Ref<GameplayManager> gameplay = Service<GameplayManager>();
    const int index = gameplay->level ? gameplay->CurrentLevelConfigIndex() : 0;
    // The clamp keeps a stage index past the end on the last stage: with three stages, index 5
    // becomes 2.
    return stages.at(std::clamp(index, 0, int(stages.size()) - 1));
}

void PowerUpView::Render(PowerUpState newState, int amount) {
    state = newState;
    // The state's number is the index of its holder, so exactly one face is on as long as the
    // holders stand in the order of PowerUpState.
    for (size_t i = 0; i < stateHolders.size(); ++i) stateHolders[i]->SetActive(i == size_t(newState));
    // A locked card shows its lock alone.
    const bool shown = PowerUpPrefs::GetPowerUpTutorialShowed(powerUpId) || newState == PowerUpState::Locked;
    // The plus and the amount exclude each other: once the tutorial has been shown, a stock of 0
    // gives the plus and a stock of 3 gives the number. Before that, an unlocked card shows
    // neither and wears the free badge.
    plusIcon->SetActive(amount <= 0 && shown && newState != PowerUpState::Locked);
    amountText->SetText(std::to_string(amount));
    amountHolder->SetActive(amount > 0 && shown && newState != PowerUpState::Locked);
    freeHolder->SetActive(!shown);
    if (const PowerUpConfig* entry = Mediator()->Config().Find(powerUpId)) {
        lockText->SetText(fmt::format("Level {}", entry->unlockLevel));
    }
    if (newState == PowerUpState::Unlimited) unlimitedText->SetText(Clock(Mediator()->UnlimitedSecondsLeft(powerUpId)));
    SetActive(true);
}

Event<int>& PowerUpSelectionManager::OnPowerUpSelected() {
    return PerGame<SelectionEvents>().onPowerUpSelected;
}

void PowerUpSelectionManager::Start() {
    const Ref<PowerUpMediator> mediator = Mediator();
    mediator->OnTimerReached.Add(this, &PowerUpSelectionManager::UpdatePowerUpView);
    mediator->OnTimerStarted.Add(this, &PowerUpSelectionManager::UpdatePowerUpView);
    for (const Ref<PowerUpView>& view : powerUpViews) {
        view->button->onClick.Add(this, [this, id = view->powerUpId] { Select(id); });
    }
    // An unlimited card counts its period down, and turns back into a normal card at its end.
    Tween::Sequence(this)
        .AppendInterval(1)
        .AppendCallback([this] {
            for (const Ref<PowerUpView>& view : powerUpViews) {
                // This is the state last drawn, so a card whose period has just run out still gets
                // the pass that ends it.
                if (!view->IsActive() || view->state != PowerUpState::Unlimited) continue;
                // The period ends before the redraw, because UpdatePowerUpView asks the mediator
                // for the state again.
                if (Mediator()->UnlimitedSecondsLeft(view->powerUpId) <= 0) Mediator()->EndUnlimited(view->powerUpId);
                UpdatePowerUpView(view->powerUpId);
            }
        })
        .Loops(kForever);
}

Ref<PowerUpView> PowerUpSelectionManager::ViewOf(int id) const {
    const auto found =
        std::ranges::find(powerUpViews, id, [](const Ref<PowerUpView>& view) { return view->powerUpId; });
    return found == powerUpViews.end() ? nullptr : *found;
}

void PowerUpSelectionManager::InitializePowerUps() {
    DeselectAll();
    const PowerUpsConfig& config = Mediator()->Config();
    const auto level = ChoiceLevelRecord();
    int shown = 0;
    for (const Ref<PowerUpView>& view : powerUpViews) {
        const int id = view->powerUpId;
        const PowerUpConfig* entry = config.Find(id);
        // A card is left out when its entry is absent or disabled, when the level withholds it, or
        // when it would have nothing to act on: mechanic removal needs obstacles, and extra time
        // needs a level that the mediator accepts. With no level record those two are hidden, and
        // the others depend on the config alone.
        const bool hidden = !entry || !entry->isEnabled ||
                            (id == powerups::kExtraTime && (!level || !Mediator()->IsExtraTimeAvailable(*level))) ||
                            (id == powerups::kRemoveMechanic && (!level || level->obstacles.empty())) ||
                            (level && level->IsWithheld(id));
        if (hidden) {
            view->SetActive(false);
            continue;
        }
        view->Render(GetPowerUpState(id), PowerUpPrefs::GetPowerUpAmount(id));
        ++shown;
    }
    SceneObject()->SetLocalScale(shown <= kFewCards ? kFewCardsScale : kManyCardsScale);
    // This waits for the loop because BuyAndSelectPowerUp ignores inactive cards. The forced id
    // comes from a completed tutorial, so that pick survives closing and reopening the popup until
    // Play is tapped.
    if (const int forced = PowerUpPrefs::GetForceSelectPowerUp(); forced != -1) BuyAndSelectPowerUp(forced);
}

// The order of the checks is the order of precedence: a locked power-up stays locked even during
// an unlimited period, and an unlimited one never reports itself as selected. An id without an
// entry counts as locked.
PowerUpState PowerUpSelectionManager::GetPowerUpState(int id) const {
    const PowerUpConfig* entry = Mediator()->Config().Find(id);
    if (!entry || CurrentLevel() < entry->unlockLevel) return PowerUpState::Locked;
    if (Mediator()->IsUnlimited(id)) return PowerUpState::Unlimited;
    return std::ranges::count(selectedPowerUpIds_, id) > 0 ? PowerUpState::Selected : PowerUpState::Unlocked;
}

// Works as a toggle: a second tap takes a pick back. Locked and unlimited cards ignore taps, the
// latter because ApplyPowerUps adds them by itself.
void PowerUpSelectionManager::Select(int id) {
    const PowerUpState state = GetPowerUpState(id);
    if (state == PowerUpState::Unlimited || state == PowerUpState::Locked) return;
    if (std::ranges::count(selectedPowerUpIds_, id) > 0) {
        // The forced pick cannot be tapped away; it holds until ApplyPowerUps resets the stored id
        // to -1.
        if (id != PowerUpPrefs::GetForceSelectPowerUp()) std::erase(selectedPowerUpIds_, id);
    } else if (PowerUpPrefs::GetPowerUpAmount(id) <= 0) {
        // Nothing is picked yet. The purchase callback does that once the stock has grown.
        OpenPowerUpShop(id);
    } else {
        selectedPowerUpIds_.push_back(id);
        // The tutorial's listener runs inside this call and finishes the tutorial, so the redraw
        // below already sees the new flags.
        OnPowerUpSelected().Raise(id);
    }
    UpdateAllPowerUpViews();
}

void PowerUpSelectionManager::UpdatePowerUpView(int id) {
    const Ref<PowerUpView> view = ViewOf(id);
    // Render activates the card, so without the IsActive check a redraw would bring back a card
    // that InitializePowerUps has hidden.
    if (view && view->IsActive()) view->Render(GetPowerUpState(id), PowerUpPrefs::GetPowerUpAmount(id));
}

void PowerUpSelectionManager::UpdateAllPowerUpViews() {
    for (int id = 0; id < powerups::kCount; ++id) UpdatePowerUpView(id);
}

void PowerUpSelectionManager::DeselectAll() {
    selectedPowerUpIds_.clear();
    UpdateAllPowerUpViews();
}

void PowerUpSelectionManager::ApplyPowerUps() {
    if (PowerUpPrefs::GetForceSelectPowerUp() != -1) PowerUpPrefs::SetForceSelectPowerUp(-1);
    // Works on a copy, so the picks themselves stay until DeselectAll. The stock is not reduced
    // here.
    std::vector<int> ids = selectedPowerUpIds_;
    for (const Ref<PowerUpView>& view : powerUpViews) {
        // With power-up 1 picked and 3 unlimited, the mediator gets {1, 3}. Hidden cards are
        // passed over, so an unlimited period does not bring in a power-up that this level does
        // not offer.
        if (view->IsActive() && Mediator()->IsUnlimited(view->powerUpId)) ids.push_back(view->powerUpId);
    }
    Mediator()->ApplyPowerUps(std::move(ids));
}

void PowerUpSelectionManager::BuyAndSelectPowerUp(int id) {
    const Ref<PowerUpView> view = ViewOf(id);
    // Since Select toggles, calling it for a card that is already picked would remove the pick.
    if (view && view->IsActive() && std::ranges::count(selectedPowerUpIds_, id) == 0) Select(id);
}

void PowerUpSelectionManager::OpenPowerUpShop(int id) {
    Log::Info("OpenPowerUpShop id: {}", id);
    const Ref<ITrackAPI> track = Service<ITrackAPI>();
    track->TrackPowerUpShopOpened(id, PowerUpPrefs::GetPowerUpAmount(id));
    const PowerUpConfig* entry = Mediator()->Config().Find(id);
    if (!entry) return;
    // The stock is read when the purchase goes through, not when the shop opens: 0 with a pack of
    // 3 becomes 3. It has to be stored before BuyAndSelectPowerUp, or Select would still find 0
    // and open the shop again.
    const auto onBuy = [this, id, amount = entry->amountInShop] {
        PowerUpPrefs::SetPowerUpAmount(id, PowerUpPrefs::GetPowerUpAmount(id) + amount);
        UpdatePowerUpView(id);
        BuyAndSelectPowerUp(id);
        Service<ITrackAPI>()->TrackPowerUpPurchased(id, amount);
    };
    const auto onDontAfford = [id, amount = entry->amountInShop, price = entry->price] {
        Service<ITrackAPI>()->TrackPowerUpCannotAfford(id, amount, price, 0);
    };
    Service<ICompactShop>()->RenderPopupBuyPowerUp(id, entry->price, onBuy, onDontAfford);
}

void PowerUpPopupManager::OnCreate() {
    playButton->onClick.Add(this, [this] {
        // The action leaves its slot before it runs, so it cannot run twice, and one that is
        // stored during the call is not wiped afterwards.
        const Action onPlay = std::exchange(onPlayTapped_, {});
        Call(onPlay);
        selectionManager->ApplyPowerUps();
        HidePopup();
    });
    cancelButton->onClick.Add(this, &PowerUpPopupManager::Cancel);
}

void PowerUpPopupManager::Cancel() {
    const Action onCancel = std::exchange(onCancel_, {});
    Call(onCancel);
    HidePopup();
}

void PowerUpPopupManager::ShowPopup(Action onPlayTapped, Action onCancel) {
    onPlayTapped_ = std::move(onPlayTapped);
    onCancel_ = std::move(onCancel);
    // A closing animation may still be running, and its callback would switch the reopened popup
    // off. Killing it can leave the scale halfway, hence the reset to 1.
    Tween::KillAll(this);
    SceneObject()->SetLocalScale(1);
    SetActive(true);
    Tween::PunchScale(this, Vec3(kPopupPunch), kPopupPunchSeconds, 1);
    title->SetText(fmt::format("LEVEL {}", CurrentLevel()));
    const auto level = ChoiceLevelRecord();
    ShowObstacles(level ? level->obstacles : std::vector<ObstacleType>{});
    selectionManager->InitializePowerUps();
    playButton->SetInteractable(true);
    cancelButton->SetInteractable(true);
    // The coin counter stays within reach over the choice; the shop it opens takes the choice's place.
    Hub().OnOpenShop.AddOnce(this, &PowerUpPopupManager::Cancel);
}

void PowerUpPopupManager::ShowObstacles(const std::vector<ObstacleType>& types) {
    // The icons keep their state from the last opening, so all go off before this level's are lit.
    // A type without an icon is skipped, and if none is left the text takes the row's place.
    for (const auto& [type, icon] : obstacleIcons) icon->SetActive(false);
    bool any = false;
    for (const ObstacleType type : types) {
        if (const auto found = obstacleIcons.find(type); found != obstacleIcons.end()) {
            found->second->SetActive(true);
            any = true;
        }
    }
    obstacleRow->SetActive(any);
    noObstaclesText->SetActive(!any);
}

void PowerUpPopupManager::HidePopup() {
    // After Play, onCancel_ still holds its action. If this listener stayed, opening the shop
    // later would run it.
    Hub().OnOpenShop.Remove(this, &PowerUpPopupManager::Cancel);
    // Closed before its card was chosen, the tutorial would still hold Play back at the next opening.
    tutorial->HideTutorial();
    selectionManager->DeselectAll();
    // Shrinking away, it takes no second tap.
    playButton->SetInteractable(false);
    cancelButton->SetInteractable(false);
    Tween::KillAll(this);
    SceneObject()->SetLocalScale(1);
    Tween::PunchScale(this, Vec3(-kPopupPunch), kPopupPunchSeconds, 1).OnComplete([this] { SetActive(false); });
}

void PowerUpFailPopup::OnCreate() {
    // Registers the form so that other code can reach it through Service<PowerUpFailPopup>().
    ServiceLocator::Add<PowerUpFailPopup>(this);
    playButton->onClick.Add(this, [this] {
        // The picks reach the mediator first, while the cards are still showing, so onPlay starts
        // the attempt with them already applied.
        selectionManager->ApplyPowerUps();
        const Action onPlay = std::exchange(onPlayTapped_, {});
        SetActive(false);
        Call(onPlay);
        selectionManager->DeselectAll();
    });
}

void PowerUpFailPopup::RenderPopup(Action onPlayTapped) {
    onPlayTapped_ = std::move(onPlayTapped);
    SetActive(true);
    selectionManager->InitializePowerUps();
    playButton->SetInteractable(true);
}

// Starts at most one tutorial in each call, for the first entry in config order that is enabled,
// unlocked, not owned, not yet introduced, not unlimited, and has a visible card.
void PowerUpTutorial::CheckForTutorials() {
    const int level = CurrentLevel();
    for (const PowerUpConfig& entry : Mediator()->Config().powerUps) {
        const int id = entry.powerUpId;
        if (!entry.isEnabled || level < entry.unlockLevel) continue;
        if (PowerUpPrefs::GetPowerUpAmount(id) > 0 || PowerUpPrefs::GetPowerUpTutorialShowed(id)) continue;
        if (Mediator()->IsUnlimited(id) || !CanShowTutorial(id)) continue;
        PowerUpPrefs::SetPowerUpAmount(id, kTutorialGift);
        // Redrawn while the tutorial flag is still unset, so the card shows the free badge instead
        // of the gifted 2.
        selectionManager->UpdateAllPowerUpViews();
        ShowTutorial(id);
        // Set on showing rather than on completion, so a player who closes the popup and later
        // runs out of stock gets no second gift.
        PowerUpPrefs::SetPowerUpTutorialShowed(id, 1);
        return;
    }
}

bool PowerUpTutorial::CanShowTutorial(int id) const {
    return std::ranges::any_of(selectionManager->powerUpViews, [id](const Ref<PowerUpView>& view) {
        return view->powerUpId == id && view->IsActive();
    });
}

void PowerUpTutorial::ShowTutorial(int id) {
    // This check guarantees that the search below finds a card, so its result can be dereferenced.
    if (!CanShowTutorial(id)) return;
    const auto view = *std::ranges::find(selectionManager->powerUpViews, id,
                                         [](const Ref<PowerUpView>& card) { return card->powerUpId; });
    SetActive(true);
    handPulse_.Kill();
    currentId_ = id;
    // A tutorial that was closed without a pick leaves its listeners attached. They go first, so
    // that one pick completes the tutorial once.
    PowerUpSelectionManager::OnPowerUpSelected().RemoveAll(this);
    Mediator()->OnPowerUpUsed.RemoveAll(this);
    PowerUpSelectionManager::OnPowerUpSelected().Add(this, [this](int) { CompleteTutorial(); });
    Mediator()->OnPowerUpUsed.Add(this, [this](int) { CompleteTutorial(); });
    playButton->SetInteractable(false);
    tutorialHandHolder->SetActive(true);
    hint->SetActive(true);
    target_ = view;
    // Puts the hand on the card at once instead of waiting for the next frame's update.
    LateUpdate();
    tutorialHand->SetLocalScale(1);
    handPulse_ = Tween::Scale(tutorialHand, kHandPulse, kHandPulseSeconds).Loops(kForever, LoopType::Yoyo);
    Service<ITrackAPI>()->TrackPowerUpTutorialShown(id);
}

void PowerUpTutorial::CompleteTutorial() {
    PowerUpSelectionManager::OnPowerUpSelected().RemoveAll(this);
    Mediator()->OnPowerUpUsed.RemoveAll(this);
    Service<ITrackAPI>()->TrackPowerUpTutorialCompleted(currentId_);
    PowerUpPrefs::SetPowerUpTutorialShowed(currentId_, 1);
    PowerUpPrefs::SetForceSelectPowerUp(currentId_);
    HideTutorial();
    // Cleared last, because the tracking, the stored flag and the forced pick above all read it.
    currentId_ = -1;
}

void PowerUpTutorial::LateUpdate() {
    if (target_) tutorialHandHolder->SetPosition(target_->Position());
}

void PowerUpTutorial::HideTutorial() {
    target_ = nullptr;
    hint->SetActive(false);
    playButton->SetInteractable(true);
    handPulse_.Kill();
    tutorialHandHolder->SetActive(false);
    SetActive(false);
}

}  // namespace game
