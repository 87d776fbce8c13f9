/*
 * Dresses the top of the screen whenever the hub reports a loaded level. The number of stages
 * picks one of two plates, and the level's difficulty picks the colours. Those colours also go to
 * the settings button and the timer, which belong to other components and are reached through
 * their services. The object starts hidden and afterwards follows the launchpad, hiding while that
 * is visible.
 */
#include "flow/hud/CurrentLevelHUD.h"

#include "aids/countdown/LevelTimerView.h"
#include "art/Kit.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/hud/LevelProgressBarController.h"
#include "flow/settings/SettingsMediator.h"
#include "flow/settings/SettingsView.h"

namespace game {

void CurrentLevelHUD::OnCreate() {
    Hub().OnLevelLoaded.Add(this, &CurrentLevelHUD::OnLevelLoaded);
    Hub().OnLaunchPadVisible.Add(this, &CurrentLevelHUD::OnLaunchPadVisible);
    SetActive(false);
}

void CurrentLevelHUD::OnLevelLoaded(int levelIndex, int /*levelID*/, int currentStageLevel) {
    SetLevelBackground(currentStageLevel);
    SetActive(true);
    levelText->SetText(std::to_string(levelIndex));
    ApplyLevelProperties(GetLevelProperties(Service<ILevelBasedGameplayAPI>()->GetLevelDifficulty(levelIndex)));
}

void CurrentLevelHUD::SetLevelBackground(int currentStageLevel) {
    const int stages = int(Service<ILevelBasedGameplayAPI>()->CurrentBaseLevelConfig().size());
    levelBG->SetActive(stages <= 1);
    stageLevelBG->SetActive(stages > 1);
    // With one stage, or none configured, the dots keep their old state, as their plate is hidden.
    if (stages > 1) levelProgressBarController->SetData(stages, currentStageLevel);
}

const LevelDiffProperties& CurrentLevelHUD::GetLevelProperties(LevelDifficulty difficulty) const {
    // `at` throws when the key is missing, so the map must hold an entry for `Easy` at the least.
    return levelProperties.at(levelProperties.contains(difficulty) ? difficulty : LevelDifficulty::Easy);
}

void CurrentLevelHUD::ApplyLevelProperties(const LevelDiffProperties& properties) {
    bg->style = properties.BGSprite;
    levelTitleText->color = properties.LevelTitleColor;
    levelTitleText->style.outline = properties.OutlineColor;
    levelText->style.outline = properties.OutlineColor;
    kit::Recolor(Service<SettingsMediator>()->settingsView->gameplayButton, properties.SettingsBG);
    levelBG->style = properties.LevelBG;
    stageLevelBG->style = properties.LevelBG;
    Service<LevelTimerView>()->ChangeBG(properties.TimerBG);
    bg->SetActive(!RemoteValues::IsNewEnvironmentActive());
}

}  // namespace game
