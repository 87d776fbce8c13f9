#include "flow/launchpad/world/GoldenLevelTooltip.h"

#include "core/storage/StoredValue.h"
#include "flow/launchpad/GoldenLevelMarker.h"

namespace game {

namespace {

constexpr std::string_view kShownKey = "GoldenLevelTooltipShown";
/// Lets the home screen finish showing itself first.
constexpr float kPlayDelaySeconds = 0.01f;

}  // namespace

bool GoldenLevelTooltip::TooltipShown() {
    return ReadStored(kShownKey, 0) == 1;
}

void GoldenLevelTooltip::SetTooltipShown(bool shown) {
    WriteStored(kShownKey, shown);
}

void GoldenLevelTooltip::TryShowTooltip() {
    if (TooltipShown() || GoldenLevelMarker::GetGoldenLevels().empty()) return;
    SetActive(true);
    Tween::After(this, kPlayDelaySeconds, [this] { Play(); });
}

void GoldenLevelTooltip::Play() {
    // Several golden markers may have asked in the same frame.
    if (TooltipShown() || !tooltipFeedback || !tooltipFeedback->IsActive()) return;
    tooltipFeedback->Play(kClip);
    SetTooltipShown(true);
}

void GoldenLevelTooltip::OnDisable() {
    // The marker may come back from the pool as another level.
    if (tooltipFeedback && tooltipFeedback->IsPlaying()) tooltipFeedback->Rewind();
}

}  // namespace game
