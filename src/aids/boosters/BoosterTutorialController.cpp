/*
 * Introduces each booster once, with a popup at the start of a level. The controller checks its
 * popups whenever a level starts and shows the first one that is due; claiming it stores a done
 * flag, which later checks read. A booster that has already been used counts as introduced even
 * without the flag.
 */
#include "aids/boosters/BoosterTutorialController.h"

#include "aids/boosters/BoostersManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"

namespace game {
namespace {

// The tap names are those in which the boosters count their uses.
constexpr std::array<std::string_view, BoostersManager::kBoosterCount> kTapNames{
    "UNDO_BOOSTER", "ADD_SLOTS_BOOSTER", "PICK_PASSENGER_BOOSTER", "MULTIPLE_BUS_BOOSTER"};

// The enum's number is part of the saved key, so renumbering the boosters would attach a player's
// progress to the wrong one.
std::string DoneKey(BoosterType type) {
    return fmt::format("TUTORIAL_BOOSTER_{}", int(type));
}

}  // namespace

namespace booster_tutorial {

bool GetTutorialDone(BoosterType type) {
    return Service<IStorageAPI>()->GetInt(DoneKey(type), 0) == 1 || GetTapCount(type) > 0;
}

void SetTutorialDone(BoosterType type, bool isDone) {
    Service<IStorageAPI>()->SetInt(DoneKey(type), isDone ? 1 : 0);
}

int GetTapCount(BoosterType type) {
    // The first name gives the key `TIMES_TAPPED_UNDO_BOOSTER`. The names must stay in the enum's
    // order, and a type beyond them makes `at` throw.
    return Service<IStorageAPI>()->GetInt(fmt::format("TIMES_TAPPED_{}", kTapNames.at(size_t(type))), 0);
}

}  // namespace booster_tutorial

void BoosterTutorialPopup::OnCreate() {
    claimButton->onClick.Add(this, &BoosterTutorialPopup::Claim);
}

void BoosterTutorialPopup::ShowTutorial() {
    claimButtonCounter->SetText("x1");
    // Only this booster's text depends on a remote value, the number of tiles, so it is written
    // here; other popups keep the title and description they have.
    if (boosterType == BoosterType::AddSlots) {
        if (RemoteValues::SingleUseBoosterExtratileCount() == 1) {
            // The picture changes only if the popup has an icon and a single-tile sprite is set.
            if (icon && !singleTileIcon.empty()) {
                icon->sprite = singleTileIcon;
                icon->SceneObject()->SetAnchoredPosition(singleTileIconPosition);
                icon->SceneObject()->rect->sizeDelta = singleTileIconSize;
            }
            title->SetText("EXTRA TILE BOOSTER");
            description->SetText("Tap EXTRA TILE to add 1 more waiting tile");
        } else {
            title->SetText("EXTRA TILES BOOSTER");
            description->SetText(fmt::format("Tap EXTRA TILES to add {} more waiting tiles",
                                             RemoteValues::SingleUseBoosterExtratileCount()));
        }
    }
    SetActive(true);
    claimButton->SetInteractable(true);
}

void BoosterTutorialPopup::Claim() {
    // Stored before the popup closes, so the check at the next level start passes over this
    // booster.
    booster_tutorial::SetTutorialDone(boosterType, true);
    SetActive(false);
    Service<BoostersManager>()->buttons.at(size_t(boosterType))->BumpScale();
    Hub().OnAddBoosters.Raise(boosterType, 0, "");
}

void BoosterTutorialController::OnCreate() {
    ServiceLocator::Add<BoosterTutorialController>(this);
}

bool BoosterTutorialController::IsShowing() const {
    return std::ranges::any_of(tutorials, [](const Ref<BoosterTutorialPopup>& popup) { return popup->IsActive(); });
}

void BoosterTutorialController::Start() {
    // The event's argument is ignored; the check asks the level service for the current level.
    Service<GameplayManager>()->OnStartLevel.Add(this, [this](int) { CheckForTutorials(); });
    // An introduction left unclaimed belongs to its level; it comes again at the next start.
    Hub().OnLevelFinished.Add(this, [this](bool) {
        for (const Ref<BoosterTutorialPopup>& popup : tutorials) popup->SetActive(false);
    });
}

// Shows at most one introduction per level start, in the order of `tutorials`. If two boosters are
// due, the second waits for a later start, after the first is claimed.
void BoosterTutorialController::CheckForTutorials() {
    const auto config = BoostersManager::Config();
    const int level = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
    for (const Ref<BoosterTutorialPopup>& popup : tutorials) {
        const size_t i = size_t(popup->boosterType);
        // A popup whose booster has no configuration is skipped, which keeps the index below in
        // range.
        if (i >= config->configs.size()) continue;
        const BoosterConfig& entry = config->configs[i];
        // The unlocking level itself qualifies: with `levelUnlock` 12, level 11 is skipped and
        // level 12 shows the popup.
        if (!entry.isEnabled || booster_tutorial::GetTutorialDone(popup->boosterType) || level < entry.levelUnlock) {
            continue;
        }
        popup->ShowTutorial();
        return;
    }
}

}  // namespace game
