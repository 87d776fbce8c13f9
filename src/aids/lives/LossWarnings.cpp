/*
 * Puts the event warnings that are due between a tap on a give-up button and the give-up itself.
 * Every tap runs TapGiveUp, which acts on the answer of ShowNext; `shown_` remembers the blocks
 * already seen until Reset or FinishGiveUp empties it.
 */
#include "aids/lives/LossWarnings.h"

#include "core/feedback/IHapticAPI.h"
#include "core/hub/LiveEventModule.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"

namespace game {
namespace {

constexpr std::string_view kWarningTitle = "Are You Sure?";

}  // namespace

void GiveUpButtons::WireGiveUp(Component* owner, LossWarnings& warnings, Action onGiveUp) const {
    // Holds `warnings` by reference, so it must outlive these listeners.
    const auto giveUp = [&warnings, onGiveUp] { warnings.TapGiveUp(onGiveUp); };
    // The popup is wired again for each showing; without clearing, one tap would run the handlers
    // of earlier showings too and skip past warnings.
    buttonGiveUp->onClick.Clear();
    buttonGiveUp->onClick.Add(owner, giveUp);
    closeButton->onClick.Clear();
    closeButton->onClick.Add(owner, giveUp);
    const bool unlimited = Service<IWalletAPI>()->IsUnlimited(Currency::Lives);
    giveUpLoseLifeIcon->SetActive(!unlimited);
    giveUpUnlimitedLifeIcon->SetActive(unlimited);
}

void LossWarnings::Reset() {
    shown_.clear();
    if (titleText) titleText->SetText(titleString);
    for (const auto& [event, block] : blocks) {
        if (block) block->OnReset();
    }
    ShowOnly(nullptr);
}

bool LossWarnings::ShowNext() {
    for (const auto& [event, block] : blocks) {
        // IsDue is asked afresh on each tap, so a block passed over earlier can still come up
        // later in the same showing.
        if (!block || std::ranges::find(shown_, block.Get()) != shown_.end() || !block->IsDue()) continue;
        block->OnShow();
        if (titleText) titleText->SetText(std::string(kWarningTitle));
        ShowOnly(block.Get());
        shown_.push_back(block.Get());
        return true;
    }
    return false;
}

void LossWarnings::TapGiveUp(const Action& onGiveUp) {
    if (ShowNext()) return;
    Service<IHapticAPI>()->PlaySoft();
    Call(onGiveUp);
    FinishGiveUp();
}

void LossWarnings::FinishGiveUp() {
    ShowOnly(nullptr);
    for (const auto& [event, block] : blocks) {
        if (block) block->OnGiveUp();
    }
    shown_.clear();
}

Ref<LossWarningBlock> LossWarnings::Showing() const {
    for (const auto& [event, block] : blocks) {
        if (block && block->SceneObject()->IsActiveSelf()) return block;
    }
    return {};
}

// Null matches no block, so it hides them all and brings back the normal content.
void LossWarnings::ShowOnly(const LossWarningBlock* shown) {
    if (defaultPopup) defaultPopup->SetActive(!shown);
    for (const auto& [event, block] : blocks) {
        if (block) block->SceneObject()->SetActive(block.Get() == shown);
    }
}

}  // namespace game
