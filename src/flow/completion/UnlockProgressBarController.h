#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "flow/completion/UnlockProgressBarConfig.h"

namespace game {

/// Shows how close the level just won has brought the player to the next mechanic.
class UnlockProgressBarView : public Component {
public:
    void Render(int currentLevel, int startLevel, int endLevel, const std::string& iconSprite);

    Ref<ui::Text> txtProgress;
    Ref<kit::Bar> fillBar;
    Ref<ui::Image> icon;
    /// The bump as the bar fills; may be unset.
    Action feelFillProgress;
};

/// Announces the mechanic of the next level. A tap anywhere lets the claim go on.
class UnlockProgressBarPopupView : public Component {
public:
    void Render(const std::string& title, const std::string& sprite, Action onTapped);
    void HandleTapped();

    Ref<ui::Image> icon;
    Ref<ui::Text> txtTitle;
    Ref<ui::Group> canvasGroup;
    Ref<ui::Button> tapArea;
    /// The entrance; may be unset.
    Action feelUnlock;

private:
    void OnCreate() override;

    Action onTapped_;
};

/// Finds the span of the level just won in the schedule of mechanics, and drives the bar and the announcement.
class UnlockProgressBarController : public Component {
public:
    /// Loads the schedule, and tells whether the next level introduces a mechanic. The arguments are not used.
    bool TryToRenderPopup(bool isSpinningRewardMultiplierEnabled, bool levelCompletedNewMultipleHolder);
    /// Whether the bar has something to show, which it remembers for `RenderView`.
    bool CanRenderView();
    void RenderView();
    void CloseView();
    void DisableUnlockProgressBar(bool, bool) { CloseView(); }
    void RenderUnlockPopup(Action onTapped);

    Ref<UnlockProgressBarView> view;
    Ref<UnlockProgressBarPopupView> popupView;

private:
    struct Found {
        UnlocksConfigs entry;
        UnlockProgressDetails details;
    };
    /// The level just won: the stored level has already moved on.
    static int FinishedLevel();
    std::optional<Found> Find() const;

    UnlockProgressBarConfig config_;
    std::optional<Found> current_;
    int currentLevel_ = 0;
};

}  // namespace game
