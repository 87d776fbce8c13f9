/*
 * Assembles the home screen under one root object: the world, the side columns, Play, the two
 * navbars and an overlay for the warning and the blocker. `InstallLaunchpad` creates the mediator
 * first and fills its references as the helpers return their parts. The order matters where a
 * later part takes an earlier one: the doubling badge and the navbars need Play, and the navbars
 * also need the world's camera.
 */
#include "flow/launchpad/LaunchpadLayout.h"

#include "art/Kit.h"
#include "board/level/DifficultyLook.h"
#include "core/time/RemainingTimeText.h"
#include "flow/launchpad/CheckInternetWarningItem.h"
#include "flow/launchpad/LaunchPadButtonController.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/launchpad/PlayButton.h"
#include "flow/launchpad/world/WorldModel.h"
#include "flow/multiply_rewards/MultiplyRewardsManager.h"
#include "flow/navbar/NavbarLayout.h"
#include "flow/navbar/NavbarMediator.h"

namespace game {

namespace {

constexpr Vec2 kPlayButtonSize{620, 190};
// Tied to the navbar's height, so a taller navbar moves the button up with it.
constexpr float kPlayButtonY = kit::kNavbarHeight + 190;

constexpr ui::BoxStyle PlayFace(const kit::Swatch& swatch) {
    return kit::Chunky(swatch, 60, 18);
}

/// An emblem on the left of the Play button, which a swatch also recolours.
Ref<Object> BuildPlayTheme(ui::Node face, std::string icon, std::optional<kit::Swatch> swatch = {}) {
    const ui::Node theme = face.Child("Theme").Stretch().Hidden();
    // With a swatch, the theme brings a face of its own that covers the button's; without one, the
    // button's face shows through around the emblem.
    if (swatch) kit::Box(theme, "Face", PlayFace(*swatch)).Stretch();
    kit::Breathe(kit::Icon(theme, std::move(icon), 116).Anchor(ui::kMiddleLeft).At(98, 9), 0.08f);
    return theme;
}

Ref<PlayButton> BuildPlayButton(ui::Node parent) {
    const auto button = kit::BareButton(parent, "PlayButton", kPlayButtonSize).Anchor(ui::kBottom).At(0, kPlayButtonY);
    const auto view = SimpleButtonView::On<PlayButton>(button);
    view->AddDetector();

    const ui::Node face = button->face;
    // Added before the face so that it lies behind it.
    const ui::Node shadow = kit::Box(face, "Shadow", kit::Flat(kit::kNavy.WithAlpha(0.25f), 70));
    view->playButtonShadow = shadow.Stretch({-10, 6, -10, -18});
    view->defaultPlayButtonSprite = PlayFace(kit::Green);
    view->endGamePlayButtonSprite = PlayFace(kit::Indigo);
    view->image = kit::Box(face, "Face", view->defaultPlayButtonSprite).Stretch();

    view->easyTheme = BuildPlayTheme(face, "play");
    view->mediumHardVeryHardTheme = BuildPlayTheme(face, "play", kit::Orange);
    view->badges[LevelDifficulty::Easy] = BuildPlayTheme(face, "play");
    // The loop gives an entry to announced difficulties alone. One that is not announced, apart
    // from `Easy` above, has none, so a lookup in `badges` has to allow for a missing key.
    for (const DifficultyLook& look : kDifficultyLooks) {
        if (look.IsAnnounced()) view->badges[look.difficulty] = BuildPlayTheme(face, look.icon, look.swatch);
    }

    const ui::Node labels = face.Child("Labels").At(62, 10);
    button->label = kit::Label(labels, "", 88, 410);
    view->levelText = button->label->SceneObject();
    // At 25 the label stands 71 units above the difficulty line at -46; at its starting height of
    // 0 the gap is only 46.
    view->raisedLabelY = 25;
    view->difficultyText = kit::Label(labels, "", 42, 410).At(0, -46);
    view->difficultyText->color = kit::kGold.Lighter(0.4f);
    return view;
}

/// The doubling badge on the Play button's corner, with the time the period has left beneath it.
void BuildMultiplyBadge(ui::Node playButton) {
    const ui::Node badge = kit::Box(playButton, "MultiplyBadge", kit::Chunky(kit::Orange, 60, 8))
                               .Size(150, 120)
                               .Anchor(ui::kTopRight)
                               .At(-30, 10)
                               .Turned(-8)
                               .Floating()
                               .Hidden();
    kit::Label(badge, "x2", 74, 130, kit::Orange.edge).At(0, 6);
    kit::Breathe(badge, 0.08f);

    // A child of the button and not of the badge, so that the time shares neither the badge's tilt
    // nor its breathing.
    const ui::Node clock = kit::Box(playButton, "MultiplyTime", kit::Flat(kit::kNavy.WithAlpha(0.85f), 30))
                               .Size(220, 60)
                               .Anchor(ui::kTopRight)
                               .At(-30, -62)
                               .Floating()
                               .Hidden();
    const auto timer = kit::Label(clock, "", 40, 200).Named("MultiplyTimer").Add<RemainingTimeText>();

    // Sits on the Play button because the badge and the clock both start hidden, and a component
    // on either would be hidden with it.
    const auto manager = playButton.Add<MultiplyRewardsManager>();
    manager->multiplyImage = badge;
    manager->multiplyRemainingTime = timer;
}

ui::Node BuildButtonColumn(ui::Node parent, std::string name, Vec2 corner, float x) {
    const ui::Node column = parent.Child(std::move(name)).Size(180, 0).Dock(corner).Column(24);
    const auto controller = column.Add<LaunchPadButtonController>();
    // The quest bar pushes the column 85 units further down, from -375 to -460.
    controller->yWithQuestBar = -460;
    controller->yWithoutQuestBar = -375;
    // Enters the controller's sum for the room that is left. A column 1250 units high with room
    // for 1000 is scaled to 0.8, and one that fits keeps its full size.
    controller->bottomClearance = kit::kNavbarHeight + 30;
    // Starts at the height without the quest bar, until the hub reports whether the bar is shown.
    return column.At(x, controller->yWithoutQuestBar);
}

Ref<CheckInternetWarningItem> BuildWarningToast(ui::Node canvas) {
    const ui::Node toast =
        kit::Box(canvas, "Warning", kit::Flat(kit::kNavy.WithAlpha(0.92f), 50)).Size(980, 150).Hidden();
    kit::Icon(toast, "warning", 96).Anchor(ui::kMiddleLeft).At(84, 0);
    const auto item = toast.Add<CheckInternetWarningItem>();
    item->warningText = kit::Label(toast, "", 46, 790).At(56, 0);
    // Lets the toast fade its background, icon and text as one.
    item->group = toast.Add<ui::Group>();
    return item;
}

}  // namespace

void InstallLaunchpad() {
    const Ref<Object> root = Object::Create("Launchpad");
    const auto canvas = [root](std::string name, int layer) {
        const ui::Node node = kit::Canvas(std::move(name), layer);
        node->SetParent(root, false);
        return node;
    };

    // Added before its parts exist, so its references are empty until the lines below have filled
    // them.
    const auto mediator = root->Add<LaunchpadMediator>();
    const HomeWorld world = BuildHomeWorld(root);
    mediator->worldCamera = world.camera;
    mediator->launchpadWorldBuilder = world.builder;
    mediator->launchpadScrollController = world.scrollController;

    const ui::Node home = kit::SafeArea(canvas("Home", kit::kHomeLayer));
    mediator->leftButtons = BuildButtonColumn(home, "LeftButtons", ui::kTopLeft, 20);
    mediator->rightButtons = BuildButtonColumn(home, "RightButtons", ui::kTopRight, -20);
    mediator->playButton = BuildPlayButton(home);
    BuildMultiplyBadge(mediator->playButton);

    mediator->canvasHUDDefault = canvas("HUDDefault", kit::kNavbarLayer);
    mediator->canvasHUDLeaderBoard = canvas("HUDLeaderBoard", kit::kNavbarLayer);
    // Each HUD canvas gets a navbar of its own, but both are given the same Play button and
    // camera, so a change to either of those reaches both bars.
    for (const auto& navbar :
         {BuildNavbar(mediator->canvasHUDDefault, true), BuildNavbar(mediator->canvasHUDLeaderBoard, false)}) {
        navbar->playButton = mediator->playButton;
        navbar->camera = world.camera;
    }

    const ui::Node overlay = canvas("HomeOverlay", kit::kFlyingLayer);
    mediator->checkInternetObject = BuildWarningToast(overlay);
    // Uses the clear colour, so it covers the screen without darkening it; added after the toast,
    // it lies over that too.
    mediator->blockerCanvas = kit::Scrim(overlay, kClear).Named("Blocker").Hidden()->SceneObject();
}

}  // namespace game
