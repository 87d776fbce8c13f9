/*
 * Places the level just won in the schedule of spans, then drives the progress bar and the
 * announcement from that result. TryToRenderPopup has to run first, as it alone loads the schedule
 * that the later searches use. The last search leaves its match in current_, which RenderView and
 * RenderUnlockPopup read. Without a match the bar is not rendered and the popup step goes straight
 * to its callback.
 */
#include "flow/completion/UnlockProgressBarController.h"

#include "core/feedback/ISoundAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/util/Text.h"

namespace game {

namespace {

constexpr float kFillDelaySeconds = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.5f;

std::string ProgressText(int done, int total) {
    return fmt::format("{}/{}", done, total);
}

}  // namespace

// Shows the state before the win, then moves one section on. With levels 5 to 10 and level 7 won,
// the text goes from 2/5 to 3/5 and the bar from 0.4 to 0.6.
void UnlockProgressBarView::Render(int currentLevel, int startLevel, int endLevel, const std::string& iconSprite) {
    const int done = currentLevel - startLevel;
    const int total = std::max(endLevel - startLevel, 1);
    const float section = 1.0f / float(total);
    const float fill = section * float(done + 1);

    txtProgress->SetText(ProgressText(done, total));
    fillBar->SetFill(fill - section);
    icon->sprite = iconSprite;

    // Drops a fill still waiting or running from an earlier call, which would otherwise write its
    // old numbers over the new ones.
    Tween::KillAll(this);
    const Ref<UnlockProgressBarView> self = this;
    Tween::After(this, kFillDelaySeconds, [self, done, total, fill, section] {
        Service<ISoundAPI>()->PlaySFX(SoundType::UnlockBarBump);
        Call(self->feelFillProgress);
        self->txtProgress->SetText(ProgressText(done + 1, total));
        const Ref<kit::Bar> bar = self->fillBar;
        Tween::Value(self, fill - section, fill, kFillSeconds, [bar](float value) { bar->SetFill(value); });
    });
}

void UnlockProgressBarPopupView::OnCreate() {
    tapArea->onClick.Add(this, &UnlockProgressBarPopupView::HandleTapped);
}

void UnlockProgressBarPopupView::Render(const std::string& title, const std::string& sprite, Action onTapped) {
    canvasGroup->SetAlpha(1);
    canvasGroup->interactable = true;
    onTapped_ = std::move(onTapped);
    txtTitle->SetText(ReplaceAll(title, " ", "\n"));
    icon->sprite = sprite;
    SetActive(true);
    Call(feelUnlock);
}

void UnlockProgressBarPopupView::HandleTapped() {
    // The flag lets one tap through per Render, so a second tap during the fade cannot run the
    // callback again.
    if (!canvasGroup->interactable) return;
    canvasGroup->interactable = false;
    const Ref<Object> popup = SceneObject();
    Tween::Fade(canvasGroup, 0, kFadeOutSeconds).OnComplete([popup] { popup->SetActive(false); });
    // The claim goes on while the announcement fades.
    Call(std::exchange(onTapped_, {}));
}

int UnlockProgressBarController::FinishedLevel() {
    return Service<IStorageAPI>()->GetInt("LEVEL", 0) - 1;
}

std::optional<UnlockProgressBarController::Found> UnlockProgressBarController::Find() const {
    const int finished = FinishedLevel();
    // The start is inside the span and the unlock level is not: once level 5 is won, the built-in
    // span 5 to 10 matches, not 1 to 5.
    const auto entry = std::ranges::find_if(config_.configs, [finished](const UnlocksConfigs& span) {
        return span.startLevel <= finished && finished < span.unlockLevel;
    });
    if (entry == config_.configs.end()) return std::nullopt;
    const auto& data = UnlockProgressBarData();
    const auto details =
        std::ranges::find_if(data, [&](const UnlockProgressDetails& each) { return each.key == entry->keyName; });
    // A span whose key has no picture counts as no span at all, for the bar and the popup alike.
    if (details == data.end()) return std::nullopt;
    return Found{*entry, *details};
}

bool UnlockProgressBarController::TryToRenderPopup(bool, bool) {
    config_ = *UnlockProgressBarConfig::Remote();
    if (config_.configs.empty()) config_ = UnlockProgressBarConfig::BuiltIn();
    current_ = Find();
    // True on the last level of a span: with an unlock at 10, only after level 9 is won.
    return current_ && current_->entry.unlockLevel == FinishedLevel() + 1;
}

bool UnlockProgressBarController::CanRenderView() {
    current_ = Find();
    currentLevel_ = FinishedLevel();
    return current_.has_value();
}

void UnlockProgressBarController::RenderView() {
    if (!current_) return;
    view->SetActive(true);
    view->Render(currentLevel_, current_->entry.startLevel, current_->entry.unlockLevel, current_->details.sprite);
}

void UnlockProgressBarController::CloseView() {
    view->SetActive(false);
}

void UnlockProgressBarController::RenderUnlockPopup(Action onTapped) {
    // The callback still has to run, or the flow that waits for the tap would stop here.
    if (!current_) return Call(onTapped);
    Service<ISoundAPI>()->PlaySFX(SoundType::UnlockBarPopup);
    popupView->Render(current_->details.key, current_->details.sprite, std::move(onTapped));
}

}  // namespace game
