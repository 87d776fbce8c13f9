#include "events/dynamic_quest/DynamicQuestLayout.h"

#include "art/Kit.h"
#include "core/time/RemainingTimeText.h"
#include "events/dynamic_quest/DynamicQuestBar.h"
#include "events/dynamic_quest/DynamicQuestLevelFailPopup.h"
#include "events/dynamic_quest/DynamicQuestMainPanel.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "events/dynamic_quest/DynamicQuestRewardPanel.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {
namespace {

// Shared by BuildRow and the recycling list: both must use the same height, or the rows would not
// fit the places that the list gives them.
constexpr float kRowHeight = 230;
/// The card of the tier being filled.
constexpr kit::Swatch kFillingCard{Color::Hex(0xFFF3B0), Color::Hex(0xFFD43B), Color::Hex(0xA85406)};
/// The ladder's line and numbers, from the middle of a row.
constexpr float kLadderX = -360;

/// Each colour's quest: its passenger, its pages' skies, its title and its warning's tint.
std::vector<DynamicQuestUIData> Looks() {
    // One line of the table below, from which a full look is worked out, so a new colour needs a
    // line here and a picture under the matching icon name.
    struct Paint {
        ColorEnum color;
        // The end of the sprite's name: "light_blue" becomes "quest_passenger_light_blue".
        const char* icon;
        const char* title;
        // The two ends of the sky as 0xRRGGBB; both pages' gradients and the warning's tint are
        // derived from this one pair.
        uint32_t top, bottom;
    };
    using enum ColorEnum;
    // A colour without a line here has no look: the manager's lookup then returns null, and the
    // panel keeps the colours and pictures it was built with.
    constexpr Paint kPaints[] = {
        {Green, "green", "GREEN QUEST", 0x7BD94A, 0x24701C},
        {Orange, "orange", "ORANGE QUEST", 0xFFB04A, 0xB04E0A},
        {LightBlue, "light_blue", "SKY QUEST", 0x7FD8FF, 0x1F6FB8},
        {Purple, "purple", "PURPLE QUEST", 0xC48CFF, 0x4A1E8C},
        {Red, "red", "RED QUEST", 0xFF7A72, 0x9A1A2A},
        {Blue, "blue", "BLUE QUEST", 0x6E94FF, 0x1B2F9A},
        {Pink, "pink", "PINK QUEST", 0xFFB0DA, 0xB03A80},
        {Cyan, "cyan", "CYAN QUEST", 0x6FF0D4, 0x0C7A72},
        {Yellow, "yellow", "YELLOW QUEST", 0xFFE56A, 0xB08A0A},
        {White, "white", "WHITE QUEST", 0xE8ECFF, 0x6A7296},
    };
    std::vector<DynamicQuestUIData> looks;
    for (const Paint& paint : kPaints) {
        const Color top = Color::Hex(paint.top);
        const Color bottom = Color::Hex(paint.bottom);
        // The values fill the record by position, so their order has to follow the record's own.
        // The two pages get slightly different skies from the same pair: one has its top lightened
        // by 0.15, the other its bottom by 0.1.
        looks.push_back({paint.color,
                         {top.Lighter(0.15f), bottom},
                         {top, bottom.Lighter(0.1f)},
                         fmt::format("quest_passenger_{}", paint.icon),
                         paint.title,
                         bottom.WithAlpha(0.85f)});
    }
    return looks;
}

// Scales the whole cell, contents included, instead of resizing it, so one cell design serves the
// bar, the strips and the rows. The caller still has to place it.
Ref<RewardUI> SmallCell(ui::Node parent, std::string name, float scale) {
    const Ref<RewardUI> cell = BuildRewardCell(parent, std::move(name));
    cell->SceneObject()->SetLocalScale(scale);
    return cell;
}

Ref<DynamicQuestBar> BuildBar() {
    // Under the counters, across the top of the home screen; the side columns move down while it shows.
    const ui::Node safe = kit::SafeArea(kit::Canvas("DynamicQuestHome", kit::kHomeLayer + 5));
    // The offset from the top edge is negative because y grows upward; it grows with the counters'
    // height, so the bar keeps its distance below them.
    const ui::Node root = safe.Child("DynamicQuestBar").Size(760, 170).Anchor(ui::kTop).At(0, -kit::kHudHeight - 110);
    const auto bar = root.Add<DynamicQuestBar>();
    // The button covers the bar's full area, and what follows is built on the button's face, so a
    // tap anywhere on the bar reaches it.
    bar->button = kit::BareButton(root, "DynamicQuestBarButton", {760, 170});
    const ui::Node face = bar->button->face;
    kit::Box(face, "Plate", kit::Chunky(kit::Indigo, 44, 12)).Size(760, 150);
    bar->progress.questIcon = kit::Icon(face, "quest_passenger_red", 150).At(-300, 10);
    bar->progress.fill = kit::ProgressBar(face, {420, 64}, kit::Green).At(-10, 24);
    // The count is written through a component added to the fill bar's own label, not through a
    // label of its own.
    bar->progress.countText = bar->progress.fill->label->SceneObject()->Add<CompoundText>();
    bar->progress.reward = SmallCell(face, "BarReward", 0.5f);
    bar->progress.reward->SceneObject()->SetAnchoredPosition({290, 12});

    const ui::Node clock =
        kit::Box(face, "Clock", kit::Flat(kit::kNavy.WithAlpha(0.6f), 22)).Size(320, 46).At(-10, -40);
    kit::Icon(clock, "clock", 38).Anchor(ui::kMiddleLeft).At(28, 0);
    bar->progress.countdown = kit::Label(clock, "", 32, 240).At(16, 0).Add<RemainingTimeText>();
    bar->progress.countdownHolder = clock;
    // Shares its place with the clock and the text below, so just one of the three may be active
    // at a time; both texts start hidden.
    bar->progress.completedText = kit::Label(face, "Completed!", 40, 320).At(-10, -40).Hidden()->SceneObject();
    bar->progress.timeFinishedText = kit::Label(face, "Time is up!", 40, 320).At(-10, -40).Hidden()->SceneObject();
    // Hidden until the manager's ShowBar turns it on.
    root->SetActive(false);
    return bar;
}

// Builds an empty row with all the parts any tier could need; DynamicQuestTier::Initialize fills
// it and switches parts on and off, again and again as the list reuses the row. Siblings made
// later are drawn over earlier ones, so the order of the calls below matters.
Ref<DynamicQuestTier> BuildRow(ui::Node content) {
    const ui::Node row = content.Child("Tier").Size(900, kRowHeight);
    const auto view = row.Add<DynamicQuestTier>();
    // The ladder runs down the left of the rows: each row's number on a line that joins it to its neighbours. The
    // first tier is at the top, so the line towards the tier below a row's own runs down, and the one towards the
    // tier before runs up. The list stretches its rows across, so places are taken from the row's middle.
    view->lowerLine = kit::Box(row, "ToTheTierBefore", kit::Flat(kit::kNavy.WithAlpha(0.4f), 10))
                          .Size(24, kRowHeight / 2 + 8)
                          .Pivot({0.5f, 0})
                          .At(kLadderX, 0)
                          ->SceneObject();
    // The mirror of the line above: with its pivot at the top edge it grows downward by the same
    // 123.
    view->upperLine = kit::Box(row, "ToTheNextTier", kit::Flat(kit::kNavy.WithAlpha(0.4f), 10))
                          .Size(24, kRowHeight / 2 + 8)
                          .Pivot({0.5f, 1})
                          .At(kLadderX, 0)
                          ->SceneObject();
    // The plain card is always there. The two below have its exact size and place and cover it
    // when active, so a row's state is changed by toggling them alone.
    kit::Box(row, "Card", kit::Chunky(kit::Cream, 40, 10)).Size(680, kRowHeight - 30).At(90, 0);
    view->currentBackground =
        kit::Box(row, "Current", kit::Chunky(kFillingCard, 40, 10)).Size(680, kRowHeight - 30).At(90, 0)->SceneObject();
    view->completedBackground =
        kit::Box(row, "Done", kit::Chunky(kit::Green, 40, 10)).Size(680, kRowHeight - 30).At(90, 0)->SceneObject();
    // Made after the lines, so the number's plate hides the point where they meet. It spans -425
    // to -295 across, clear of the card, whose left edge is at 90 - 340 = -250.
    const ui::Node plate = row.Child("Plate").Size(130, 130).At(kLadderX, 0);
    kit::Box(plate, "Number", kit::Chunky(kit::Orange, 65, 10)).Size(130, 130);
    view->indexText = kit::Label(plate, "1", 64, 110).At(0, 6);
    view->reward = SmallCell(row, "Reward", 0.62f);
    view->reward->SceneObject()->SetAnchoredPosition({0, 6});
    // Lock and tick take the same spot; UpdateData shows at most one of them, and neither on the
    // tier being filled.
    view->lock = kit::Icon(row, "lock", 90).At(300, 0)->SceneObject();
    view->tick = kit::Icon(row, "check", 100).At(300, 0).Hidden()->SceneObject();
    view->infoButton = kit::IconButton(row, "TierInfo", "info", kit::Blue, 72).At(-200, 0);

    // Holds both the unlock text and the chest's cells; the tier shows one or the other when its
    // info button is clicked.
    const ui::Node box =
        kit::Box(row, "InfoBox", kit::Chunky(kit::Cream, 30, 6)).Size(640, 190).At(90, 170).Floating().Hidden();
    view->infoBox = box;
    view->infoBoxPosition = {90, 170};
    view->firstRowInfoBoxPosition = {90, -170};
    view->unlockText = kit::Paragraph(box, "", 38, 580);
    const ui::Node lines = box.Child("ChestRewards").Size(600, 170).Row(6).Hidden();
    view->chestRewards = lines;
    // Three cells with a "+" after each but the last, so two of those. A chest with more lines
    // than cells shows its first three in the box.
    for (int i = 0; i < 3; ++i) {
        view->chestCells.push_back(SmallCell(lines, fmt::format("Line{}", i), 0.5f));
        if (i < 2) view->pluses.push_back(kit::Label(lines, "+", 60, 50)->SceneObject());
    }
    return view;
}

/// The progress strip at the top of the pages.
DynamicQuestProgress BuildProgress(ui::Node parent) {
    DynamicQuestProgress progress;
    const ui::Node strip = kit::Box(parent, "Progress", kit::Chunky(kit::Indigo, 40, 10)).Size(900, 170);
    progress.questIcon = kit::Icon(strip, "quest_passenger_red", 140).At(-360, 8);
    progress.fill = kit::ProgressBar(strip, {480, 64}, kit::Green).At(-30, 24);
    progress.countText = progress.fill->label->SceneObject()->Add<CompoundText>();
    progress.reward = SmallCell(strip, "PanelReward", 0.5f);
    progress.reward->SceneObject()->SetAnchoredPosition({340, 10});
    const ui::Node clock =
        kit::Box(strip, "Clock", kit::Flat(kit::kNavy.WithAlpha(0.6f), 22)).Size(360, 48).At(-30, -44);
    kit::Icon(clock, "clock", 40).Anchor(ui::kMiddleLeft).At(30, 0);
    progress.countdown = kit::Label(clock, "", 32, 280).At(18, 0).Add<RemainingTimeText>();
    progress.countdownHolder = clock;
    // In the clock's place, like the text below it; the panel's UpdateData keeps exactly one of
    // the three visible.
    progress.completedText = kit::Label(strip, "Completed!", 40, 360).At(-30, -44).Hidden()->SceneObject();
    progress.timeFinishedText = kit::Label(strip, "Time is up!", 40, 360).At(-30, -44).Hidden()->SceneObject();
    return progress;
}

Ref<DynamicQuestMainPanel> BuildMainPanel() {
    const ui::Node root = kit::Canvas("DynamicQuestPanel", kit::kPopupLayer).Child("DynamicQuestMainPanel").Stretch();
    // Made before the frame, so that it lies behind the pages.
    kit::Scrim(root);
    const auto panel = root.Add<DynamicQuestMainPanel>();
    const ui::Node safe = kit::SafeArea(root);

    // Both pages fill the same frame, and the close button on its corner closes the panel from either.
    const ui::Node frame = safe.Child("Frame").Stretch({40, kit::kHudHeight + 10, 40, 140});
    const ui::Node page = frame.Child("MainPage").Stretch();
    panel->mainPage = page;
    panel->mainBackground = kit::Box(page, "Sky", kit::Chunky(kit::Red, 60, 14)).Stretch();
    panel->title = kit::Label(page, "QUEST", 84, 640).Anchor(ui::kTop).At(0, -80);
    panel->infoButton =
        kit::IconButton(page, "DynamicQuestInfo", "info", kit::Blue, 96).Anchor(ui::kTopLeft).At(70, -70);
    // The panel numbers its strips by their place in this vector, so the main page's has to be
    // added before the info page's.
    panel->progress.push_back(BuildProgress(page.Child("Head").Size(900, 170).Anchor(ui::kTop).At(0, -250)));
    panel->description = kit::Paragraph(page.Child("Text").Size(880, 120).Anchor(ui::kTop).At(0, -410), "", 40, 860);
    // Starts 500 down, which leaves the head of the page to the title at 80, the strip at 250 and
    // the description at 410.
    const ui::Node list = page.Child("Ladder").Stretch({20, 500, 20, 40});
    panel->list = kit::RecyclingList(list, kRowHeight, 16, 20);
    // Handed over as a function because the panel's code does not know how a row is laid out;
    // makeRow calls it for each row object.
    panel->buildRow = BuildRow;

    // The picture, the rules and the play button stand at shares of the page's height, so that a taller screen
    // spreads them over the page rather than leaving its foot empty.
    const ui::Node info = frame.Child("InfoPage").Stretch().Hidden();
    panel->infoPage = info;
    panel->infoBackground = kit::Box(info, "Sky", kit::Chunky(kit::Red, 60, 14)).Stretch();
    panel->infoTitle = kit::Label(info, "QUEST", 84, 640).Anchor(ui::kTop).At(0, -80);
    panel->progress.push_back(BuildProgress(info.Child("Head").Size(900, 170).Anchor(ui::kTop).At(0, -250)));
    // With the anchors 0.63, 0.41 and 0.18, a page 1500 high puts the picture at 945, the rules at
    // 615 and the button at 270 above its foot.
    const ui::Node how = info.Child("How").Size(800, 260).Anchor({0.5f, 0.63f});
    kit::Icon(how, "quest_passenger_red", 220).At(-250, 0);
    kit::Icon(how, "arrow_right", 110).At(-30, 0);
    kit::Icon(how, "bus", 220).At(200, 0);
    const ui::Node rules = info.Child("Rules").Size(860, 0).Column(40).Anchor({0.5f, 0.41f});
    panel->infoDescription =
        kit::Paragraph(rules, "Seat the quest's passengers on the bus and win amazing rewards.", 48, 800);
    kit::Paragraph(rules, "Every step of the ladder pays a reward. Passengers count only in levels that you win.", 40,
                   800);
    panel->playButton = kit::Button(info, "PLAY", kit::Green).Named("DynamicQuestPlay").Anchor({0.5f, 0.18f});
    panel->closeButton = kit::CloseButton(frame).Named("DynamicQuestClose").Anchor(ui::kTopRight).At(-60, -60);
    // Kept apart because the panel rewrites it: "PLAY" when opened from the home screen, "Let's
    // Go!" as the introduction.
    panel->playLabel = panel->playButton->label;
    // Starts closed; IsOpen reads this very flag, so an active root would count as an open panel.
    root->SetActive(false);
    return panel;
}

Ref<DynamicQuestRewardPanel> BuildRewardPanel() {
    const ui::Node root =
        kit::Canvas("DynamicQuestRewards", kit::kRewardLayer - 5).Child("DynamicQuestRewardPanel").Stretch();
    const auto panel = root.Add<DynamicQuestRewardPanel>();
    panel->group = root.Add<ui::Group>();
    // The sunburst, the passenger, the flag and the pie are children of this node, so hiding it
    // hides them together, whatever their own state.
    const ui::Node icon = root.Child("Collected").Size(400, 400).At(0, 120);
    kit::Sunburst(icon, 560);
    panel->passengerImage = kit::Icon(icon, "quest_passenger_red", 320);
    panel->flag = kit::Icon(icon, "flag", 300).Hidden()->SceneObject();
    panel->pie = kit::Icon(icon, "pie", 300).Hidden()->SceneObject();
    panel->collectIcon = icon.Hidden();
    panel->countText = kit::Label(root, "", 130, 500).At(0, -180).Add<CompoundText>();
    const ui::Node badge = kit::Box(root, "Doubled", kit::Chunky(kit::Orange, 50, 8)).Size(180, 110).At(260, -180);
    kit::Label(badge, "x2", 70, 150);
    panel->multiplierBadge = badge.Hidden();
    // A function rather than a node, so that the panel can make as many flying icons as it needs,
    // each named after its sprite.
    panel->flyingIcon = [](std::string sprite) { return FlyingIcon(fmt::format("Flying_{}", sprite), sprite, true); };
    return panel;
}

}  // namespace

// The block must already have a first child with an image in it: that image becomes the passenger,
// and the count is attached to it, so the two move together.
Ref<DynamicQuestLevelFailPopup> BuildDynamicQuestWarning(ui::Node block) {
    const auto view = block.Add<DynamicQuestLevelFailPopup>();
    view->icon = Ref<Object>(block)->Child(0)->Find<ui::Image>();
    view->amount = kit::Label(ui::Node(view->icon), "", 96, 260).At(150, -90);
    return view;
}

// Has to run before the manager's OnRunning, which initializes these views and uses the blocker
// without checking for null.
void InstallDynamicQuest(Ref<DynamicQuestManager> manager) {
    manager->uiDatas = Looks();
    manager->bar = BuildBar();
    manager->mainPanel = BuildMainPanel();
    manager->rewardPanel = BuildRewardPanel();
    // One layer below the reward panel's canvas, so it covers what lies under the panel but not
    // the panel. Its colour is clear; the manager turns it on while rewards are presented.
    manager->blockerObject = kit::Scrim(kit::Canvas("DynamicQuestBlocker", kit::kRewardLayer - 6), kClear)
                                 .Named("DynamicQuestBlocker")
                                 .Hidden()
                                 ->SceneObject();
}

}  // namespace game
