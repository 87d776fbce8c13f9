/*
 * Draws the Play button's difficulty, readiness and bounce. While either remote difficulty
 * configuration is enabled it shows a badge and a text, otherwise one of two plain themes.
 * SetLevelDifficultyViews supplies the sizes that Bounce works with.
 */
#include "flow/launchpad/PlayButton.h"

#include "board/level/DifficultyLook.h"
#include "board/progression/DifficultyConfigs.h"
#include "board/progression/IEndGameTournament.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {

namespace {

constexpr Vec3 kRestSize{1.083333f, 1, 1};
constexpr float kPressMultiplier = 0.865f;
constexpr float kBounceStepSeconds = 0.1f;
constexpr float kWaitingAlpha = 0.55f;
constexpr float kReadyFadeSeconds = 0.2f;

}  // namespace

void PlayButton::OnCreate() {
    Hub().OnBoosterRewardEarned.Add(this, &PlayButton::Bounce);
    // Both arguments are ignored; the look is worked out afresh from the current level.
    Hub().OnChangedSectionEndGame.Add(this, [this](bool, bool) {
        const auto levels = Service<ILevelBasedGameplayAPI>();
        RenderThemeDifficulty(levels->GetLevelDifficulty(levels->CurrentLevel()));
    });
}

void PlayButton::ShowReady(bool ready) {
    const Ref<ui::Group> group = SceneObject()->FindOrAdd<ui::Group>();
    // Ends a fade still under way, which would otherwise pull the alpha towards the old target.
    Tween::KillAll(group);
    Tween::Fade(group, ready ? 1.f : kWaitingAlpha, kReadyFadeSeconds);
}

void PlayButton::SetLevelDifficultyViews() {
    SetActive(true);
    animOriginalSize = kRestSize;
    animUpSize = Vec3(1);
    animDownMultiplier = kPressMultiplier;
}

void PlayButton::RenderThemeDifficulty(LevelDifficulty difficulty) {
    const bool hasBadges =
        RemoteValues::LevelsDifficultyConfig()->IsEnabled || RemoteValues::LevelsDifficultyConfigNew()->IsEnabled;
    easyTheme->SetActive(!hasBadges && difficulty == LevelDifficulty::Easy);
    mediumHardVeryHardTheme->SetActive(!hasBadges && difficulty != LevelDifficulty::Easy);

    // A difficulty without a badge borrows both badge and text from Easy, as Medium does.
    const LevelDifficulty shown = badges.contains(difficulty) ? difficulty : LevelDifficulty::Easy;
    for (const auto& [kind, badge] : badges) badge->SetActive(hasBadges && kind == shown);
    difficultyText->SetText(hasBadges ? LookOf(shown).name : "");
    // Without a difficulty text the label sits at height 0 instead of rising.
    levelText->SetAnchoredPosition({0, difficultyText->GetText().empty() ? 0 : raisedLabelY});

    const bool isEndGame = hasBadges && Service<IEndGameTournament>()->IsEndGameLeaderBoardActive();
    image->style = isEndGame ? endGamePlayButtonSprite : defaultPlayButtonSprite;
}

// Takes three steps of 0.1 seconds. With the sizes set above, the first squeezes the button to
// about 0.937 by 0.865, and the others bring it back to 1.
void PlayButton::Bounce() {
    Tween::Sequence(this)
        .Append(Tween::Scale(this, animOriginalSize * animDownMultiplier, kBounceStepSeconds))
        .Append(Tween::Scale(this, animUpSize, kBounceStepSeconds))
        .Append(Tween::Scale(this, 1, kBounceStepSeconds));
}

}  // namespace game
