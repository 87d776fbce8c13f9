#include "flow/warnings/WarningsLayout.h"

#include "art/Kit.h"
#include "core/widgets/SimpleButtonView.h"
#include "events/consecutive_win/ConsecutiveWinLayout.h"
#include "events/dynamic_quest/DynamicQuestLevelFailPopup.h"
#include "events/win_streak/WinStreakLosePopup.h"
#include "events/wonder_wheel/WonderWheelLayout.h"
#include "flow/warnings/BombLoseView.h"
#include "flow/warnings/ExitGameWarningView.h"
#include "flow/warnings/LossWarnings.h"
#include "flow/warnings/SimpleOfferView.h"
#include "shop/offers/CarouselLayout.h"

namespace game {
namespace {

constexpr float kPictureSize = 250;
constexpr Vec2 kMainButtonSize{640, 170};
constexpr Vec2 kGiveUpSize{520, 140};

struct WarningLook {
    LossWarnings::Kind kind;
    std::string_view name;
    std::string_view icon;
    std::string_view text;
};

constexpr WarningLook kWarningLooks[] = {
    {LossWarnings::ConsecutiveWin, "ConsecutiveWinWarning", "",
     "Give up now and the chest of your winning run is lost!"},
    {LossWarnings::DynamicQuest, "DynamicQuestWarning", "quest_passenger_red",
     "The quest items you collected in this level will be lost!"},
    {LossWarnings::WinStreak, "WinStreakWarning", "flame", "Give up now and your win streak ends!"},
    {LossWarnings::SharkChase, "SharkChaseWarning", "trophy", "Give up now and you fall behind in the race!"},
    {LossWarnings::WonderWheel, "WonderWheelWarning", "wheel_face", "Give up now and the wheel's multiplier is lost!"},
};

ui::Node Picture(ui::Node parent, std::string name, std::string icon, std::string text) {
    const ui::Node block = parent.Child(std::move(name)).Size(700, 0).Column(18);
    if (!icon.empty()) kit::Icon(block, std::move(icon), kPictureSize);
    kit::Paragraph(block, std::move(text), 50, 700);
    return block;
}

/// The tier now, and the checkpoint that a give-up falls back to.
Ref<WinStreakLosePopup> BuildWinStreakWarning(ui::Node block) {
    const auto view = block.Add<WinStreakLosePopup>();
    const ui::Node tiers = block.Child("Tiers").Size(0, 130).Row(30);
    const auto plate = [&](std::string name, const kit::Swatch& swatch) {
        const ui::Node box = kit::Box(tiers, name, kit::Chunky(swatch, 36, 8)).Size(150, 110);
        return kit::Label(box, "", 64, 130).Named(name + "Label");
    };
    view->currentTier = plate("CurrentTier", kit::Orange);
    kit::Icon(tiers, "arrow_right", 90, kit::kNavy);
    view->checkpointTier = plate("CheckpointTier", kit::Grey);
    return view;
}

void BuildBombLose(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "BombLosePopup", "Boom!", {.swatch = kit::Red});
    const auto view = popup.root.Add<BombLoseView>();
    const ui::Node normal = Picture(popup.body, "Default", "bomb", "Undo the explosion and keep playing!");
    BuildLossWarnings(popup.body, popup.title, normal, view->warnings);
    view->warnings.titleString = "Boom!";

    view->buttonUndo =
        SimpleButtonView::On(kit::Button(popup.footer, "UNDO", kit::Green, kMainButtonSize).Named("UndoButton"));
    const GiveUpButtonParts giveUp = BuildGiveUpButton(popup.footer, "Give up");
    view->buttonGiveUp = giveUp.button;
    view->giveUpLoseLifeIcon = giveUp.loseLifeIcon;
    view->giveUpUnlimitedLifeIcon = giveUp.unlimitedIcon;
    view->closeButton = popup.closeButton;
    view->offers = BuildOfferCarousel(popup.panel);
}

void BuildExitWarning(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "ExitGameWarning", "Leave level?");
    const auto view = popup.root.Add<ExitGameWarningView>();
    const ui::Node normal = popup.body.Child("Default").Size(700, 0).Column(0);
    view->loseLife = Picture(normal, "LoseLife", "heart_broken", "You will lose a life!");
    view->unlimitedLives =
        Picture(normal, "UnlimitedLives", "heart_infinite", "Your lives are unlimited: leaving is free.");
    BuildLossWarnings(popup.body, popup.title, normal, view->warnings);
    view->warnings.titleString = "Leave level?";

    view->keepPlaying = SimpleButtonView::On(
        kit::Button(popup.footer, "Keep playing", kit::Green, kMainButtonSize).Named("KeepPlayingButton"));
    const GiveUpButtonParts leave = BuildGiveUpButton(popup.footer, "Leave");
    leave.button->SceneObject()->SetName("LeaveButton");
    view->buttonGiveUp = leave.button;
    view->buttonLoseLife = leave.loseLifeIcon;
    view->buttonUnlimitedLives = leave.unlimitedIcon;
    view->closeButton = popup.closeButton;
}

void BuildKeepPlayingOffer(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "LevelFailedPopup", "LEVEL FAILED", {.swatch = kit::Red, .closable = false});
    const auto view = popup.root.Add<LevelFailedPopupView>();
    view->title = popup.title;
    kit::Icon(popup.body, "heart_broken", kPictureSize);
    view->offerLabel = kit::Caption(popup.body, "KEEP PLAYING", 60, 700);
    view->acceptOfferCoins = kit::Button(popup.footer, "", kit::Green, kMainButtonSize).Named("AcceptOfferButton");
    view->coinCostLabel = view->acceptOfferCoins->label;
    view->close = kit::BareButton(popup.footer, "RejectOfferButton", {kMainButtonSize.x, 110});
    view->closeLabel = kit::Label(view->close->face, "TAP TO CONTINUE", 48, kMainButtonSize.x);
}

}  // namespace

void BuildLossWarnings(ui::Node body, Ref<ui::Text> title, Ref<Object> defaultContent, LossWarnings& warnings) {
    warnings.titleText = std::move(title);
    warnings.defaultPopup = std::move(defaultContent);
    for (const WarningLook& look : kWarningLooks) {
        warnings.blocks[look.kind] =
            Picture(body, std::string(look.name), std::string(look.icon), std::string(look.text)).Hidden();
    }
    warnings.consecutiveWinLostPopup = BuildConsecutiveWinLostBlock(warnings.blocks[LossWarnings::ConsecutiveWin]);
    warnings.dynamicQuestLevelFail = warnings.blocks[LossWarnings::DynamicQuest]->Add<DynamicQuestLevelFailPopup>();
    warnings.dynamicQuestLevelFail->icon = warnings.blocks[LossWarnings::DynamicQuest]->Child(0)->Find<ui::Image>();
    warnings.dynamicQuestLevelFail->amount =
        kit::Label(ui::Node(warnings.dynamicQuestLevelFail->icon), "", 96, 260).At(150, -90);
    warnings.winStreakLosePopup = BuildWinStreakWarning(warnings.blocks[LossWarnings::WinStreak]);
    DressWonderWheelWarning(warnings.blocks[LossWarnings::WonderWheel]);
}

GiveUpButtonParts BuildGiveUpButton(ui::Node footer, std::string text) {
    const auto button = kit::Button(footer, std::move(text), kit::Red, kGiveUpSize).Named("GiveUpButton");
    const auto place = [&](std::string icon) -> Ref<Object> {
        return kit::Icon(button->face, std::move(icon), 96).Anchor(ui::kMiddleLeft).At(70, 6)->SceneObject();
    };
    return {button, place("heart_broken"), place("heart_infinite")};
}

void InstallWarnings() {
    const ui::Node canvas = kit::Canvas("Warnings", kit::kPopupLayer);
    BuildBombLose(canvas);
    BuildExitWarning(canvas);
    BuildKeepPlayingOffer(canvas);
}

}  // namespace game
