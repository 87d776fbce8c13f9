/*
 * Builds the widget trees of the end game in code and stores the handles that the views and the
 * controller need later. InstallEndGame is the single entry: it makes the home buttons, the home
 * background, the full-screen panels and the popups, and assigns each view to a field of the
 * controller. Small helpers supply shared pieces such as the rule lines, the prize cards and the
 * night-sky panel. Texts that depend on the configuration stay empty here and are listed as
 * figures with a pattern and an index, for the view to fill.
 */
#include "social/endgame/EndGameLayout.h"

#include "art/Kit.h"
#include "core/time/RemainingTimeText.h"
#include "flow/launchpad/SideColumnMember.h"
#include "social/endgame/EndGameViews.h"

namespace game {
namespace {

constexpr float kRowWidth = 960;
// Used both for the cells that BuildRow makes and for the list that places them; the two must
// agree, or rows would overlap or drift apart.
constexpr float kRowHeight = 150;
constexpr Color kSkyTop = Color::Hex(0x3B2C8F);
constexpr Color kSkyBottom = Color::Hex(0x12104A);
constexpr kit::Swatch kGoldSwatch{Color::Hex(0xFFE066), Color::Hex(0xFFB21F), Color::Hex(0x9A5A06)};
constexpr const char* kTitle = "TROPHY TOURNAMENT";

/// A home button of the side column: a plate with an icon and a caption under it.
ui::Widget<ui::Button> HomeButton(ui::Node holder, std::string name, const kit::Swatch& swatch) {
    // The parts go on the button's face, where the callers then add a caption or a clock at (0,
    // -80), across the foot of the 160-unit plate, whose lower edge is at 30 - 80 = -50.
    const auto button = kit::BareButton(holder, std::move(name), {180, 230});
    const ui::Node face = button->face;
    kit::Box(face, "Plate", kit::Chunky(swatch, 40, 10)).Size(160, 160).At(0, 30);
    kit::Breathe(kit::Icon(face, "trophy", 120).At(0, 40), 0.04f);
    return button;
}

Ref<EndGameMainButton> BuildMainButton(ui::Node canvas) {
    // Hidden at first: the controller's CheckStatus hands the tournament's state to the view, and
    // HideButtons switches the object off again.
    const ui::Node holder = canvas.Child("EndGameMainButton").Size(180, 230).Hidden();
    holder.Add<SideColumnMember>()->left = true;
    const auto button = HomeButton(holder, "EndGameJoinButton", kit::Indigo);
    const ui::Node caption =
        kit::Box(button->face, "Caption", kit::Chunky(kGoldSwatch, 24, 6)).Size(190, 64).At(0, -80);
    const auto view = holder.Add<EndGameMainButton>();
    view->button = button;
    view->label = kit::Label(caption, "Enter", 34, 170, kGoldSwatch.edge);
    return view;
}

Ref<EndGameLeaderBoardMainButton> BuildLeaderBoardButton(ui::Node canvas) {
    const ui::Node holder = canvas.Child("EndGameLeaderBoardButton").Size(180, 230).Hidden();
    holder.Add<SideColumnMember>()->left = true;
    const auto button = HomeButton(holder, "EndGameLeaderBoardButton", kGoldSwatch);
    const ui::Node face = button->face;
    const ui::Node clock = kit::Box(face, "Clock", kit::Flat(kit::kNavy.WithAlpha(0.75f), 22)).Size(190, 48).At(0, -80);
    const auto view = holder.Add<EndGameLeaderBoardMainButton>();
    view->button = button;
    view->countdown = kit::Label(clock, "", 30, 176).Add<RemainingTimeText>();
    // The target lies at (0, 40), where HomeButton put the trophy, and the plus starts 160 units
    // above it at (0, 200). Moving the icon means moving the target too.
    view->plusTarget = face.Child("Target").At(0, 40);
    const ui::Node plus = face.Child("Plus").At(0, 200).Floating().Hidden();
    view->plusText = kit::Label(plus, "+1", 84, 220, kGoldSwatch.edge);
    view->plus = plus;
    view->particles = kit::Sparkles(face, 160)->SceneObject();
    view->particles->SetActive(false);
    return view;
}

/// The home screen's look while the tournament runs: a night sky above the road and the tournament's name.
Ref<Object> BuildBackground() {
    // One layer below the canvas of the home buttons, so the sky does not cover them.
    const ui::Node root = kit::Canvas("EndGameHomeBackground", kit::kHomeLayer - 1).Hidden();
    // The anchors span from 62 % of the height to the top, so the sky fills the upper 38 %. Its
    // lower colour has no opacity, which lets it fade into the home screen without an edge.
    kit::Box(root, "Sky", {.top = kSkyTop.WithAlpha(0.85f), .bottom = kSkyTop.WithAlpha(0)})
        .Anchors({0, 0.62f}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(0, 0);
    const ui::Node safe = kit::SafeArea(root);
    const ui::Node banner = safe.Child("Banner").Size(760, 110).Anchor(ui::kTop).At(0, -kit::kHudHeight - 40);
    kit::Icon(banner, "star", 60).At(-350, 10);
    kit::Icon(banner, "star", 60).At(350, 10);
    kit::Label(banner, kTitle, 64, 600, kGoldSwatch.edge);
    return root;
}

ui::Widget<ui::Image> Cloud(ui::Node parent, float size, float x, float y, float alpha = 1) {
    return kit::Icon(parent, "cloud", size, kWhite.WithAlpha(alpha)).At(x, y);
}

struct RuleParts {
    ui::Node root;
    Ref<ui::Text> text;
};
/// A line of the rules: an icon and a sentence.
RuleParts RuleLine(ui::Node parent, std::string sprite, std::string text = {}, float width = 780) {
    const ui::Node line = kit::Box(parent, "Rule", kit::Flat(kit::kSand.WithAlpha(0.55f), 30)).Size(width, 120);
    kit::Icon(line, std::move(sprite), 84).Anchor(ui::kMiddleLeft).At(70, 0);
    // The sentence gets the line's width less 170 for the icon and the margins, so the usual 780
    // leaves 610.
    const auto caption = kit::Caption(line, std::move(text), 40, width - 170).Dock(ui::kMiddleLeft).At(130, 0);
    return {line, caption};
}

/// What each difficulty earns, as the rules tell it.
std::vector<std::tuple<std::string, std::string, size_t>> TrophyRules() {
    // The number is an index into the configured trophies in the order that the controller's
    // TrophiesFor uses: 0 for a normal level, 1 for a hard one, 2 for a very hard one. The braces
    // are filled later with that entry; reordering the lines must keep each sentence with its
    // index.
    return {{"trophy", "Every win earns {} trophy", 0},
            {"flame", "A hard level earns {} trophies", 1},
            {"skull", "A very hard level earns {}", 2}};
}

/// The coins of the three best places.
void PrizeRow(ui::Node parent, std::vector<EndGameFigureText>& figures) {
    const ui::Node row = parent.Child("Prizes").Row(24);
    static constexpr std::array<const char*, 3> kCoins = {"coins_3", "coins_2", "coins_1"};
    for (size_t i = 0; i < 3; ++i) {
        const ui::Node card =
            kit::Box(row, fmt::format("Prize{}", i + 1), kit::Chunky(kit::Cream, 30, 8)).Size(240, 230);
        kit::Label(card, fmt::format("#{}", i + 1), 50, 200).At(0, 70);
        kit::Icon(card, kCoins[i], 90).At(0, -5);
        // Index i belongs to place i + 1, as in RewardForRank: the card "#1" shows reward 0 of the
        // configuration. The flag is true for a prize and false for a trophy rule, which tells the
        // view which list the index is for.
        figures.push_back({kit::Caption(card, "", 44, 200).At(0, -75), "{}", true, i});
    }
}

// Builds the join screen in drawing order: children made later lie over earlier ones, so the calls
// below can't be swapped freely. The drifting clouds come first, then the card that shows the
// player has joined, then the big clouds, then the entry part with its button and, in front of
// these, the offline notice.
Ref<EndGameInfoPanel> BuildInfoPanel() {
    const ui::Node root = kit::Canvas("EndGameInfo", kit::kPopupLayer).Hidden();
    const auto view = root.Add<EndGameInfoPanel>();
    view->canvasGroup = root.Add<ui::Group>();
    kit::Box(root, "Sky", {.top = kSkyTop, .bottom = kSkyBottom}).Stretch(-4);
    // A hit area over the whole screen, made before the buttons: it takes the taps that miss them,
    // which would otherwise reach the home screen below.
    root.Child("Blocker").Stretch().Add<ui::HitArea>();

    const ui::Node drift = root.Child("Clouds").Stretch();
    const std::array<std::tuple<float, float, float, bool>, 4> kSmall = {
        {{-300, 700, 240, false}, {320, 420, 200, true}, {-360, -380, 220, true}, {300, -700, 260, false}}};
    for (const auto& [x, y, size, left] : kSmall) {
        const auto cloud = Cloud(drift, size, x, y, 0.85f);
        const auto animation = cloud.Add<CloudAnimation>();
        animation->animDirectionLeft = left;
        view->clouds.push_back(cloud->SceneObject());
    }

    const ui::Node safe = kit::SafeArea(root);
    // What the player joins, in front of the clouds.
    const ui::Node animated = safe.Child("Joined").Size(900, 900);
    kit::Box(animated, "Card", kit::Chunky(kit::Indigo, 60, 16)).Stretch();
    kit::Sunburst(animated.Child("Rays").At(0, 200), 560);
    kit::Icon(animated, "trophy", 260).At(0, 220);
    kit::Label(animated, "You're in!", 90, 760, kGoldSwatch.edge).At(0, 20);
    const ui::Node rules = animated.Child("Rules").At(0, -250).Column(14);
    // Each rule line gets a group of its own below, so it can fade by itself while the card stays
    // as it is.
    const auto fading = animated.Add<EndGameInfoAnimationPanel>();
    for (const auto& [sprite, pattern, index] : TrophyRules()) {
        const RuleParts line = RuleLine(rules, sprite);
        // The line was built without a sentence; the view finds the pattern and the index here and
        // writes it once the figures are known.
        view->figures.push_back({line.text, pattern, false, index});
        fading->parts.push_back({line.root.Add<ui::Group>(), 0.25f, 0.05f});
    }
    view->animatedPart = animated;
    // Out of sight above the tallest screen until it comes down.
    view->StartPositionY = 2600;

    const ui::Node big = safe.Child("BigClouds").Stretch();
    for (const auto& [x, y, size] :
         std::array<std::tuple<float, float, float>, 3>{{{-260, 160, 900}, {280, -120, 940}, {-120, -460, 880}}})
        view->bigClouds.push_back(Cloud(big, size, x, y));

    const ui::Node part = safe.Child("Enter").Stretch();
    kit::Label(part, kTitle, 80, 840, kGoldSwatch.edge).Anchor(ui::kTop).At(0, -kit::kHudHeight - 150);
    const ui::Node emblem = part.Child("Emblem").Size(420, 380).Anchor(ui::kTop).At(0, -kit::kHudHeight - 430);
    kit::Sunburst(emblem, 500);
    kit::Breathe(kit::Icon(emblem, "trophy", 300));
    const ui::Node text = kit::Box(part, "About", kit::Chunky(kit::Cream, 40, 10)).Size(900, 520).At(0, -160);
    kit::Paragraph(text, "Win levels to earn trophies. The best three players win coins!", 46, 800).At(0, 150);
    // Adds to the same list as the rules above, which then holds six figures: three trophies and
    // three prizes.
    PrizeRow(text.Child("PrizeHolder").At(0, -80), view->figures);
    view->enterButton = kit::Button(part, "Enter", kit::Green).Named("EnterButton").Anchor(ui::kBottom).At(0, 260);
    view->buttonPart = part;
    view->closeButton = kit::CloseButton(root).Anchor(ui::kTopRight).At(-80, -kit::kHudHeight);

    const ui::Node offline =
        kit::Box(safe, "NoConnection", kit::Flat(kit::kNavy.WithAlpha(0.92f), 50)).Size(900, 180).Hidden();
    kit::Icon(offline, "wifi_off", 110).Anchor(ui::kMiddleLeft).At(90, 0);
    kit::Label(offline, "No connection. Try again!", 48, 680).At(60, 0);
    view->noConnection = offline;
    return view;
}

/// A popup of a sentence and one button, whose other way out is its close button.
template <class View>
Ref<View> BuildSimplePanel(ui::Node canvas, std::string name, std::string title, std::string sprite, std::string text,
                           std::string action) {
    // View can be any component type with the fields actionButton and closeButton; what the
    // buttons do is up to it.
    const auto popup = kit::Popup(canvas, std::move(name), std::move(title), {.swatch = kit::Indigo});
    const auto view = popup.root.template Add<View>();
    const ui::Node emblem = popup.body.Child("Emblem").Size(360, 300);
    kit::Sunburst(emblem, 400);
    kit::Icon(emblem, std::move(sprite), 230);
    kit::Paragraph(popup.body, std::move(text), 46, 720);
    view->actionButton = kit::Button(popup.footer, std::move(action), kit::Green);
    view->closeButton = popup.closeButton;
    return view;
}

Ref<EndGameKeepPlayingPanel> BuildKeepPlaying(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "EndGameKeepPlaying", "Keep playing", {.swatch = kit::Indigo});
    const auto view = popup.root.Add<EndGameKeepPlayingPanel>();
    const ui::Node emblem = popup.body.Child("Emblem").Size(360, 300);
    kit::Sunburst(emblem, 400);
    kit::Icon(emblem, "trophy", 230);
    view->description = kit::Paragraph(popup.body, "", 48, 720);
    kit::Label(popup.body, "Trophy Tournament!", 56, 720, kGoldSwatch.edge);
    view->actionButton = kit::Button(popup.footer, "Keep playing", kit::Green).Named("KeepPlayingButton");
    view->closeButton = popup.closeButton;
    return view;
}

/// A row of a tournament's board.
Ref<Object> BuildRow(Ref<Object> content) {
    // The list calls this through makeRow and fills the rows afterwards, so a row carries the
    // parts for any place: number and medal, prize and score. Nothing that depends on a player may
    // be set here, since a recycled row shows different players in turn.
    const ui::Node holder = ui::Node(content).Child("Cell").Size(kRowWidth, kRowHeight);
    const auto item = holder.Add<EndGameLeaderBoardItem>();
    // Lower than the cell by 14, 136 of 150 units, which leaves a gap between neighbouring rows.
    item->background = kit::Box(holder, "Background", kit::Chunky(kit::Indigo, 36, 8)).Size(kRowWidth, kRowHeight - 14);
    item->ray = kit::Sunburst(holder.Child("Ray").At(-250, 0), 200);

    item->rankText = kit::Label(holder, "", 54, 120).At(-400, 0);
    const ui::Node badge = holder.Child("Place").Size(96, 96).At(-400, 0);
    item->placeBadgeFace = kit::Box(badge, "Medal", kit::Chunky(kGoldSwatch, 48, 6)).Size(96, 96);
    item->placeBadgeText = kit::Label(badge, "1", 54, 80).At(0, 4);
    item->placeBadge = badge;

    const kit::FramedAvatarParts avatar =
        kit::FramedAvatar(holder.Child("AvatarHolder").Size(110, 110).At(-275, 0), 110);
    item->avatar = avatar.avatar;
    item->frame = avatar.frame;

    auto name = kit::Label(holder, "", 44, 300);
    // A player's name is free text: with markup on, characters such as angle brackets could be
    // read as formatting and vanish from the name.
    name->style.markup = false;
    name->style.align = TextAlign::Left;
    // 300 units around -55 reach from -205 to 95, just between the avatar, which ends at -220, and
    // the prize, which begins at 95. A wider name would run into the prize.
    item->nameText = name.At(-55, 0);

    const ui::Node prize = holder.Child("Prize").Size(150, 100).At(170, 0);
    item->prizeIcon = kit::Icon(prize, "coins_1", 64).At(-40, 0);
    item->prizeText = kit::Label(prize, "", 36, 110).At(30, 0);
    item->prize = prize;

    const ui::Node score = holder.Child("Score").Size(180, 90).At(375, 0);
    item->scoreBackground = kit::Box(score, "Background", kit::Flat(kit::kNavy.WithAlpha(0.45f), 30)).Stretch();
    kit::Icon(score, "trophy", 60).Anchor(ui::kMiddleLeft).At(40, 0);
    item->scoreText = kit::Label(score, "", 46, 110).At(30, 0);
    return holder;
}

Ref<EndGameBoardList> BuildBoardList(ui::Node body, std::string emptyText) {
    const auto list = body.Add<EndGameBoardList>();
    list->list = kit::RecyclingList(body, kRowHeight, 6, 10);
    list->list->makeRow = BuildRow;
    list->emptyText = kit::Label(body, std::move(emptyText), 46, 800)->SceneObject();
    return list;
}

/// A full-screen panel on the tournament's night sky, with its title and a close button.
struct SkyPanel {
    ui::Node root;
    ui::Node safe;
};
// Returns both nodes: the view goes on the root, which is what gets shown and hidden, and the
// content goes in the safe area.
SkyPanel BuildSkyPanel(std::string name, std::string title) {
    const ui::Node root = kit::Canvas(std::move(name), kit::kPopupLayer).Hidden();
    kit::Box(root, "Sky", {.top = kSkyTop, .bottom = kSkyBottom}).Stretch(-4);
    root.Child("Blocker").Stretch().Add<ui::HitArea>();
    const ui::Node safe = kit::SafeArea(root);
    kit::Icon(safe, "trophy", 150).Anchor(ui::kTop).At(0, -kit::kHudHeight - 20);
    kit::Label(safe, std::move(title), 72, 700, kGoldSwatch.edge).Anchor(ui::kTop).At(0, -kit::kHudHeight - 130);
    return {root, safe};
}

Ref<EndGameLeaderBoardPanelController> BuildLeaderBoardPanel() {
    const SkyPanel panel = BuildSkyPanel("EndGameLeaderBoard", kTitle);
    const auto view = panel.root.Add<EndGameLeaderBoardPanelController>();
    const ui::Node clock = kit::Box(panel.safe, "Clock", kit::Flat(kit::kNavy.WithAlpha(0.6f), 36))
                               .Size(380, 72)
                               .Anchor(ui::kTop)
                               .At(0, -kit::kHudHeight - 215);
    kit::Icon(clock, "clock", 54).Anchor(ui::kMiddleLeft).At(40, 0);
    view->countdown = kit::Label(clock, "", 42, 280).At(24, 0).Add<RemainingTimeText>();
    view->closeButton = kit::CloseButton(panel.safe).Anchor(ui::kTopRight).At(-80, -kit::kHudHeight - 30);
    view->infoButton = kit::IconButton(panel.safe, "EndGameInfoButton", "info", kit::Blue, 96)
                           .Anchor(ui::kTopLeft)
                           .At(80, -kit::kHudHeight - 30);
    // The margins are left, top, right and bottom: the top one clears the HUD, title and clock.
    const ui::Node body = panel.safe.Child("Board").Stretch({40, kit::kHudHeight + 270, 40, 60});
    view->board = BuildBoardList(body, "The board is on its way.");

    // A child of the panel, so it goes away with it. It has no close button of its own, which
    // leaves "Got it" as the button that closes it.
    const auto info =
        kit::Popup(panel.root, "EndGameRules", "How it works", {.swatch = kit::Indigo, .closable = false});
    for (const auto& [sprite, pattern, index] : TrophyRules())
        view->figures.push_back({RuleLine(info.body, sprite).text, pattern, false, index});
    RuleLine(info.body, "coins_3", "The best three places win coins");
    PrizeRow(info.body, view->figures);
    view->infoCloseButton = kit::Button(info.footer, "Got it", kit::Green).Named("EndGameRulesClose");
    view->infoPanel = info.root;
    return view;
}

Ref<EndGameRewardPanelController> BuildRewardPanel() {
    const SkyPanel panel = BuildSkyPanel("EndGameReward", "RESULTS");
    const auto view = panel.root.Add<EndGameRewardPanelController>();
    const ui::Node place = panel.safe.Child("Place").Size(900, 170).Anchor(ui::kTop).At(0, -kit::kHudHeight - 260);
    view->rankText = kit::Label(place, "", 120, 420, kGoldSwatch.edge).At(-170, 0);
    const ui::Node reward = kit::Box(place, "Reward", kit::Chunky(kit::Cream, 40, 10)).Size(360, 150).At(220, 0);
    kit::Icon(reward, "coins_3", 100).Anchor(ui::kMiddleLeft).At(70, 0);
    view->rewardText = kit::Caption(reward, "", 64, 200).At(50, 0);
    view->rewardObject = reward;

    // The margin of 260 at the bottom, against 60 on the board panel, makes room for the claim
    // button.
    const ui::Node body = panel.safe.Child("Board").Stretch({40, kit::kHudHeight + 360, 40, 260});
    view->board = BuildBoardList(body, "");
    view->loadingText = kit::Label(body, "The results are on their way.", 46, 800)->SceneObject();
    // The controller also uses this button as the place from which the coins fly when a claim is
    // paid.
    view->claimButton =
        kit::Button(panel.safe, "Claim", kit::Green).Named("EndGameClaimButton").Anchor(ui::kBottom).At(0, 130);
    view->claimLabel = view->claimButton->label;
    return view;
}

}  // namespace

// Must run before the tournament client answers, because the controller's Initialize uses the
// leaderboard button without checking it. The two home buttons share one canvas and the three
// popups another, while the background and the full-screen panels bring their own.
void InstallEndGame(Ref<EndGameLeaderboardController> controller) {
    const ui::Node home = kit::Canvas("EndGameHome", kit::kHomeLayer);
    controller->mainButton = BuildMainButton(home);
    controller->leaderBoardButton = BuildLeaderBoardButton(home);
    controller->backgroundPanel = BuildBackground();
    controller->infoPanel = BuildInfoPanel();
    controller->leaderBoardPanel = BuildLeaderBoardPanel();
    controller->rewardPanel = BuildRewardPanel();

    const ui::Node popups = kit::Canvas("EndGamePopups", kit::kPopupLayer);
    controller->keepPlayingPanel = BuildKeepPlaying(popups);
    controller->forceUpdatePanel = BuildSimplePanel<EndGameForceUpdatePanel>(
        popups, "EndGameForceUpdate", "New levels", "gift", "Update the game to play the next levels.", "Update");
    controller->newLevelsPanel = BuildSimplePanel<EndGameNewLevelsPanel>(
        popups, "EndGameNewLevels", "New levels!", "star",
        "New levels have arrived. Play them on your way to the next tournament.", "Continue");
}

}  // namespace game
