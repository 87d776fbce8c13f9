/*
 * Runs the wheel event: tokens earned by winning levels, spins that cost tokens and give points,
 * and points that unlock rewards on one of two bars. A spin is decided, charged and paid into
 * storage in DecideSpin before SpinRoutine shows it, so the animation reports a result and never
 * makes one. IsNewBarActive chooses between the event bar, whose points add up, and the tier bar,
 * whose points are used up tier by tier. Rewards are granted at once but collected in
 * claimedRewards_ and presented when the panel closes. The flags spinning_, autoSpin_, tutorial_
 * and rewardPending_ decide which presses count and when RunStep may go on.
 */
#include "events/wonder_wheel/WonderWheelManager.h"

#include "aids/tutorials/TutorialPanel.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/TaskProgress.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/RemainingTimeText.h"
#include "core/widgets/SimpleButtonView.h"
#include "events/wonder_wheel/WonderWheelAnalytics.h"
#include "events/wonder_wheel/WonderWheelPrefs.h"
#include "events/wonder_wheel/WonderWheelViews.h"
#include "flow/rewards/RewardPanel.h"
#include "social/profile/ProfileStatType.h"

namespace game {

namespace {

constexpr std::string_view kAnalyticsDate = "yyyy-MM-dd";
// Six full turns. Negative angles run clockwise, against the anticlockwise order of the parts.
constexpr float kSpinUpAngle = -2160;
constexpr float kSpinUpSeconds = 0.8f;
// Four further turns for the winding down, to which SpinRoutine adds the part turn needed to reach
// the chosen stop.
constexpr float kLandingBaseAngle = 1440;
constexpr float kBlurWaitSeconds = 0.6f;
constexpr float kAfterStepSeconds = 0.25f;
constexpr float kFlySeconds = 0.5f;
constexpr float kBarFillSeconds = 0.5f;
// Covers 86 percent of the way in the first 55 percent of the time and creeps through the rest,
// which gives the slow finish.
const Curve<float> kFinalSpinCurve = {{0, 0}, {0.55f, 0.86f, Ease::OutCubic}, {1, 1, Ease::OutSine}};

}  // namespace

// Returns shared ownership. Callers that refer to a vector inside keep the pointer in a local
// first, because a temporary could release the configuration while the reference is still in use.
std::shared_ptr<WonderWheelConfig> WonderWheelManager::Config() const {
    return WonderWheelConfig::Remote();
}

void WonderWheelManager::OnCreate() {
    LiveEvent::OnCreate();
    if (mainPanel) mainPanel->SetActive(false);
}

DateTime WonderWheelManager::StoredEndDate() const {
    return WonderWheelPrefs::GetWonderWheelEndDate();
}

void WonderWheelManager::StoreEndDate(DateTime endDate) {
    WonderWheelPrefs::SetWonderWheelEndDate(endDate);
}

void WonderWheelManager::FinishEdition(DateTime end) {
    const auto config = Config();
    // The two bars count differently: with the first two tiers paid, the event bar reports 1, the
    // index of the last one, and the tier bar reports 2, the number passed.
    const int tier = config->IsNewBarActive ? WonderWheelPrefs::GetWonderWheelLastClaimedCheckpointIndex()
                                            : WonderWheelPrefs::GetCurrentWonderWheelTier();
    TrackWonderWheelFinished(end.ToString(kAnalyticsDate), Tokens(), tier, GetCurrentTokenEarnCount());
}

void WonderWheelManager::StartNewEdition(DateTime /*oldEnd*/) {
    // Wipes the stored progress and starts from the configured number of tokens. The old end date
    // plays no part, hence the unnamed parameter.
    WonderWheelPrefs::ResetWonderWheelPrefs(Config()->StartTokenCount);
}

void WonderWheelManager::CloseEdition() {
    FinishStoredEdition();
}

// Marks the time as over, which makes new spins be refused. A spin already being shown runs to its
// end, as SpinRoutine doesn't look at this flag.
void WonderWheelManager::OnEventOver() {
    timeFinished_ = true;
    if (Config()->IsNewBarActive) {
        if (countdown) countdown->SceneObject()->SetActive(false);
        if (finishedText) finishedText->SetActive(true);
    }
    FinishStoredEdition();
}

int WonderWheelManager::Tokens() const {
    return WonderWheelPrefs::GetCurrentWonderWheelToken(Config()->StartTokenCount);
}

// What this number means depends on the bar: a running total for the event bar, but the remainder
// after the paid tiers for the tier bar, because PayTiers subtracts what it uses.
int WonderWheelManager::Points() const {
    return WonderWheelPrefs::GetCurrentWonderWheelCollectable();
}

// Returns what a win pays at the present streak and also records the step in currentStep_.
// Searching from the end finds the highest step reached, provided the steps are listed by rising
// WinCount. With steps at 0, 1 and 2 wins, a streak of 5 gives the last one.
int WonderWheelManager::GetCurrentTokenEarnCount() {
    const auto config = Config();
    const auto& steps = config->WonderWheelTokenEarnMultiplierDatas;
    if (steps.empty()) return currentStep_ = 0;
    const int wins = WonderWheelPrefs::GetCurrentWonderWheelConsecutiveWin();
    for (int index = int(steps.size()) - 1; index >= 0; --index) {
        const auto& step = steps[size_t(index)];
        if (step.WinCount <= float(wins)) {
            // A reached step that pays nothing ends the search, and the first step's earning is
            // used instead.
            if (step.TokenEarn <= 0) break;
            currentStep_ = index;
            return step.TokenEarn;
        }
    }
    currentStep_ = 0;
    return steps.front().TokenEarn;
}

// Looks one win ahead, so with no wins it asks for the step at 1. It records the result in
// nextStep_, which HighlightSteps and CanLoseTokenEarnMultiplier read without refreshing it. If no
// step matches it returns 0 and leaves nextStep_ as it was.
int WonderWheelManager::GetNextTokenEarnCount() {
    const auto config = Config();
    const auto& steps = config->WonderWheelTokenEarnMultiplierDatas;
    const int wins = WonderWheelPrefs::GetCurrentWonderWheelConsecutiveWin() + 1;
    for (int index = int(steps.size()) - 1; index >= 0; --index) {
        if (steps[size_t(index)].WinCount <= float(wins)) {
            nextStep_ = index;
            return steps[size_t(index)].TokenEarn;
        }
    }
    return 0;
}

// With five tiers, the event bar is complete at last claimed index 4 and the tier bar at tier 5,
// the same state in two ways of counting.
bool WonderWheelManager::IsBarCompleted() const {
    const int tiers = int(Config()->Tiers.size());
    if (Config()->IsNewBarActive) return WonderWheelPrefs::GetWonderWheelLastClaimedCheckpointIndex() >= tiers - 1;
    return WonderWheelPrefs::GetCurrentWonderWheelTier() >= tiers;
}

bool WonderWheelManager::CanLoseTokenEarnMultiplier() const {
    // On the first step there is nothing to lose. The answer is as fresh as the last call of
    // GetNextTokenEarnCount.
    return nextStep_ > 0 && !IsBarCompleted();
}

int WonderWheelManager::GetCurrentTierUnlockValue() const {
    const auto config = Config();
    const auto& tiers = config->Tiers;
    if (tiers.empty()) return 0;
    const int current = Config()->IsNewBarActive ? WonderWheelPrefs::GetWonderWheelLastClaimedCheckpointIndex() + 1
                                                 : WonderWheelPrefs::GetCurrentWonderWheelTier();
    // Once the last tier is paid, the index would point past the end. The clamp keeps it on the
    // last tier, so callers still get a usable value.
    return tiers[size_t(std::clamp(current, 0, int(tiers.size()) - 1))].UnlockValue;
}

// Gives the filled share of the current stretch, from 0 to 1. A completed bar or an empty tier
// list counts as full.
float WonderWheelManager::GetFillAmount() const {
    const auto config = Config();
    const auto& tiers = config->Tiers;
    if (tiers.empty() || IsBarCompleted()) return 1;
    const float points = float(Points());
    if (!Config()->IsNewBarActive) {
        const int unlock = GetCurrentTierUnlockValue();
        // The tier bar starts each tier from zero, so 30 points towards an unlock value of 120
        // give 0.25. A value of zero or less counts as full and avoids the division.
        return unlock > 0 ? std::clamp(points / float(unlock), 0.f, 1.f) : 1.f;
    }
    const int last = WonderWheelPrefs::GetWonderWheelLastClaimedCheckpointIndex();
    const float from = last >= 0 ? float(tiers[size_t(std::min(last, int(tiers.size()) - 1))].UnlockValue) : 0;
    const float span = float(GetCurrentTierUnlockValue()) - from;
    // On the event bar the share is measured between two checkpoints: with checkpoints at 100 and
    // 250, the first claimed and 160 points, it is (160 - 100) / 150 = 0.4.
    return span > 0 ? std::clamp((points - from) / span, 0.f, 1.f) : 1.f;
}

// Keeps the configured order, and chosenMultiplierIndex_ is an index into this result, so its
// meaning can shift when the tokens change. With 7 tokens and multipliers 1, 2, 5 and 10 the
// result is 1, 2 and 5.
std::vector<int> WonderWheelManager::AffordableMultipliers() const {
    const auto config = Config();
    const auto& all = config->SpinTokenMultipliers;
    std::vector<int> affordable;
    const int tokens = Tokens();
    for (int multiplier : all) {
        if (multiplier > 0 && multiplier <= tokens) affordable.push_back(multiplier);
    }
    // Leaves one entry to display even when nothing can be paid. A non-empty result is therefore
    // no proof that a spin is affordable, and callers compare the entry with Tokens() as well.
    if (affordable.empty() && !all.empty()) affordable.push_back(all.front());
    return affordable;
}

EventBarConfig WonderWheelManager::BarConfig() const {
    EventBarConfig bar;
    const std::shared_ptr<WonderWheelConfig> config = Config();
    for (const RewardTierData& tier : config->Tiers) bar.CheckPointDatas.push_back({tier.UnlockValue, tier.Reward});
    return bar;
}

// Connects the built interface to the configuration and stored progress. Most parts are tested for
// null first, so the event also runs without them. Values and steps are read before the Show
// functions at the end, which display them.
void WonderWheelManager::OnRunning() {
    const auto config = Config();
    const Ref<WonderWheelManager> self = this;
    if (infoPanel) {
        infoPanel->Initialize();
        infoPanel->onHapticPart = [this] {
            PlayHaptic(HapticPreset::SoftImpact);
            PlaySoundOneShot(SoundType::WheelBarFill);
        };
        for (size_t i = 0; i < infoTokenEarnLabels.size(); ++i) {
            const auto& steps = config->WonderWheelTokenEarnMultiplierDatas;
            // Labels without a configured step are hidden and get no text, which also keeps the
            // index within the list.
            infoTokenEarnLabels[i]->SceneObject()->SetActive(i < steps.size());
            if (i < steps.size()) infoTokenEarnLabels[i]->SetText(fmt::format("x{}", steps[i].TokenEarn));
        }
    }
    if (startPanel) startPanel->Initialize(self);
    if (tierBar) {
        tierBar->Initialize([this] { ShowPopup(); }, "wonder_wheel_bar_remaining", Entry()->UseLocalTime, EndDate(),
                            [this] { EventOver(); });
    }
    if (tierListBackground) tierListBackground->onClick.Add(this, &WonderWheelManager::HidePopup);
    if (tierListCloseButton) tierListCloseButton->onClick.Add(this, &WonderWheelManager::HidePopup);

    // One row per tier; a reward that names nothing known shows nothing, and the rest of the list still builds.
    if (buildTierRow && tierListContent) {
        for (int index = 0; index < int(config->Tiers.size()); ++index) {
            const Ref<WonderWheelRewardTier> row = buildTierRow(tierListContent);
            row->Initialize(self, config->Tiers[size_t(index)], index, int(config->Tiers.size()));
        }
    }
    if (eventBar) {
        if (config->IsNewBarActive) {
            // The event bar is set up just when it is in use, with the stored points and last
            // claimed index as its starting state.
            eventBar->Initialize(BarConfig(), Points(), WonderWheelPrefs::GetWonderWheelLastClaimedCheckpointIndex(),
                                 {}, true, true);
        }
        if (eventBarHolder) eventBarHolder->SetActive(config->IsNewBarActive);
    }
    if (countdown) {
        countdown->Initialize(Entry()->UseLocalTime);
        countdown->SetEndTime("wonder_wheel_main_panel_remaining", EndDate(), [this] { EventOver(); });
        // The clock belongs to the event bar's layout and follows the same switch; the tier bar
        // receives its own end time in its Initialize.
        countdown->SceneObject()->SetActive(config->IsNewBarActive);
    }
    if (tierBar) tierBar->SceneObject()->SetActive(!config->IsNewBarActive);

    if (spinButton) {
        // The first action answers a tap and the second a hold, so one button serves both a single
        // spin and automatic spinning.
        spinButton->Render([this] { SpinWheel(); }, [this] { AutoSpinWheel(); });
        // Remembered because AutoSpinWheel lowers the label by 20 units while it reads STOP, and
        // DisableAutoSpin puts it back here.
        spinLabelStart_ = spinLabel ? spinLabel->SceneObject()->LocalPosition() : Vec3(0);
    }
    if (multiplierButton) multiplierButton->onClick.Add(this, &WonderWheelManager::OnTokenMultiplierButtonClicked);
    if (closeButton) closeButton->onClick.Add(this, &WonderWheelManager::OnCloseButtonClicked);
    if (infoButton) infoButton->onClick.Add(this, &WonderWheelManager::OnInfoButtonClicked);
    // Remembered as the place to which the claimed value returns after flying to the bar.
    if (claimedValueHolder) claimedValueStart_ = claimedValueHolder->LocalPosition();

    // The drawn parts take the configured values by index; a part the configuration lacks is worth nothing and is
    // never drawn.
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool configured = i < config->PartDatas.size();
        parts[i].Value = configured ? config->PartDatas[i].Value : 0;
        // Negative weights are raised to zero, so that the running sum in PickPart never falls.
        parts[i].Probability = configured ? std::max(config->PartDatas[i].Probability, 0.f) : 0;
    }
    for (size_t i = 0; i < tokenEarnLabels.size(); ++i) {
        const auto& steps = config->WonderWheelTokenEarnMultiplierDatas;
        tokenEarnLabels[i]->SceneObject()->SetActive(i < steps.size());
        if (i < steps.size()) tokenEarnLabels[i]->SetText(fmt::format("x{}", steps[i].TokenEarn));
    }
    // Called for their side effects: they set currentStep_ and nextStep_, and HighlightSteps needs
    // the latter.
    GetCurrentTokenEarnCount();
    GetNextTokenEarnCount();
    HighlightSteps();

    chosenMultiplierIndex_ = 0;
    lastMultiplierIndex_ = 0;
    RefreshMultiplier(false);
    ShowMultiplier();
    ShowPartValues();
    ShowTokens();
    // Taken as the baseline, so that opening the panel pulses the counter only when tokens have
    // been gained since.
    lastTokenCount_ = Tokens();
    ApplyLook();

    if (mainButton) {
        mainButton->SubscribeEvents();
        mainButton->Initialize(self, [this] { OnMainButtonClicked(); });
    }
}

void WonderWheelManager::ApplyLook() {
    const WonderWheelSkinType skin = CurrentWonderWheelSkin();
    // Switches the current look's objects on and the others off in one pass. A skin without
    // entries in the list would leave them all hidden.
    for (const auto& [type, object] : skinObjects) object->SetActive(type == skin);
}

// Brings the choice back into the affordable range and sets currentMultiplier_ from it. Without
// keepChoice it starts again at the first multiplier.
void WonderWheelManager::RefreshMultiplier(bool keepChoice) {
    const std::vector<int> affordable = AffordableMultipliers();
    if (affordable.empty()) {
        chosenMultiplierIndex_ = 0;
        currentMultiplier_ = 0;
        return;
    }
    // Taken together, the two tests reset the choice when it isn't to be kept or lies past the
    // end. With three affordable entries, index 2 is kept and index 3 goes back to 0.
    if (!keepChoice || chosenMultiplierIndex_ >= int(affordable.size()) - 1) {
        if (!keepChoice || chosenMultiplierIndex_ > int(affordable.size()) - 1) chosenMultiplierIndex_ = 0;
    }
    currentMultiplier_ = affordable[size_t(chosenMultiplierIndex_)];
}

void WonderWheelManager::ShowMultiplier() {
    // Shows at least x1, as currentMultiplier_ is 0 when no multipliers are configured.
    if (multiplierLabel) multiplierLabel->SetText(fmt::format("x{}", std::max(currentMultiplier_, 1)));
}

void WonderWheelManager::ShowPartValues() {
    const int multiplier = std::max(currentMultiplier_, 1);
    for (const WheelPartData& part : parts) {
        // The numbers on the wheel preview the chosen multiplier: a part worth 50 reads 250 at x5.
        // The product is formed in 64 bits, so large configured values don't overflow.
        if (part.ValueText) part.ValueText->SetText(std::to_string(int64_t(part.Value) * multiplier));
    }
}

void WonderWheelManager::ShowTokens() {
    if (tokenCounter) tokenCounter->SetText(fmt::format("{} Tokens Left", Tokens()));
}

// Marks the step that the next win will pay, not the one already reached, so nextStep_ must be up
// to date before the call.
void WonderWheelManager::HighlightSteps() {
    for (size_t i = 0; i < tokenEarnLabels.size(); ++i) {
        const bool next = int(i) == nextStep_;
        tokenEarnLabels[i]->SceneObject()->SetLocalScale(next ? 0.85f : 0.7f);
        if (i < tokenEarnBackgrounds.size()) tokenEarnBackgrounds[i]->SetActive(next);
    }
}

void WonderWheelManager::OnLevelEnd(bool isWin) {
    if (!IsEventActive()) return;
    // Kept until RunStep picks it up on the home screen and plays the token animation for it.
    levelWin_ = isWin;
    if (!isWin) {
        // A loss ends the streak, so the next win is paid from the start of the steps again.
        WonderWheelPrefs::SetCurrentWonderWheelConsecutiveWin(0);
        return;
    }
    // The streak is raised before the earning is looked up, so this win already counts towards its
    // own step.
    WonderWheelPrefs::SetCurrentWonderWheelConsecutiveWin(WonderWheelPrefs::GetCurrentWonderWheelConsecutiveWin() + 1);
    AddWonderWheelToken("level", GetCurrentTokenEarnCount());
}

void WonderWheelManager::AddWonderWheelToken(std::string_view source, int amount) {
    AddToken(amount);
    TrackWonderWheelTokenClaimed(source, amount, GetCurrentTokenEarnCount());
}

// Stores the new balance first, as the list of affordable multipliers depends on it, and then
// brings the choice, counter and wheel numbers into line.
void WonderWheelManager::AddToken(int count) {
    WonderWheelPrefs::SetCurrentWonderWheelToken(Tokens() + count);
    ReportTaskProgress("WonderWheelTokenClaim", count);
    // A choice of the highest affordable multiplier goes back to the first one.
    const int affordable = int(AffordableMultipliers().size());
    if (chosenMultiplierIndex_ >= affordable - 1) chosenMultiplierIndex_ = 0;
    RefreshMultiplier(true);
    ShowMultiplier();
    lastMultiplierIndex_ = chosenMultiplierIndex_;
    ShowTokens();
    ShowPartValues();
}

// Switches the spin and multiplier buttons together; callers that need just one of them enable it
// afterwards.
void WonderWheelManager::SetButtons(bool interactable) {
    if (spinButton) spinButton->button->SetInteractable(interactable);
    if (multiplierButton) multiplierButton->SetInteractable(interactable);
}

void WonderWheelManager::OnTokenMultiplierButtonClicked() {
    if (eventBar && Config()->IsNewBarActive) eventBar->CloseAllCheckPointInfoPanels();
    // The choice is what the next spin charges; it cannot change while one is being shown.
    if (spinning_ || autoSpin_) return;
    const std::vector<int> affordable = AffordableMultipliers();
    if (affordable.empty()) return PlaySoundOneShot(SoundType::WheelNotEnough);
    const int before = currentMultiplier_;
    // Steps through the affordable choices and wraps round: with three of them, 0, 1, 2 and then 0
    // again.
    chosenMultiplierIndex_ = (chosenMultiplierIndex_ + 1) % int(affordable.size());
    currentMultiplier_ = affordable[size_t(chosenMultiplierIndex_)];
    // With a single affordable multiplier the step leads back to the same value, and the refusing
    // sound tells the player that nothing changed.
    PlaySoundOneShot(currentMultiplier_ == before ? SoundType::WheelNotEnough : SoundType::WheelMultiplier);
    ShowMultiplier();
    if (chosenMultiplierIndex_ != lastMultiplierIndex_ && valueChangeParticles) {
        // Switching the effect off and on again makes it start afresh when the button is pressed
        // quickly several times.
        valueChangeParticles->SetActive(false);
        valueChangeParticles->SetActive(true);
    }
    lastMultiplierIndex_ = chosenMultiplierIndex_;
    ShowPartValues();
    // Lets the tutorial's last step complete, which waits for this press.
    if (tutorial_) tutorialMultiplierPressed_ = true;
}

void WonderWheelManager::RefuseFeedback(Ref<ui::Text> text, bool pulseCounter) {
    // The refused tap leads to no spin whose end would enable the button, so that is done here.
    if (spinButton) spinButton->EnableButton();
    PlaySoundOneShot(SoundType::WheelNotEnough);
    if (text) {
        // Both messages share this id, so a new refusal stops the animation still running. The
        // position and opacity are then reset, because the stopped animation may have left them
        // halfway.
        Tween::KillId("not_enough_text");
        const Ref<Object> object = text->SceneObject();
        object->SetActive(true);
        text->SetAlpha(1);
        object->SetAnchoredPosition({object->AnchoredPosition().x, -25});
        // The text rises from -25 to 70 within one second; the fade starts a quarter of a second
        // later and outlasts the rise by that much.
        Tween::LocalMoveY(object, 70, 1).Ease(Ease::OutSine).Id("not_enough_text");
        Tween::Fade(text, 0, 1).Delay(0.25f).Id("not_enough_text");
    }
    if (pulseCounter && tokenCounterHolder) {
        Tween::Sequence(tokenCounterHolder)
            .Append(Tween::Scale(tokenCounterHolder, 1.26f, 0.1f))
            .Append(Tween::Scale(tokenCounterHolder, 1.05f, 0.1f));
    }
}

// Answers a tap on the spin button. Refusals come first, then a tap during automatic spinning
// stops it, and only a tap that passes every test is charged.
void WonderWheelManager::SpinWheel() {
    if (tutorial_ && tutorialSpinStarted_) return;
    const std::vector<int> affordable = AffordableMultipliers();
    // The index is clamped before use, as the list may have shrunk, and the price is compared with
    // the balance because the list can hold an entry that can't be paid.
    const bool canPay = !affordable.empty() &&
                        affordable[size_t(std::min(chosenMultiplierIndex_, int(affordable.size()) - 1))] <= Tokens();
    if (Tokens() <= 0 || !canPay) return RefuseFeedback(notEnoughText, true);
    if (IsBarCompleted()) {
        if (spinButton) spinButton->EnableButton();
        return;
    }
    if (timeFinished_ || !IsWindowOpen()) return RefuseFeedback(finishedFeedbackText, false);
    if (autoSpin_) return DisableAutoSpin();
    if (spinning_) {
        if (spinButton) spinButton->EnableButton();
        return;
    }
    // Buttons go off before the spin is charged, and EnableAfterSpin gives them back at the end of
    // the routine.
    SetButtons(false);
    // From here the tokens are gone and the rewards stored, so stopping the animation would lose
    // nothing but the show.
    const WonderWheelSpin spin = DecideSpin();
    StartRoutine(SpinRoutine(spin));
    TrackWonderWheelSpinTapped(spin.multiplier);
}

// Draws a part by weight; the weights need not add up to 1 or 100. With weights 10, 30 and 60 and
// a roll of 35, the sums run 10, 40, and part 1 is chosen.
int WonderWheelManager::PickPart() const {
    float total = 0;
    for (const WheelPartData& part : parts) total += part.Probability;
    const float roll = Random::Game().Value() * total;
    float sum = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        sum += parts[i].Probability;
        // The test for a positive weight matters when the roll is exactly 0: without it a leading
        // part of weight 0 would be picked.
        if (parts[i].Probability > 0 && sum >= roll) return int(i);
    }
    // Reached when no part has a positive weight, in which case the first part is taken.
    return 0;
}

// Charges the tokens, draws the part, stores the points and pays what they unlock, without a pause
// in between. Callers must first make sure that the list of multipliers isn't empty, since the
// index would otherwise be -1.
WonderWheelSpin WonderWheelManager::DecideSpin() {
    WonderWheelSpin spin;
    const std::vector<int> affordable = AffordableMultipliers();
    chosenMultiplierIndex_ = std::min(chosenMultiplierIndex_, int(affordable.size()) - 1);
    spin.multiplier = affordable[size_t(chosenMultiplierIndex_)];
    currentMultiplier_ = spin.multiplier;
    WonderWheelPrefs::SetCurrentWonderWheelToken(Tokens() - spin.multiplier);

    if (parts.empty()) return spin;
    spin.part = PickPart();
    const WheelPartData& landed = parts[size_t(spin.part)];
    // The stop within the part affects the picture alone and is drawn from a separate generator,
    // so it takes no number from the one that decides the part.
    spin.angle = landed.Positions.empty() ? 0 : Random::Looks().Pick(landed.Positions);
    // Remote values can be anything: the product is held within an int rather than overflowing it.
    spin.points = int(std::clamp<int64_t>(int64_t(landed.Value) * spin.multiplier, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max()));

    ReportTaskProgress("SpinWonderWheel", 1, fmt::format("x{}", spin.multiplier));
    Hub().OnUpdateProfileStat.Raise(ProfileStatType::WonderWheelSpin, 1);

    // Stored before the payment below, because both payment methods read the new total through
    // Points().
    WonderWheelPrefs::SetCurrentWonderWheelCollectable(Points() + spin.points);
    TrackWonderWheelSpinPointClaimed(spin.points);
    Config()->IsNewBarActive ? PayCheckpoints(spin) : PayTiers(spin);
    return spin;
}

// Pays each checkpoint the running total has reached and leaves the points untouched. With
// checkpoints at 100, 250 and 400, the first claimed and 300 points, the second is paid and the
// loop stops at the third.
void WonderWheelManager::PayCheckpoints(WonderWheelSpin& spin) {
    const auto config = Config();
    const auto& tiers = config->Tiers;
    int last = WonderWheelPrefs::GetWonderWheelLastClaimedCheckpointIndex();
    const int points = Points();
    while (last + 1 < int(tiers.size()) && tiers[size_t(last + 1)].UnlockValue <= points) {
        ++last;
        spin.paid.push_back(last);
    }
    if (spin.paid.empty()) return;
    // The new index is stored before the rewards are given, so the same checkpoints aren't found
    // again on a later pass.
    WonderWheelPrefs::SetWonderWheelLastClaimedCheckpointIndex(last);
    for (int index : spin.paid) {
        for (const RewardData& line : tiers[size_t(index)].Reward.Rewards) {
            const auto type = TryReadRewardUIType(line.ID);
            // A reward id that can't be read is skipped, and the other lines of the checkpoint are
            // still paid.
            if (!type) continue;
            // Each line is shown as a reward of its own with no chest, whereas PayTiers keeps a
            // tier's lines together under its chest type.
            claimedRewards_.push_back({"None", {line}});
            GiveReward(*type, line.Amount);
            TrackWonderWheelRewardClaimed(line.ID, line.Amount, index);
        }
    }
}

// Here an unlock value is a price that is taken from the points. With prices of 100 and 150 and
// 280 points, both tiers are paid and 30 points remain for the next.
void WonderWheelManager::PayTiers(WonderWheelSpin& spin) {
    const auto config = Config();
    const auto& tiers = config->Tiers;
    int tier = WonderWheelPrefs::GetCurrentWonderWheelTier();
    int points = Points();
    while (tier < int(tiers.size()) && points >= tiers[size_t(tier)].UnlockValue) {
        points -= tiers[size_t(tier)].UnlockValue;
        spin.paid.push_back(tier);
        ++tier;
    }
    // The remainder and the new tier belong together and are stored side by side; one without the
    // other would pay a tier twice or lose points.
    WonderWheelPrefs::SetCurrentWonderWheelCollectable(points);
    WonderWheelPrefs::SetCurrentWonderWheelTier(tier);
    for (int index : spin.paid) {
        RewardWrapperData shown{tiers[size_t(index)].Reward.ChestType, {}};
        for (const RewardData& line : tiers[size_t(index)].Reward.Rewards) {
            const auto type = TryReadRewardUIType(line.ID);
            if (!type) continue;
            shown.Rewards.push_back(line);
            GiveReward(*type, line.Amount);
            TrackWonderWheelRewardClaimed(line.ID, line.Amount, index + 1);
        }
        // A tier whose lines were all unreadable adds no entry, so the reward panel gets no empty
        // chest.
        if (!shown.Rewards.empty()) claimedRewards_.push_back(std::move(shown));
    }
}

void WonderWheelManager::GiveReward(RewardUIType type, int amount) {
    GrantReward({std::string(NameOf(type)), amount}, grants::kWonderWheel);
}

// Shows a spin already decided, step by step. The spin is taken by value, so the routine holds its
// own copy across the waits.
Routine WonderWheelManager::SpinRoutine(WonderWheelSpin spin) {
    spinning_ = true;
    if (tutorial_) tutorialSpinStarted_ = true;
    const bool eventBarActive = Config()->IsNewBarActive && eventBar;
    if (eventBarActive) eventBar->CloseAllCheckPointInfoPanels();
    if (bigWinParticles) bigWinParticles->SetActive(false);
    if (spinParticle) spinParticle->SetActive(false);
    PlaySoundOneShot(SoundType::WheelSpinStart);
    PlaySoundOneShot(SoundType::WheelSpin);
    co_await Seconds(audioDelay);
    // The tokens were charged before the routine began; the counter catches up here, once the
    // sound has had its delay.
    ShowTokens();

    // The wheel spins up, then winds down onto the part that was already decided.
    if (arm) {
        // The arm's rattle below repeats without end, so old tweens are stopped and the angle
        // reset before a new one starts.
        Tween::KillAll(arm);
        arm->SetLocalEuler({0, 0, 0});
        Tween::Sequence(arm)
            .Append(Tween::LocalRotate(arm, {0, 0, 40}, 0.1f).Ease(Ease::InOutSine))
            .Append(Tween::LocalRotate(arm, {0, 0, 50}, 0.2f).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo));
    }
    const Ref<Object> wheelObject = wheel;
    // Reduced to less than one turn so that the angle doesn't grow from spin to spin, while the
    // wheel still starts where it last stopped.
    const float start = std::fmod(wheelAngle_, 360.f);
    const float spunUp = start + kSpinUpAngle;
    const float lowest = spunUp - kLandingBaseAngle;
    // Adds just enough turn to bring the chosen stop under the arm. From 0 with a stop at 45,
    // lowest is -3600; -3555 reduces to -315, plus 360 gives 45, and the landing is -3645, ten
    // turns and 45 degrees. The inner + 360 is needed because fmod keeps the sign of a negative
    // number.
    const float landing = lowest - std::fmod(std::fmod(lowest + spin.angle, 360.f) + 360.f, 360.f);
    // Recorded at once, not at the end of the tween, so the next spin starts from the right angle.
    wheelAngle_ = landing;
    if (wheelObject) {
        Tween::Value<float>(wheelObject, start, spunUp, kSpinUpSeconds, [wheelObject](float angle) {
            wheelObject->SetLocalEuler({0, 0, angle});
        }).Ease(Ease::Linear);
    }
    if (blur) blur->SetActive(true);
    if (pins) pins->SetActive(false);
    co_await Seconds(0.1f);
    if (spinParticle) spinParticle->SetActive(true);
    co_await Seconds(kBlurWaitSeconds);
    const float spinSeconds = finalRotateDuration;
    if (wheelObject) {
        Tween::Value<float>(wheelObject, spunUp, landing, spinSeconds, [wheelObject](float angle) {
            wheelObject->SetLocalEuler({0, 0, angle});
        }).Ease(kFinalSpinCurve);
    }
    for (int tick = 0; tick < 12; ++tick) {
        // Spreads twelve ticks with growing gaps, following the slowing wheel: the first comes at
        // once, tick 9 at 1 - sqrt(0.25), half the time, and the last at about 0.71 of it.
        Tween::After(this, spinSeconds * (1 - std::pow(1 - float(tick) / 12, 0.5f)),
                     [this] { PlaySoundOneShot(SoundType::WheelTick); });
    }
    co_await Seconds(0.05f * spinSeconds);
    if (blur) blur->SetActive(false);
    if (pins) pins->SetActive(true);
    co_await Seconds(0.15f);
    // The three waits add up to spinSeconds + 0.025, so the wheel has just come to rest when the
    // arm and the result follow.
    co_await Seconds(spinSeconds - (0.05f * spinSeconds + 0.125f));
    if (arm) {
        Tween::KillAll(arm);
        arm->SetLocalEuler({0, 0, 0});
        // Four swings of 0.175 seconds, an even number, end with the arm back at zero after 0.7
        // seconds, within the 0.75 seconds waited below.
        Tween::LocalRotate(arm, {0, 0, 10}, 0.175f).Ease(Ease::InOutSine).Loops(4, LoopType::Yoyo);
    }
    if (spinParticle) spinParticle->SetActive(false);

    // The points, already stored, are shown and fly to the bar.
    if (claimedValueText) {
        claimedValueText->SetText(fmt::format("+{}", spin.points));
        claimedValueText->SceneObject()->SetActive(true);
        claimedValueText->SceneObject()->SetLocalScale(0.8f);
        Tween::Scale(claimedValueText, 1.3f, 0.2f).Ease(Ease::OutBounce);
    }
    PlayHaptic(HapticPreset::MediumImpact);
    // Part 0 is the jackpot whatever value is configured for it, in keeping with its larger number
    // on the wheel.
    if (spin.part == 0) {
        PlaySoundOneShot(SoundType::WheelJackpot);
        if (bigWinParticles) bigWinParticles->SetActive(true);
    } else {
        PlaySoundOneShot(SoundType::WheelPointEarned);
    }
    co_await Seconds(0.75f);
    if (claimedValueHolder) {
        // The value flies to whichever bar is in use; without one it stays in place and merely
        // shrinks away.
        const Ref<Object> target = eventBarActive ? eventBarHolder : (tierBar ? tierBar->SceneObject() : nullptr);
        if (target) Tween::Move(claimedValueHolder, target->Position(), kFlySeconds).Ease(Ease::InSine);
        if (claimedValueText) Tween::Scale(claimedValueText, 0.f, 0.15f).Ease(Ease::InBack);
    }
    co_await Seconds(kFlySeconds);
    PlaySoundOneShot(SoundType::WheelFlyComplete);
    PlayHaptic(HapticPreset::LightImpact);
    if (arrivalParticle) arrivalParticle->SetActive(true);
    // Put back before the next spin, which expects the holder above the wheel.
    if (claimedValueHolder) claimedValueHolder->SetLocalPosition(claimedValueStart_);
    if (claimedValueText) claimedValueText->SceneObject()->SetActive(false);
    if (arrivalParticle) Tween::After(this, 0.5f, [particle = arrivalParticle] { particle->SetActive(false); });

    if (eventBarActive) {
        co_await Seconds(kBarFillSeconds);
        eventBar->FillAnim(Points());
    } else {
        // Awaited, so spinning_ stays set until every paid tier has been shown.
        co_await TierBarPayout(spin);
    }
    if (mainButton) mainButton->UpdateFillAmount(0);

    // What is left affords a smaller choice, or the same.
    const std::vector<int> affordable = AffordableMultipliers();
    // Falls back to the highest choice still affordable instead of the first: with multipliers 1,
    // 2 and 5 at x5 and 4 tokens left, it becomes x2.
    if (chosenMultiplierIndex_ > int(affordable.size()) - 1) chosenMultiplierIndex_ = int(affordable.size()) - 1;
    // An empty list gives -1 in the line above, and this lifts it back to 0.
    chosenMultiplierIndex_ = std::max(chosenMultiplierIndex_, 0);
    currentMultiplier_ = affordable.empty() ? 0 : affordable[size_t(chosenMultiplierIndex_)];
    ShowMultiplier();
    ShowPartValues();
    if (chosenMultiplierIndex_ != lastMultiplierIndex_ && valueChangeParticles) valueChangeParticles->SetActive(true);
    lastMultiplierIndex_ = chosenMultiplierIndex_;
    // Cleared before EnableAfterSpin and before an awaiting AutoSpinRoutine resumes, both of which
    // rely on the spin being over.
    spinning_ = false;
    // The walk goes on once the spin has shown all it paid, so that its multiplier step finds the choice open.
    if (tutorial_) tutorialSpinCompleted_ = true;
    EnableAfterSpin();
}

// Replays the paid tiers one after another: fill, reward, empty, next reward. Storage already
// holds the final state, so the steps come from spin.paid and not from the stored tier.
Routine WonderWheelManager::TierBarPayout(WonderWheelSpin spin) {
    if (!tierBar) co_return;
    const auto config = Config();
    const auto& tiers = config->Tiers;
    for (int index : spin.paid) {
        const int unlock = tiers[size_t(index)].UnlockValue;
        tierBar->UpdateTexts(unlock, unlock);
        tierBar->DoFillAnim(1, kBarFillSeconds);
        co_await Seconds(kBarFillSeconds);
        tierBar->DoRewardAnim();
        PlayHaptic(HapticPreset::LightImpact);
        PlaySoundOneShot(SoundType::WheelBarFill);
        co_await Seconds(kBarFillSeconds);
        // A duration of 0 empties the bar at once, so that the next tier fills from the start.
        tierBar->DoFillAnim(0, 0);
        if (index + 1 < int(tiers.size())) tierBar->UpdateRewardUI(tiers[size_t(index + 1)].Reward);
        co_await Seconds(0.2f);
    }
    // Brings texts and reward back in line with storage; the remaining points are then filled in
    // below.
    ShowTierBar();
    const int unlock = GetCurrentTierUnlockValue();
    if (!IsBarCompleted() && unlock > 0) {
        tierBar->DoFillAnim(std::clamp(float(Points()) / float(unlock), 0.f, 1.f), kBarFillSeconds);
        co_await Seconds(kBarFillSeconds);
    }
    // The rows' locks and ticks follow the stored tier, so they are refreshed after the payout has
    // been shown.
    for (const Ref<Object>& child : tierListContent ? tierListContent->Children() : std::vector<Ref<Object>>{}) {
        if (const auto row = child->Find<WonderWheelRewardTier>()) row->UpdateData();
    }
}

void WonderWheelManager::ShowTierBar() {
    if (!tierBar) return;
    const auto config = Config();
    const auto& tiers = config->Tiers;
    const int tier = WonderWheelPrefs::GetCurrentWonderWheelTier();
    const RewardWrapperData reward =
        tiers.empty() ? RewardWrapperData{} : tiers[size_t(std::clamp(tier, 0, int(tiers.size()) - 1))].Reward;
    tierBar->UpdateData(tier, int(tiers.size()), Points(), GetCurrentTierUnlockValue(), reward);
}

void WonderWheelManager::EnableAfterSpin() {
    if (spinButton) spinButton->EnableButton();
    // During automatic spinning the multiplier stays locked between spins, so the price can't be
    // changed under way.
    if (multiplierButton && !autoSpin_) multiplierButton->SetInteractable(true);
}

// Answers a hold on the spin button. It refuses during the tutorial, after the end, while a spin
// is shown, and when nothing can be paid or won.
void WonderWheelManager::AutoSpinWheel() {
    if (tutorial_) return;
    if (timeFinished_ || !IsWindowOpen()) {
        SetButtons(true);
        return RefuseFeedback(finishedFeedbackText, false);
    }
    if (autoSpin_ || spinning_) return;
    const std::vector<int> affordable = AffordableMultipliers();
    // The first entry is compared with the balance because it may be the stand-by entry that
    // AffordableMultipliers adds when nothing is affordable.
    if (Tokens() <= 0 || affordable.empty() || affordable.front() > Tokens() || IsBarCompleted()) {
        SetButtons(true);
        return;
    }
    autoSpin_ = true;
    if (autoHint) autoHint->SetActive(false);
    if (spinLabel) {
        spinLabel->SetText("STOP");
        spinLabel->SceneObject()->SetLocalPosition(spinLabelStart_ + Vec3(0, -20, 0));
    }
    if (autoSpinParticle) autoSpinParticle->SetActive(true);
    SetButtons(false);
    // The line above locks both buttons; the spin button is then released again because it now
    // serves as the stop button.
    if (spinButton) spinButton->EnableButton();
    autoSpinRoutine_.Stop();
    autoSpinRoutine_ = StartRoutine(AutoSpinRoutine());
    TrackWonderWheelAutoSpinActivated(currentMultiplier_);
}

Routine WonderWheelManager::AutoSpinRoutine() {
    autoSpinCount_ = 0;
    // Asked anew before each spin, so a tap on STOP, an empty purse, a completed bar or the end of
    // the event stops the series between spins, never in the middle of one.
    const auto canGoOn = [this] {
        const std::vector<int> affordable = AffordableMultipliers();
        const bool canPay =
            !affordable.empty() &&
            affordable[size_t(std::min(chosenMultiplierIndex_, int(affordable.size()) - 1))] <= Tokens();
        return autoSpin_ && canPay && !IsBarCompleted() && !timeFinished_ && IsWindowOpen();
    };
    while (canGoOn()) {
        const WonderWheelSpin spin = DecideSpin();
        TrackWonderWheelSpinTapped(spin.multiplier);
        // Waits for the whole show, so a new spin isn't charged while the previous one is still
        // running.
        co_await SpinRoutine(spin);
        if (spinButton) spinButton->EnableButton();
        ++autoSpinCount_;
    }
    TrackWonderWheelAutoSpinDeactivated(currentMultiplier_, autoSpinCount_);
    // Also runs when a tap has already ended the series. By now spinning_ is false, so this call
    // is the one that gives both buttons back.
    DisableAutoSpin();
}

// Clears the flag that AutoSpinRoutine tests and restores the button's looks. It doesn't stop the
// routine, which leaves its loop by itself.
void WonderWheelManager::DisableAutoSpin() {
    autoSpin_ = false;
    if (autoHint) autoHint->SetActive(true);
    if (spinLabel) {
        spinLabel->SetText("SPIN");
        spinLabel->SceneObject()->SetLocalPosition(spinLabelStart_);
    }
    if (autoSpinParticle) autoSpinParticle->SetActive(false);
    // The spin being shown ends first; its end gives the buttons back.
    if (!spinning_) SetButtons(true);
}

// Opens the screen and reads everything it shows again, since levels played in the meantime may
// have changed tokens, streak and points.
void WonderWheelManager::ShowMainPanel() {
    if (!mainPanel) return;
    mainPanelOpen_ = true;
    mainPanel->SetActive(true);
    if (!Config()->IsNewBarActive) ShowTierBar();
    if (eventBar && Config()->IsNewBarActive) eventBar->UpdateUI(Points());
    GetCurrentTokenEarnCount();
    GetNextTokenEarnCount();
    HighlightSteps();
    RefreshMultiplier(true);
    ShowMultiplier();
    ShowPartValues();
    ShowTokens();
    // The counter pulses only when tokens were gained since the panel was last shown or hidden.
    if (Tokens() > lastTokenCount_ && tokenCounterHolder) {
        Tween::Sequence(tokenCounterHolder)
            .Append(Tween::Scale(tokenCounterHolder, 1.2f, 0.1f))
            .AppendInterval(0.1f)
            .Append(Tween::Scale(tokenCounterHolder, 1.f, 0.1f));
    }
    lastTokenCount_ = Tokens();
}

void WonderWheelManager::OnCloseButtonClicked() {
    if (tutorial_) return;
    // A single spin has to finish before the screen can close. During automatic spinning the first
    // press only stops the series, and a later one closes the screen.
    if (spinning_ && !autoSpin_) return;
    if (autoSpin_) return DisableAutoSpin();
    HidePanel();
    TrackWonderWheelClosed();
}

// Closes the screen and hands over the rewards gathered from all spins since it last closed. They
// have already been granted, so the panel has only to show them.
void WonderWheelManager::HidePanel() {
    mainPanelOpen_ = false;
    if (mainPanel) mainPanel->SetActive(false);
    if (!claimedRewards_.empty()) {
        const auto panel = Service<RewardPanel>();
        panel->ShowEventTitle("WonderWheel");
        panel->SetTitleSize(0.6f);
        // Holds RunStep back until the reward panel reports that it is done; it is set before the
        // panel is called, as the callback clears it.
        rewardPending_ = true;
        // The exchange empties the list as it passes it on, so closing the screen again doesn't
        // show the same rewards twice.
        panel->GiveReward(
            IsBarCompleted() ? "COMPLETED!" : "REWARDS", std::exchange(claimedRewards_, {}),
            [this] {
                rewardPending_ = false;
                if (tierBar) ShowTierBar();
            },
            true);
    }
    if (eventBar && Config()->IsNewBarActive) eventBar->CloseAllCheckPointInfoPanels();
    lastTokenCount_ = Tokens();
    if (mainButton) mainButton->Refresh();
    for (const Ref<Object>& particle : {spinParticle, bigWinParticles, valueChangeParticles, arrivalParticle}) {
        if (particle) particle->SetActive(false);
    }
    // Undoes a flight that may have left the holder away from the wheel.
    if (claimedValueHolder) claimedValueHolder->SetLocalPosition(claimedValueStart_);
}

void WonderWheelManager::ShowPopup() {
    if (spinning_ || !tierListPopup) return;
    tierListPopup->SetActive(true);
}

void WonderWheelManager::HidePopup() {
    if (tierListPopup) tierListPopup->SetActive(false);
}

// Closes the info boxes of the other rows, so that at most the pressed row's box stays open.
void WonderWheelManager::OnTierInfoButtonClicked(const Ref<WonderWheelRewardTier>& tier) {
    if (!tierListContent) return;
    for (const Ref<Object>& child : tierListContent->Children()) {
        const auto row = child->Find<WonderWheelRewardTier>();
        if (row && row != tier) row->SetInfoActive(false);
    }
}

void WonderWheelManager::OnInfoButtonClicked() {
    if (spinning_ || !infoPanel) return;
    if (eventBar && Config()->IsNewBarActive) eventBar->CloseAllCheckPointInfoPanels();
    infoPanel->ShowPopup();
    TrackWonderWheelInfoPressed();
}

void WonderWheelManager::PlayHaptic(HapticPreset preset) const {
    if (Config()->HapticActive) Service<IHapticAPI>()->Play(preset);
}

void WonderWheelManager::PlaySoundOneShot(SoundType sound) const {
    if (Config()->SoundActive) Service<ISoundAPI>()->PlaySFX(sound);
}

// The event's turn on the home screen: pending rewards first, then the introduction once, then the
// token or lost-streak animation. Each wait holds the steps after it until the player has closed
// what is showing.
Routine WonderWheelManager::RunStep() {
    // The rewards of a spin that completed the bar are still being shown.
    if (rewardPending_) co_await Until([this] { return !rewardPending_; });
    if (IsBarCompleted()) co_return;
    if (!WonderWheelPrefs::GetWonderWheelShownIntroduction() && SessionStartPopups::ShowDeveloperIntroduction() &&
        startPanel) {
        TrackWonderWheelStarted(StartDate().ToString(kAnalyticsDate));
        // Players who have seen the tutorial, or for whom tutorials are switched off, get the
        // plain start panel; others get the guided walk.
        if (WonderWheelPrefs::GetWonderWheelTutorialShown() || !RemoteValues::TutorialSystemActive()) {
            startPanel->ShowPanel();
            WonderWheelPrefs::SetWonderWheelShownIntroduction(true);
            co_await Until([this] { return !startPanel->IsShown(); });
            // The start panel can lead straight to the main screen, so both have to be closed
            // before the home screen goes on.
            co_await Until([this] { return !mainPanelOpen_; });
        } else {
            StartTutorial();
            co_await Until([this] { return !tutorial_ && !mainPanelOpen_; });
        }
    }
    if (rewardPending_) co_await Until([this] { return !rewardPending_; });
    if (!mainButton) co_return;
    // Reads and clears the flag together, so one win plays its animation once.
    if (std::exchange(levelWin_, false)) {
        // Started without being awaited: the next step begins after a quarter of a second, while
        // the animation may still be playing.
        StartRoutine(mainButton->PlusTicketAnim());
        co_await Seconds(kAfterStepSeconds);
    } else if (mainButton->CanPlayFailAnim()) {
        StartRoutine(mainButton->LevelFailAnim());
        co_await Seconds(kAfterStepSeconds);
    }
}

// Builds the guided walk as a list of steps, most of which wait for a flag or panel state set
// elsewhere in this class. The order follows the player: home button, info, first spin, bar,
// streak steps and multiplier.
void WonderWheelManager::StartTutorial() {
    if (tutorialSkipped_) return EndTutorial();
    TrackWonderWheelTutorialShown();
    tutorial_ = true;
    tutorialSpinStarted_ = tutorialSpinCompleted_ = tutorialMultiplierPressed_ = false;
    // Locks both buttons. The step that follows the info panel releases the spin button, so the
    // player can't spin ahead of the walk.
    SetButtons(false);
    if (mainButton) mainButton->SetTutorial(true);

    const Ref<Object> button = mainButton ? mainButton->SceneObject() : nullptr;
    const Ref<Object> spin = spinButton ? spinButton->SceneObject() : nullptr;
    const Ref<Object> multiplier = multiplierButton ? multiplierButton->SceneObject() : nullptr;
    const Ref<Object> info = infoPanel ? infoPanel->SceneObject() : nullptr;
    // Used by two steps in a row, so the wheel stays in view from the press until the spin has
    // been shown.
    const std::vector<Ref<Object>> wheelParts = {wheelStand, spin, tokenCounterHolder};
    // With the tier bar, a tap on it opens the tier list, which the walk then shows until it is closed.
    std::shared_ptr<ConditionalTutorial> tierListBranch;
    if (!Config()->IsNewBarActive && tierListPopup) {
        const Ref<Object> popup = tierListPopup;
        tierListBranch = std::make_shared<ConditionalTutorial>();
        tierListBranch->Condition = [popup] { return popup->IsActive(); };
        tierListBranch->Tutorial.TutorialStepDatas = {
            {.TutorialObjects = {popup}, .NextStepCondition = [popup] { return !popup->IsActive(); }}};
    }
    Tutorial walk;
    walk.TutorialStepDatas = {
        {.TutorialObjects = {button},
         .NextStepCondition = [this] { return mainPanelOpen_; },
         .ArrowTarget = button,
         .ArrowOffset = {210, -20},
         .ArrowRotation = -90},
        {.TutorialObjects = {infoButton->SceneObject()},
         .NextStepCondition = [info] { return info->IsActive(); },
         .Delay = 0.5f,
         .ArrowTarget = infoButton->SceneObject(),
         .ArrowOffset = {0, -170},
         .ArrowRotation = 180},
        {.NextStepCondition = [info] { return !info->IsActive(); },
         .OnStepComplete = [this] { spinButton->EnableButton(); }},
        {.TutorialObjects = wheelParts,
         .NextStepCondition = [this] { return tutorialSpinStarted_; },
         .HandTarget = spin,
         .HandOffset = {170, -60},
         .PanelTarget = wheelStand,
         .PanelOffset = {0, 520},
         .PanelText = "Use your tokens <sprite=wheel_token> to spin the wheel!"},
        {.TutorialObjects = wheelParts, .NextStepCondition = [this] { return tutorialSpinCompleted_; }},
        {.TutorialObjects = {bars},
         .ConditionalTutorial = tierListBranch,
         .OnStepComplete =
             [this] {
                 if (eventBar && Config()->IsNewBarActive) eventBar->CloseAllCheckPointInfoPanels();
             },
         .ArrowTarget = bars,
         .ArrowOffset = {0, -170},
         .ArrowRotation = 180,
         .PanelTarget = bars,
         .PanelOffset = {0, -420},
         .PanelText = "Collect more points to get rewards"},
        {.TutorialObjects = {tokenEarnRow},
         .OnStepComplete = [this] { multiplierButton->SetInteractable(true); },
         .ArrowTarget = tokenEarnRow,
         .ArrowOffset = {0, -140},
         .ArrowRotation = 180,
         .PanelTarget = tokenEarnRow,
         .PanelOffset = {0, -420},
         .PanelText = "Beat consecutive levels on your first try to collect more Wonder Tokens. If you fail, "
                      "Multiplier will reset!",
         .PanelWidth = 670},
        {.TutorialObjects = {wheelStand, multiplier},
         .NextStepCondition = [this] { return tutorialMultiplierPressed_; },
         .ArrowTarget = multiplier,
         .ArrowOffset = {0, 190},
         .PanelTarget = wheelStand,
         .PanelOffset = {0, 520},
         .PanelText = "Multiply your Wonder Tokens to get more points."},
    };
    // EndTutorial clears tutorial_, for which RunStep is waiting, so the walk must end through it.
    walk.OnTutorialComplete = [this] { EndTutorial(); };
    Service<TutorialPanel>()->ShowUITutorial(std::move(walk));
}

// Ends the walk and stores both flags, so that neither the tutorial nor the start panel appears
// again in this edition.
void WonderWheelManager::EndTutorial() {
    tutorial_ = false;
    tutorialSpinStarted_ = tutorialSpinCompleted_ = tutorialMultiplierPressed_ = false;
    SetButtons(true);
    WonderWheelPrefs::SetWonderWheelTutorialShown(true);
    WonderWheelPrefs::SetWonderWheelShownIntroduction(true);
    if (mainButton) mainButton->SetTutorial(false);
}

// Ends the streak as a lost level does, but leaves levelWin_ alone. There is nothing to wait for;
// the co_return makes the function a coroutine.
Routine WonderWheelManager::WasLevelOnGoing() {
    WonderWheelPrefs::SetCurrentWonderWheelConsecutiveWin(0);
    co_return;
}

}  // namespace game
