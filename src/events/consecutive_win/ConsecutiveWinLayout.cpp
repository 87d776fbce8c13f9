/*
 * Builds the screens of the win run in code and wires their parts into the components that drive
 * them. InstallConsecutiveWin creates the mediator, hands it the play and info popups, and sets up
 * the case opening on a canvas of its own. The block for a lost level is built on request inside a
 * node of the caller's and returned to it. The case view and the row of icons are shared builders,
 * so the popup before a level and the loss block show the same case.
 */
#include "events/consecutive_win/ConsecutiveWinLayout.h"

#include "art/Kit.h"
#include "core/registry/ServiceLocator.h"
#include "events/consecutive_win/ConsecutiveWinCaseOpening.h"
#include "events/consecutive_win/ConsecutiveWinCaseView.h"
#include "events/consecutive_win/ConsecutiveWinConfig.h"
#include "events/consecutive_win/ConsecutiveWinLostPopup.h"
#include "events/consecutive_win/ConsecutiveWinPlayMediator.h"

namespace game {
namespace {

// Sets how many reward groups, milestones and tiers are built. kCaseTints must hold one colour
// more than this, for the empty case at index 0.
constexpr int kCases = ConsecutiveWinConstants::MaxConsecutiveWinCount;
constexpr float kBarWidth = 580;
constexpr float kIconSize = 100;

/// Empty, then bronze, silver and gold.
const std::vector<Color> kCaseTints{kit::Grey.bottom, Color::Hex(0xF0A468), Color::Hex(0xDCE6F5), kit::kGold};

// Appends to the caller's list, so a group made for a count of n holds n images. The sprite given
// here is a placeholder in the case view, where Render sets the icon by power-up id.
ui::Node IconRow(ui::Node parent, std::string name, int count, float size, std::vector<Ref<ui::Image>>& icons) {
    const ui::Node row = parent.Child(std::move(name)).Size(0, size).Row(24);
    for (int i = 0; i < count; ++i) icons.push_back(kit::Icon(row, "powerup_time", size));
    return row;
}

// The box is built blue and takes the level's colours when ApplyArt is called on the view.
Ref<ConsecutiveWinCaseView> BuildCaseView(ui::Node parent, float height = 430) {
    const auto box = kit::Box(parent, "Case", kit::Chunky(kit::Blue, 40, 10)).Size(720, height);
    const auto view = box.Add<ConsecutiveWinCaseView>();
    view->caseBackground = box;
    view->glow = kit::Sunburst(box, 420, kit::kGold.WithAlpha(0.6f)).At(0, 70);
    view->caseImage = kit::Icon(box, "case", 210).At(0, 80);
    view->caseTints = kCaseTints;
    // Pushed in order of count, since Render finds the group of a count at index count - 1. The
    // groups start hidden and Render shows the one that fits.
    for (int count = 1; count <= kCases; ++count) {
        RewardsReferences group;
        group.RewardsParent =
            IconRow(box, fmt::format("Rewards{}", count), count, kIconSize, group.RewardImages).At(0, -65).Hidden();
        view->rewardGroups.push_back(group);
    }
    // The offset follows the height, so the bar keeps its distance from the lower edge: -155 for a
    // box of 430 and -140 for one of 400.
    const auto bar = kit::ProgressBar(box, {kBarWidth, 46}, kit::Orange).At(0, -height / 2 + 60);
    view->bar = bar;
    for (int j = 0; j < kCases; ++j) {
        // Each mark sits 20 before the point its count fills the bar to: for three cases at about
        // 173, 367 and 560 of 580.
        const ui::Node mark = bar.Child(fmt::format("Milestone{}", j))
                                  .Anchor(ui::kMiddleLeft)
                                  .At(kBarWidth * float(j + 1) / kCases - 20, 0);
        // Both icons are built on the same spot and Render shows one of them. The tint skips the
        // empty colour, so the first mark has the colour the case takes at a count of 1.
        view->milestones.push_back({kit::Icon(mark, "case", 76, kCaseTints[size_t(j + 1)])->SceneObject(),
                                    kit::Icon(mark, "check", 64)->SceneObject()});
    }
    return view;
}

void BuildPlayPopup(ui::Node canvas, const Ref<ConsecutiveWinPlayMediator>& mediator) {
    const auto popup = kit::Popup(canvas, "ConsecutiveWinPlayPopup", "LEVEL");
    const auto view = popup.root.Add<ConsecutiveWinPlayPopup>();
    view->title = popup.title;
    view->background = popup.panel->Find<ui::Box>();
    kit::Paragraph(popup.body, "Win levels in a row to fill the case with free power-ups!", 46, 720);
    view->caseView = BuildCaseView(popup.body);
    // Hangs on the case's own box, so it moves with the case and not with the popup's body.
    view->infoButton = kit::IconButton(view->caseView->SceneObject(), "ConsecutiveWinInfoButton", "info", kit::Blue, 96)
                           .Anchor(ui::kTopLeft)
                           .At(70, -70);
    view->playButton = kit::Button(popup.footer, "Play", kit::Green).Named("ConsecutiveWinPlayButton");
    view->closeButton = popup.closeButton;
    mediator->playPopup = view;
}

void BuildInfoPopup(ui::Node canvas, const Ref<ConsecutiveWinPlayMediator>& mediator) {
    const auto popup = kit::Popup(canvas, "ConsecutiveWinInfoPopup", "LEVEL");
    const auto view = popup.root.Add<ConsecutiveWinPlayInfoPopup>();
    view->title = popup.title;
    view->background = popup.panel->Find<ui::Box>();
    // Only the first showing has it; a tap on it goes on to the case.
    const auto tutorial = kit::BareButton(popup.body, "ConsecutiveWinTutorial", {720, 110});
    kit::Box(tutorial->face, "Ribbon", kit::Chunky(kit::Orange, 40, 8)).Stretch();
    kit::Label(tutorial->face, "NEW! Free power-ups", 56, 680);
    view->tutorialButton = tutorial;
    view->infoTutorialBg = tutorial->SceneObject();
    kit::Paragraph(popup.body,
                   "Each level you win in a row adds a free power-up to your next level. A loss empties "
                   "the case.",
                   46, 720);
    // One row per count, with as many icons as wins; the group of a count lands at index count -
    // 1.
    for (int count = 1; count <= kCases; ++count) {
        const ui::Node row = popup.body.Child(fmt::format("Tier{}", count)).Size(720, 130);
        ConsecutiveWinPlayInfoPopup::RewardReferences group;
        group.selectedBackground =
            kit::Box(row, "Selected", kit::Flat(kit::kGold.WithAlpha(0.55f), 30)).Stretch()->SceneObject();
        kit::Caption(row, count == 1 ? "1 win" : fmt::format("{} wins", count), 48, 200)
            .Anchor(ui::kMiddleLeft)
            .At(120, 0);
        IconRow(row, "Icons", count, 96, group.icons).At(120, 0);
        view->rewardGroups.push_back(group);
    }
    const ui::Node track = popup.body.Child("Track").Size(kBarWidth, 110);
    view->fill = kit::ProgressBar(track, {kBarWidth, 46}, kit::Orange).At(0, -20);
    view->fillArrow = kit::Icon(track, "arrow_down", 64, kit::kNavy).Anchor(ui::kMiddleLeft).At(0, 40)->SceneObject();
    // Gets the bar's width, although the name speaks of height: the arrow starts at the left end
    // of a track just as wide.
    view->arrowMaxHeight = kBarWidth;

    view->playButton = kit::Button(popup.footer, "Play", kit::Green).Named("ConsecutiveWinInfoPlayButton");
    view->closeButton = popup.closeButton;
    mediator->infoPopup = view;
}

// The clip names are the ones ConsecutiveWinCaseOpening plays and measures, so they must stay the
// same, and a changed length shifts its smoke and burst too. "Open" ends upright at scale 1, where
// "Disappear" begins, so there is no jump between them.
void AnimateCase(const Ref<Animator>& animator, const Target& node) {
    animator->AddClip("Open", 1.0f)
        .UniformScale(node, {{0, 0.2f}, {0.3f, 1.15f}, {0.45f, 0.92f}, {0.6f, 1.08f}, {1.0f, 1}})
        .Rotation(node, {{0, Vec3(0)}, {0.5f, {0, 0, -8}}, {0.7f, {0, 0, 6}}, {1.0f, Vec3(0)}});
    animator->AddClip("Disappear", 0.4f).UniformScale(node, {{0, 1}, {0.15f, 1.1f}, {0.4f, 0}});
}

void BuildCaseOpening() {
    const ui::Node canvas = kit::Canvas("ConsecutiveWinCase", kit::kPopupLayer);
    // The component sits on the canvas and not on the panel, because it switches the panel off and
    // on itself.
    const auto opening = canvas.Add<ConsecutiveWinCaseOpening>();
    const ui::Node panel = canvas.Child("CaseOpening").Stretch();
    opening->panel = panel;
    opening->background = kit::Scrim(panel, kit::kScrim.WithAlpha(0.5f))->SceneObject();
    const ui::Node stage = panel.Child("Stage").At(0, 200);
    opening->rewardBurst = kit::Sparkles(stage, 500);
    opening->smokes = {kit::Sparkles(stage, 300), kit::Sparkles(stage.Child("Low").At(0, -120), 260)};
    for (const Ref<ParticleSystem>& smoke : opening->smokes) smoke->settings.colors = {kWhite, kit::kCream};
    const ui::Node box = stage.Child("Case").Size(360, 360);
    opening->caseImage = kit::Icon(box, "case", 360);
    // Indexed by count like the view's tints; the opening starts at a count of 1, so it does not
    // use the empty colour.
    opening->caseTints = kCaseTints;
    const auto animator = box.Add<Animator>();
    AnimateCase(animator, box);
    opening->caseAnimator = animator;
    for (int count = 1; count <= kCases; ++count) {
        ConsecutiveWinCaseOpening::RewardReferences group;
        const ui::Node parent = stage.Child(fmt::format("Rewards{}", count)).Hidden();
        group.RewardsParent = parent;
        for (int j = 0; j < count; ++j) {
            // The icons get no offsets of their own and fly out from one spot; Open reads that
            // position as the start of the flight.
            group.RewardImages.push_back(kit::Icon(parent, "powerup_time", 150).Floating());
            // Down to the board, spread out.
            group.RewardTargetPositions.push_back({(float(j) - float(count - 1) / 2) * 260, -700});
        }
        opening->rewardGroups.push_back(group);
    }
}

}  // namespace

// The caller keeps the returned view; unlike the popups it is not handed to the mediator.
Ref<ConsecutiveWinLostPopup> BuildConsecutiveWinLostBlock(ui::Node block) {
    const auto view = block.Add<ConsecutiveWinLostPopup>();
    view->caseView = BuildCaseView(block, 400);
    return view;
}

void InstallConsecutiveWin() {
    // Must exist before the popups are built, as both builders store their view in it.
    const Ref<ConsecutiveWinPlayMediator> mediator =
        Object::Create("ConsecutiveWinPlayMediator")->Add<ConsecutiveWinPlayMediator>();
    // Other code reaches the mediator through the IPowerUpGiver interface.
    ServiceLocator::Add<IPowerUpGiver>(mediator);
    const ui::Node canvas = kit::Canvas("ConsecutiveWin", kit::kPopupLayer);
    BuildPlayPopup(canvas, mediator);
    BuildInfoPopup(canvas, mediator);
    BuildCaseOpening();
}

}  // namespace game
