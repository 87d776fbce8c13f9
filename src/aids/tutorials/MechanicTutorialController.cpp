/*
 * Pops up the introduction card of a mechanic when a level loads whose ID appears in the unlock
 * table, and takes it down when that level finishes. The table is fetched at the first level load
 * and kept from then on. Its key names are looked up in the controller's map of views, which has
 * to be filled from outside. Each card runs its own opening and closing animation.
 */
#include "aids/tutorials/MechanicTutorialController.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/IConfigAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kShowSeconds = 0.35f;
constexpr float kHiddenScale = 0.01f;
constexpr float kHideSeconds = 1;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

MechanicUnlocksConfig MechanicUnlocksConfig::BuiltIn() {
    // No level file is named here, so with these settings no card is shown.
    constexpr std::array<std::tuple<std::string_view, int, int>, 16> kRows{{
        {"Tunnels", 1, 5},
        {"Secret Passenger", 5, 10},
        {"Reserved Passenger", 10, 25},
        {"Rope Passenger", 25, 45},
        {"Cloak Passenger", 45, 70},
        {"Bomb Passenger", 70, 100},
        {"Ice Passenger", 100, 131},
        {"Holding Passenger", 131, 160},
        {"Stanchion", 160, 190},
        {"Chain", 190, 220},
        {"Glass Tunnel", 220, 250},
        {"Pin", 250, 280},
        {"Bridge", 280, 310},
        {"Locked Area", 310, 340},
        {"Slinky", 340, 370},
        {"Conveyor", 370, 400},
    }};
    MechanicUnlocksConfig config;
    // The last value is unlockLevelID, the one number that OnLevelLoaded compares. Loading level
    // ID 5 therefore finds nothing here, although Tunnels has 5 as its unlockLevel.
    for (const auto& [key, start, unlock] : kRows) config.configs.push_back({std::string(key), start, unlock, 0});
    return config;
}

void MechanicTutorialView::OnCreate() {
    for (const Ref<ui::Button>& button : {closeButton, okButton}) {
        if (button) button->onClick.Add(this, &MechanicTutorialView::Hide);
    }
}

void MechanicTutorialView::Render() {
    // A card shown again before its last hide has ended must stay up.
    Tween::KillAll(this);
    // The fade and the scaling belong to other targets than the timer, so each is killed by
    // itself. A fade left running would pull the alpha set below back to 0.
    Tween::KillAll(canvasGroup);
    Tween::KillAll(background);
    SetActive(true);
    background->SetLocalScale(kHiddenScale);
    canvasGroup->SetAlpha(1);
    Tween::Scale(background, 1, kShowSeconds).Ease(Ease::OutBack);
    for (const Ref<ui::Button>& button : {closeButton, okButton}) {
        if (button) button->SetInteractable(true);
    }
}

void MechanicTutorialView::Hide() {
    if (!IsActive()) return;
    Tween::Fade(canvasGroup, 0, kFadeSeconds);
    // The fade ends after 0.25 seconds but the object stays active for the full second, and
    // IsShowing goes by the object while the card is selected.
    Tween::After(this, kHideSeconds, [this] { SetActive(false); });
}

void MechanicTutorialController::OnCreate() {
    ServiceLocator::Add<MechanicTutorialController>(this);
}

bool MechanicTutorialController::IsShowing() const {
    return viewSelected_ && viewSelected_->IsActive();
}

void MechanicTutorialController::Start() {
    Hub().OnLevelLoaded.Add(this, &MechanicTutorialController::OnLevelLoaded);
    Hub().OnLevelFinished.Add(this, [this](bool) {
        if (viewSelected_) viewSelected_->Hide();
        // With the selection dropped, IsShowing answers false at once, even while the card is
        // still fading.
        viewSelected_ = nullptr;
    });
}

Ref<MechanicTutorialView> MechanicTutorialController::GetTutorialView(const std::string& keyName) const {
    const auto found = views.find(keyName);
    return found == views.end() ? nullptr : found->second;
}

void MechanicTutorialController::OnLevelLoaded(int /*levelIndex*/, int /*levelID*/, int /*stageIndex*/) {
    if (!config_) {
        config_ = MechanicUnlocksConfig::Remote();
    }
    const int levelID = Service<ILevelBasedGameplayAPI>()->CurrentLevelID();
    // The first row with this ID wins, so a second mechanic on the same level file gets no card.
    const auto found = std::ranges::find(config_->configs, levelID, &MechanicUnlocksConfig::Unlock::unlockLevelID);
    if (found == config_->configs.end()) return;
    // A row may name a mechanic that has no card; the selection is then null and nothing is shown.
    viewSelected_ = GetTutorialView(found->keyName);
    if (viewSelected_) viewSelected_->Render();
}

std::shared_ptr<MechanicUnlocksConfig> MechanicUnlocksConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<MechanicUnlocksConfig>("New_Unlock_Progress_Bar", BuiltIn());
}

}  // namespace game
