/*
 * Builds the parts that LossWarnings and GiveUpButtons work on. The warning looks of the live
 * event modules are sorted first and only then built, because the order of `blocks` is the order
 * in which ShowNext offers them. The give-up button gets both of its icons here, and WireGiveUp
 * later picks the one to show.
 */
#include "aids/lives/LossWarningsLayout.h"

#include "aids/lives/LossWarnings.h"
#include "art/Kit.h"
#include "core/hub/LiveEventModule.h"

namespace game {
namespace {

constexpr float kPictureSize = 250;
constexpr Vec2 kGiveUpSize{520, 140};

}  // namespace

ui::Node LossPicture(ui::Node parent, std::string name, std::string icon, std::string text) {
    const ui::Node block = parent.Child(std::move(name)).Size(700, 0).Column(18);
    if (!icon.empty()) kit::Icon(block, std::move(icon), kPictureSize);
    kit::Paragraph(block, std::move(text), 50, 700);
    return block;
}

void BuildLossWarnings(ui::Node body, Ref<ui::Text> title, Ref<Object> defaultContent, LossWarnings& warnings) {
    warnings.titleText = std::move(title);
    warnings.defaultPopup = std::move(defaultContent);
    // Points into the modules' own records, which must stay in place until the blocks below are
    // built.
    std::vector<std::pair<std::string, const LossWarningLook*>> looks;
    for (const LiveEventModule& module : LiveEventModules()) {
        if (!module.lossWarning) continue;
        // After every warning of its number, so that warnings of one number keep the order of registration.
        const auto place = std::ranges::upper_bound(looks, module.lossWarning->order, {},
                                                    [](const auto& look) { return look.second->order; });
        // Orders 2, 1, 2 end up as 1, 2, 2, with the first registered 2 ahead of the other.
        looks.emplace(place, module.name, &*module.lossWarning);
    }
    for (const auto& [event, look] : looks) {
        const ui::Node block = LossPicture(body, look->name, look->icon, look->text).Hidden();
        // Appends without clearing, so a second call on the same `warnings` would double its
        // blocks.
        warnings.blocks.emplace_back(event, look->build(block));
    }
}

GiveUpButtonParts BuildGiveUpButton(ui::Node footer, std::string text) {
    const auto button = kit::Button(footer, std::move(text), kit::Red, kGiveUpSize).Named("GiveUpButton");
    // Both icons take the same spot on the button's face, since only one of them is active at a
    // time.
    const auto place = [&](std::string icon) -> Ref<Object> {
        return kit::Icon(button->face, std::move(icon), 96).Anchor(ui::kMiddleLeft).At(70, 6)->SceneObject();
    };
    return {button, place("heart_broken"), place("heart_infinite")};
}

void BuildGiveUpButtons(ui::Node footer, Ref<ui::Button> closeButton, GiveUpButtons& into) {
    const GiveUpButtonParts giveUp = BuildGiveUpButton(footer, "Give up");
    into.buttonGiveUp = giveUp.button;
    into.giveUpLoseLifeIcon = giveUp.loseLifeIcon;
    into.giveUpUnlimitedLifeIcon = giveUp.unlimitedIcon;
    into.closeButton = std::move(closeButton);
}

}  // namespace game
