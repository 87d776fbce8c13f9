/*
 * Runs the booster bar: it keeps each booster's stock and use count in arrays that mirror storage,
 * and turns them into view models for the buttons. A tap passes through ButtonTapped, which
 * refuses it, opens the shop, or spends one booster and applies its effect. Hub events show and
 * hide the bar and deliver new boosters, while changes of the undo log trigger a redraw.
 * UpdateViewModels must come before Render, because Render draws only what the models hold.
 */
#include "aids/boosters/BoostersManager.h"

#include "aids/ICompactShop.h"
#include "board/gameplay/GameplayManager.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/slots/SlotsManager.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/TaskProgress.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/PlayerPrefsManager.h"

namespace game {
namespace {

// One booster's strings: two storage keys, the name reported to tracking, and the name used for
// task progress.
struct BoosterKeys {
    std::string_view counter;
    std::string_view timesTapped;
    std::string_view report;
    std::string_view task;
};

// The keys are those stored on players' devices and in their cloud saves.
constexpr std::array<BoosterKeys, BoostersManager::kBoosterCount> kKeys{{
    {"COUNTER_UNDO_BOOSTER", "TIMES_TAPPED_UNDO_BOOSTER", "booster_used_undo", "Undo"},
    {"COUNTER_ADD_SLOTS_BOOSTER", "TIMES_TAPPED_ADD_SLOTS_BOOSTER", "booster_used_3slots", "AddSlots"},
    {"COUNTER_PICK_PASSENGER_BOOSTER", "TIMES_TAPPED_PICK_PASSENGER_BOOSTER", "booster_used_pickpassanger",
     "PickPassenger"},
    {"COUNTER_MULTIPLEBUS_BOOSTER", "TIMES_TAPPED_MULTIPLE_BUS_BOOSTER", "booster_used_doublebus", "DoubleBus"},
}};

constexpr float kBarFadeSeconds = 0.1f;

// Held once per game rather than per manager, so a later manager finds the settings already loaded
// and the static queries need no instance.
struct BoostersSettings {
    std::shared_ptr<const BoostersConfig> config;
};

size_t IndexOf(BoosterType type) {
    return size_t(type);
}

// Guards the array lookups against values outside the enum, which a cast from an integer can
// produce.
bool IsKnown(BoosterType type) {
    return type >= BoosterType::Undo && type <= BoosterType::DoubleBus;
}

Ref<IStorageAPI> Storage() {
    return Service<IStorageAPI>();
}

int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

}  // namespace

std::shared_ptr<const BoostersConfig> BoostersManager::Config() {
    return PerGame<BoostersSettings>().config;
}

// Answers false while no settings are loaded, and checks the length first because Of throws on a
// missing entry.
bool BoostersManager::DoubleBusBoosterIsEnabled() {
    const auto config = Config();
    return config && config->configs.size() >= kBoosterCount && config->Of(BoosterType::DoubleBus).isEnabled;
}

void BoostersManager::OnCreate() {
    // Registered under both types, so the board can reach the boosters through the interface
    // alone.
    ServiceLocator::Add<BoostersManager>(this);
    ServiceLocator::Add<IBoardBoosters>(this);
    BoostersSettings& settings = PerGame<BoostersSettings>();
    if (!settings.config) settings.config = BoostersConfig::Load();
}

void BoostersManager::Start() {
    for (size_t i = 0; i < kBoosterCount; ++i) {
        timesTapped_[i] = Storage()->GetInt(std::string(kKeys[i].timesTapped), 0);
        // With nothing stored, the stock starts at 1, so a new player has one of each booster.
        // That 1 is not written back here; storage changes when a booster is spent or added.
        counters_[i] = Storage()->GetInt(std::string(kKeys[i].counter), 1);
    }
    if (RemoteValues::SingleUseBoosterExtratileCount() == 1 && !addSlot1Icon.empty()) {
        const Ref<BoosterButtonView>& addSlots = buttons[IndexOf(BoosterType::AddSlots)];
        addSlots->ChangeImage(addSlot1Icon);
        addSlots->ChangeImageRect(addSlot1IconPosition, addSlot1IconSize);
    }
    if (background) {
        background->rect->sizeDelta.x = DoubleBusBoosterIsEnabled() ? wideWidth : narrowWidth;
    }
    viewModels_[IndexOf(BoosterType::Undo)].isDisabled = true;
    UpdateViewModels();

    std::array<CompactBoosterOffer, kBoosterCount> offers{};
    for (size_t i = 0; i < kBoosterCount; ++i) {
        const BoosterConfig& entry = Config()->Of(BoosterType(i));
        offers[i] = {
            .buyCompactPrice = entry.buyCompactPrice, .buyCompactCount = entry.buyCompactCount, .price = entry.price};
    }
    Service<ICompactShop>()->InitConfig(offers);

    Hub().OnLevelLoaded.Add(this, &BoostersManager::OnLevelLoaded);
    // The bar goes away on a win and a loss alike; the revive handlers below bring it back.
    Hub().OnLevelFinished.Add(this, [this](bool) { ShowBar(false); });
    Hub().OnRevive.Add(this, [this] {
        ShowBar(true);
        UpdateAndRender();
    });
    Hub().OnReviveWithSlots.Add(this, [this] {
        ShowBar(true);
        UpdateAndRender();
    });
    Hub().OnAddBoosters.Add(this, &BoostersManager::OnAddBoosters);
    undoManager_.OnUndoListChanged.Add(this, &BoostersManager::UpdateAndRender);
    for (size_t i = 0; i < kBoosterCount; ++i) {
        // The type is captured by value for each button, so every handler keeps its own booster
        // after the loop ends.
        buttons[i]->OnButtonTapped.Add(
            this, [this, type = BoosterType(i)](bool isDisabled) { ButtonTapped(type, isDisabled); });
    }
}

int BoostersManager::Count(BoosterType type) const {
    return IsKnown(type) ? counters_[IndexOf(type)] : 0;
}

void BoostersManager::OnLevelLoaded(int levelIndex, int /*levelID*/, int /*stageIndex*/) {
    // Silent, since the full redraw at the end of this method covers the emptied log.
    undoManager_.ClearSilently();
    const auto look = backgrounds.find(Service<ILevelBasedGameplayAPI>()->GetLevelDifficulty(levelIndex));
    if (look != backgrounds.end() && background) background->Find<ui::Box>()->style = look->second;
    // Switched on first, so that Render can then take away the buttons of disabled boosters.
    for (const Ref<BoosterButtonView>& button : buttons) button->SetActive(true);
    ShowBar(true);
    UpdateAndRender();
}

void BoostersManager::ShowBar(bool shown) {
    if (!canvasGroup) return;
    // Ends a fade still running, which would otherwise pull the alpha the other way. Taps switch
    // over at once, without waiting for the fade.
    Tween::KillAll(canvasGroup);
    Tween::Fade(canvasGroup, shown ? 1.0f : 0.0f, kBarFadeSeconds);
    canvasGroup->interactable = shown;
    canvasGroup->blocksTaps = shown;
}

void BoostersManager::UpdateAndRender() {
    UpdateViewModels();
    Render();
}

void BoostersManager::UpdateViewModels() {
    const int level = CurrentLevel();
    const auto config = Config();
    for (size_t i = 0; i < kBoosterCount; ++i) {
        BoosterButtonViewModel& model = viewModels_[i];
        const bool isDoubleBus = BoosterType(i) == BoosterType::DoubleBus;
        // A disabled double bus keeps its old model; Render hides its button instead of drawing
        // it.
        if (isDoubleBus && !DoubleBusBoosterIsEnabled()) continue;
        model.levelUnlock = config->configs.at(i).levelUnlock;
        model.currentLevel = level;
        model.timesTapped = timesTapped_[i];
        model.counter = counters_[i];
    }
    // Only undo and extra tiles get their disabled state here; the models of the other two keep
    // theirs.
    viewModels_[IndexOf(BoosterType::Undo)].isDisabled = undoManager_.IsEmpty();
    viewModels_[IndexOf(BoosterType::AddSlots)].isDisabled = !Service<GameplayManager>()->CanActivateExtraSlots();
}

void BoostersManager::Render() {
    const auto config = Config();
    // Stops before the last booster, which also has a holder to switch and a stored flag to set.
    for (size_t i = 0; i < kBoosterCount - 1; ++i) {
        if (config->configs.at(i).isEnabled) {
            buttons[i]->Render(viewModels_[i]);
        } else {
            buttons[i]->SetActive(false);
        }
    }
    const Ref<BoosterButtonView>& doubleBus = buttons[IndexOf(BoosterType::DoubleBus)];
    if (DoubleBusBoosterIsEnabled()) {
        const BoosterButtonViewModel& model = viewModels_[IndexOf(BoosterType::DoubleBus)];
        // Stored once the button is drawn unlocked; a locked button does not count as shown.
        if (model.IsUnlocked()) PlayerPrefsManager::SetMultipleBusBoosterShown(1);
        doubleBus->Render(model);
        if (doubleBusHolder) doubleBusHolder->SetActive(true);
    } else {
        doubleBus->SetActive(false);
        if (doubleBusHolder) doubleBusHolder->SetActive(false);
    }
    OnBoostersRendered.Raise();
}

void BoostersManager::ButtonTapped(BoosterType type, bool isDisabled) {
    // While the board is being decided, or covered, a booster could change nothing: it is neither sold nor spent.
    // Nor while the power-ups are placed: a colour removal has chosen its passengers and clears them a second later.
    const Ref<GameplayManager> gameplay = Service<GameplayManager>();
    if (gameplay->LevelFinished() || gameplay->IsStarting()) return;
    const size_t i = IndexOf(type);
    // Once the countdown has run out the board is decided within the second: a booster in stock still plays, but
    // none opens a shop over the loss that comes.
    if (counters_[i] <= 0 && gameplay->IsTimeUp()) return;
    // Checked before isDisabled, so a button with no stock opens the shop even when its booster
    // could do nothing now. With stock, the same disabled button ignores the tap.
    if (counters_[i] == 0) return OpenShop(type);
    if (isDisabled) return;
    if (type == BoosterType::DoubleBus && !CanUseDoubleBus()) return;
    if (!isBoosterEnabled_) return;

    Log::Info("Button Tapped: {}", kKeys[i].timesTapped);
    Service<IHapticAPI>()->PlaySoft();
    if (counters_[i] <= 0) return OpenShop(type);
    // With nobody to pick, the tap ends before Spend and the booster stays in stock.
    if (type == BoosterType::PickPassenger && !ChoosePick()) return;
    // The stock is lowered and stored before the effect runs, so a redraw caused by the effect
    // already shows the new count.
    Spend(type);
    ApplyEffect(type);
    UpdateAndRender();
}

// Moves one booster from stock to use in memory and storage, and reports it. A stock of 3 is
// tracked as 3 to 2; the floor at 0 keeps a negative count from being stored.
void BoostersManager::Spend(BoosterType type) {
    const size_t i = IndexOf(type);
    ++timesTapped_[i];
    const int from = counters_[i];
    const int to = std::max(from - 1, 0);
    Service<ITrackAPI>()->TrackBoosterChange(type, "in_level", from, to);
    counters_[i] = to;
    Storage()->SetInt(std::string(kKeys[i].counter), to);
    Storage()->SetInt(std::string(kKeys[i].timesTapped), timesTapped_[i]);
    ReportTaskProgress("UseBooster", 1, kKeys[i].task);
    Service<ITrackAPI>()->TrackBooster(kKeys[i].report, "counter");
}

void BoostersManager::OpenShop(BoosterType type) {
    Service<ICompactShop>()->OfferBooster(type);
}

// The bought boosters must already be in stock, or the tap would open the shop again. Passing
// false skips the disabled check alone; the other refusals in ButtonTapped still apply.
void BoostersManager::AutoUseBooster(BoosterType type) {
    // As a tap on an enabled button: a bought undo with nothing to take back is spent all the same.
    Service<BoostersManager>()->ButtonTapped(type, false);
}

void BoostersManager::OnAddBoosters(BoosterType type, int count, std::string source) {
    if (IsKnown(type)) {
        const size_t i = IndexOf(type);
        // An empty source adds the boosters without tracking them. Tracking comes before the
        // addition, so a stock of 1 given 3 is reported as 1 to 4.
        if (!source.empty()) Service<ITrackAPI>()->TrackBoosterChange(type, source, counters_[i], counters_[i] + count);
        counters_[i] += count;
        Storage()->SetInt(std::string(kKeys[i].counter), counters_[i]);
    }
    UpdateAndRender();
}

}  // namespace game
