/*
 * Builds the win popups out of kit nodes and hands their parts to the views that drive them.
 * InstallCompletion sets up the standing scene: the completion popup with its three looks, the
 * unlock announcement, the confetti, and the mediator that receives popup and confetti.
 * BuildLevelCompletedPopup is a separate entry that builds another popup on its caller's canvas,
 * with two multiplier holders, one with the swinging arc and one without. The builders arrange
 * nodes and fill references; the views and the mediator work with them afterwards.
 */
#include "flow/completion/CompletionLayout.h"

#include "art/Kit.h"
#include "board/progression/PendingWin.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/widgets/SimpleButtonView.h"
#include "flow/completion/CircularBonusManager.h"
#include "flow/completion/LevelCompletedPopupView.h"
#include "flow/completion/LevelCompletedPopupViewV2.h"
#include "flow/completion/LevelCompletionMediator.h"
#include "flow/completion/UnlockProgressBarController.h"

namespace game {

namespace {

constexpr float kPanelWidth = 900;
constexpr float kPanelHeight = 1240;
constexpr float kPanelY = -10;
constexpr float kTitleYWithBar = 520;
constexpr float kTitleYWithoutBar = 470;
constexpr float kCoinY = 190;
constexpr float kCardY = 95;
constexpr float kBarY = -95;
// Centres 170 apart with buttons 150 high leave a gap of 20 between the two.
constexpr float kContinueY = -310;
constexpr float kMultiplierY = -480;
constexpr Vec2 kButtonSize{560, 150};

/// One difficulty's win: the panel's colour, its title and how much it bursts.
struct WinLook {
    const char* name;
    const char* title;
    kit::Swatch panel;
    kit::Swatch ribbon;
    Color rays;
};

constexpr WinLook kNormalWin{"NormalItems", "Level Complete!", kit::Blue, kit::Green, kit::kGold};
constexpr WinLook kHardWin{"HardItems", "Hard Level Beaten!", kit::Red, kit::Orange, kit::kGold};
constexpr WinLook kVeryHardWin{"VeryHardItems", "Very Hard Beaten!", kit::Purple, kit::Red, Color::Hex(0xFF9CF0)};

// Builds one look, hidden, under its own parent, so that a whole difficulty can be switched on
// through items.Parent. The coin, the unlock bar and the buttons are not part of it;
// BuildCompletedPopup makes them once for all three.
LevelDifficultyCompletedItems BuildWinLook(ui::Node root, const WinLook& look) {
    LevelDifficultyCompletedItems items;
    const ui::Node parent = root.Child(look.name).Stretch().Hidden();
    items.Parent = parent;

    const ui::Node panel =
        kit::Box(parent, "Panel", kit::Chunky(look.panel, 80, 22)).Size(kPanelWidth, kPanelHeight).At(0, kPanelY);
    panel.Add<ui::HitArea>();
    items.BGImage = panel.Add<ui::Group>();
    kit::SpringIn(panel);
    // The card is a child of the panel, which sits at -10, so 95 - (-10) = 105 inside the panel
    // puts it at 95 in the popup's own terms, in which the coin and the bar are placed.
    kit::Box(panel, "Card", kit::Sunken(kit::kCream, 56)).Size(kPanelWidth - 90, 610).At(0, kCardY - kPanelY);

    const ui::Node rays = parent.Child("Rays").At(0, kCoinY);
    kit::Sunburst(rays, 760, look.rays.WithAlpha(0.55f));
    items.Particle = rays;

    // Starts at the height for a popup without the unlock bar; the view receives both heights, 470
    // and 520.
    const ui::Node titleParent = parent.Child("TitleHolder").At(0, kTitleYWithoutBar);
    const ui::Node ribbon = kit::Box(titleParent, "Ribbon", kit::Chunky(look.ribbon, 50, 16)).Size(820, 170);
    kit::Label(ribbon, look.title, 84, 740, look.ribbon.edge).At(0, 8);
    items.Title = ribbon;

    items.Fireworks = kit::Sparkles(titleParent, 520);
    items.Fireworks->settings.burst = 26;
    for (const float x : {-330.0f, 330.0f}) {
        const ui::Node corner = parent.Child("Burst").At(x, kCoinY + 60);
        items.OtherParticles.push_back(kit::Sparkles(corner, 260));
    }
    return items;
}

// Makes the bar, its view and its controller on one node. The controller's popupView is not set
// here, since the announcement hangs on another parent; InstallCompletion joins them.
Ref<UnlockProgressBarController> BuildUnlockBar(ui::Node parent) {
    const ui::Node bar = parent.Child("UnlockBar").Size(760, 150).At(0, kBarY);
    const auto view = bar.Add<UnlockProgressBarView>();
    const ui::Node disc = kit::Box(bar, "IconDisc", {kWhite, kit::kCream, 75, kit::kNavy, 6})
                              .Size(150, 150)
                              .Anchor(ui::kMiddleLeft)
                              .At(75, 0);
    view->icon = kit::Icon(disc, "", 120);
    kit::Caption(bar, "Next mechanic", 40).Anchor(ui::kMiddleLeft).Pivot(ui::kMiddleLeft).At(185, 40);
    // Pivoted on its left edge, the bar runs from 180 to 740 within the 760 of its parent.
    view->fillBar =
        kit::ProgressBar(bar, {560, 70}, kit::Orange).Anchor(ui::kMiddleLeft).Pivot(ui::kMiddleLeft).At(180, -25);
    view->txtProgress = view->fillBar->label;

    const auto animator = bar.Add<Animator>();
    // Scales the disc and not the whole bar, so only the icon bumps: up to 1.2 at 0.08 seconds and
    // back to 1 at 0.2.
    animator->AddClip("Bump", 0.2f).UniformScale(disc, {{0, 1}, {0.08f, 1.2f}, {0.2f, 1}});
    view->feelFillProgress = [animator] { animator->Play("Bump"); };

    const auto controller = bar.Add<UnlockProgressBarController>();
    controller->view = view;
    return controller;
}

Ref<UnlockProgressBarPopupView> BuildUnlockPopup(ui::Node canvas) {
    const ui::Node root = canvas.Child("UnlockPopup").Stretch().Hidden();
    const auto popup = root.Add<UnlockProgressBarPopupView>();
    popup->canvasGroup = root.Add<ui::Group>();
    // Deep enough that the completion popup beneath does not read through the announcement.
    kit::Scrim(root, kit::kScrim.WithAlpha(0.94f));
    const auto tap = kit::BareButton(root, "UnlockTapArea", {0, 0}).Stretch();
    popup->tapArea = tap;

    const ui::Node card = root.Child("Card").At(0, 120);
    kit::Sunburst(card, 1000, kit::kGold.WithAlpha(0.6f));
    kit::Label(card, "New mechanic!", 80).At(0, 520);
    const ui::Node disc = kit::Box(card, "IconDisc", {kWhite, kit::kCream, 230, kit::kNavy, 8}).Size(460, 460);
    popup->icon = kit::Icon(disc, "", 360);
    popup->txtTitle = kit::Label(card, "", 96, 940).At(0, -420);
    kit::Breathe(kit::Label(root, "Tap to continue", 56).Anchor(ui::kBottom).At(0, 300));

    const auto animator = root.Add<Animator>();
    // Begins at scale 0, overshoots to 1.15 at 0.3 seconds and settles at 1, so the icon pops out
    // of nothing.
    animator->AddClip("Unlock", 0.45f).UniformScale(disc, {{0, 0}, {0.3f, 1.15f}, {0.45f, 1}});
    popup->feelUnlock = [animator] { animator->Play("Unlock"); };
    return popup;
}

Ref<LevelCompletedPopupViewV2> BuildCompletedPopup(ui::Node canvas) {
    const ui::Node root = canvas.Child("LevelCompletedPopup").Stretch().Hidden();
    const auto view = root.Add<LevelCompletedPopupViewV2>();
    kit::Scrim(root);
    view->normalLevelCompletedItems = BuildWinLook(root, kNormalWin);
    view->hardLevelCompletedItems = BuildWinLook(root, kHardWin);
    view->veryHardLevelCompletedItems = BuildWinLook(root, kVeryHardWin);
    view->titleYWithBar = kTitleYWithBar;
    view->titleYWithoutBar = kTitleYWithoutBar;

    const ui::Node coinParent = root.Child("Reward").At(0, kCoinY);
    const ui::Node coin = coinParent.Child("Coin").Row(24);
    const ui::Node pictures = coin.Child("Pictures").Size(230, 230);
    int i = 0;
    // The three pictures share one 230 square. Their order is their index in coinImages, so a
    // longer list here needs room there.
    for (const char* sprite : {"coins_3", "coins_5", "coins_6"})
        view->coinImages[i++] = kit::Icon(pictures, sprite, 230)->SceneObject();
    view->coinText = kit::Label(coin, "0", 150, 360).Named("CoinCount");
    view->coinImage = coin;
    view->coinParticle = kit::Sparkles(coinParent, 300);
    view->coinParticle->settings.area = {120, 40, 1};

    view->unlockProgressBarController = BuildUnlockBar(root);

    const auto continueButton = kit::Button(root, "Continue", kit::Green, kButtonSize).At(0, kContinueY);
    view->continueButton = SimpleButtonView::On(continueButton);
    const auto multiplier =
        kit::Button(root, "x3", kit::Orange, kButtonSize).Named("MultiplierButton").At(0, kMultiplierY);
    kit::Icon(multiplier->face, "video", 96).Anchor(ui::kMiddleLeft).At(90, 6);
    view->rewardedButton = SimpleButtonView::On(multiplier);
    return view;
}

constexpr float kArcRadius = 480;
// The slots take their multipliers by position, so this goes with the length of
// SpinningRewardConfig's Multipliers, 7 by default. It must be above 1, as the angle step divides
// by one less.
constexpr int kArcSlots = 7;

/// Seven chips on an arc over a pivot, and the arrow that swings between them.
Ref<CircularBonusManager> BuildArc(ui::Node parent) {
    const ui::Node arc = parent.Child("Arc").Size(760, 300);
    const auto bonus = arc.Add<CircularBonusManager>();
    // The pivot lies at 50 - 480 + 200 = -230, below the arc's lower edge, which puts the middle
    // chip 480 higher, at 250 of the 300.
    const ui::Node pivot = arc.Child("Pivot").Anchor(ui::kBottom).At(0, 50 - kArcRadius + 200);
    for (int i = 0; i < kArcSlots; ++i) {
        // Runs from 40 down to -40 in steps of 13.3: 40, 26.7, 13.3, 0 and so on. The ends have to
        // agree with kSwingDegrees in CircularBonusManager.cpp, or the arrow would stop short of
        // the outer chips or swing past them.
        const float angle = 40 - 80 * float(i) / float(kArcSlots - 1);
        // A turn of 0 means straight up, which is 90 degrees for cosine and sine. The first chip,
        // turned by 40, is at 130 degrees: x = -309, y = 368, the left end.
        const float radians = glm::radians(angle + 90);
        const ui::Node chip =
            kit::Box(pivot, "Slot", kit::Chunky(i == kArcSlots / 2 ? kit::Orange : kit::Indigo, 34, 6))
                .Size(104, 80)
                .At(kArcRadius * std::cos(radians), kArcRadius * std::sin(radians))
                .Turned(angle);
        const auto slot = chip.Add<CircularBonusSlot>();
        slot->txtMultiplier = kit::Label(chip, "", 40, 92).At(0, 4);
        slot->angle = angle;
        bonus->slots.push_back(slot);
    }
    const ui::Node arrow = pivot.Child("Arrow");
    // Set off from the pivot by 360, so turning the parent swings it along the arc; the half turn
    // makes the down arrow point outward to the chips.
    kit::Icon(arrow, "arrow_down", 110).At(0, kArcRadius - 120).Turned(180);
    bonus->pivotArrow = arrow;
    return bonus;
}

MultipleHolder BuildHolder(ui::Node parent, std::string name, bool withArc) {
    MultipleHolder holder;
    const ui::Node root = parent.Child(std::move(name)).Column(16);
    holder.root = root;
    if (withArc) holder.circularBonusManager = BuildArc(root);
    const ui::Node labels = root.Child("Labels").Row(30);
    holder.txtValueMultiplier = kit::Label(labels, "", 60, 300);
    holder.txtPriceMultiplier = kit::Label(labels, "", 60, 300);
    const auto button = kit::Button(root, "", kit::Purple, kButtonSize).Named("SpinMultiplierButton");
    kit::Icon(button->face, "video", 96).Anchor(ui::kMiddleLeft).At(90, 6);
    holder.SpinningRewardMultiplierButton = SimpleButtonView::On(button);
    // The manager writes the price into payingLabel, so it shows on the button itself. A holder
    // without an arc has no manager to tell.
    if (holder.circularBonusManager) holder.circularBonusManager->payingLabel = button->label;
    return holder;
}

}  // namespace

Ref<LevelCompletedPopupView> BuildLevelCompletedPopup(ui::Node canvas, bool isVipOffer) {
    const auto popup = kit::Popup(canvas, isVipOffer ? "VIPRewardPopup" : "LevelCompletedPopupV1",
                                  isVipOffer ? "VIP Reward!" : "Level Complete!", {.closable = false});
    const auto view = popup.root.Add<LevelCompletedPopupView>();
    view->vipOfferPopupView = isVipOffer;
    view->levelCompletedConfigs = *RemoteValues::levelCompletedConfigs();
    view->backgroundGradient = popup.panel->Find<ui::Box>();
    view->colorsEasy = {kit::Blue.top, kit::Blue.bottom};
    view->colorsMedium = {kit::Orange.top, kit::Orange.bottom};
    view->defaultTitle = popup.title->SceneObject();

    const ui::Node icons = popup.body.Child("Difficulty").Size(140, 140);
    int i = 0;
    // The position in this list is the index in iconsDifficulty, and skull fills two of them, so
    // the order must be kept.
    for (const char* sprite : {"flame", "skull", "skull", "flag", "clock"}) {
        view->iconsDifficulty[size_t(i++)] = kit::Icon(icons, sprite, 130).Hidden()->SceneObject();
    }
    view->multipleHolderWithCircular = BuildHolder(popup.body, "WithArc", true);
    view->multipleHolderWithoutCircular = BuildHolder(popup.body, "WithoutArc", false);
    view->BaseRewardButtonV1 =
        SimpleButtonView::On(kit::Button(popup.footer, "", kit::Green, kButtonSize).Named("BaseRewardButton"));
    view->BaseRewardButtonV2 =
        SimpleButtonView::On(kit::Button(popup.footer, "", kit::Blue, kButtonSize).Named("DeclineButton"));

    const ui::Node badge =
        kit::Box(popup.root, "MultiplyBadge", kit::Chunky(kit::Orange, 60, 8)).Size(170, 130).At(300, 420).Hidden();
    kit::Label(badge, "x2", 84, 150, kit::Orange.edge).At(0, 6);
    view->multiplyReward = badge;
    view->multiplyRewardParticle = kit::Sparkles(popup.footer, 300);
    return view;
}

void InstallCompletion() {
    const ui::Node canvas = kit::Canvas("Completion", kit::kPopupLayer);
    const Ref<LevelCompletedPopupViewV2> popup = BuildCompletedPopup(kit::SafeArea(canvas));
    // The announcement is built on the full canvas and not in the safe area, so its scrim reaches
    // the screen's edges.
    popup->unlockProgressBarController->popupView = BuildUnlockPopup(canvas);

    const ui::Node effects = kit::Canvas("WinConfetti", kit::kFlyingLayer);
    // The spout lies 40 under the lower edge, so the confetti starts from out of sight.
    const auto confetti = kit::Confetti(effects.Child("Spout").Anchor(ui::kBottom).At(0, -40));

    const auto mediator = Object::Create("LevelCompletionMediator")->Add<LevelCompletionMediator>();
    ServiceLocator::Add<LevelCompletionMediator>(mediator);
    mediator->view = popup;
    mediator->confettis = confetti;
    Object::Create("PendingWin")->Add<PendingWin>();
}

}  // namespace game
