/*
 * Builds the leaderboard screen's widget tree and hands its parts to the page, the row items and
 * the weekly controller through their fields. BuildLeaderboardPage makes the navbar frame and its
 * tabs, fills it with a players page and a weekly page, and gives the mediator the page and the
 * weekly controller. No click is wired and no player data is read here: texts start empty or
 * provisional, and panels that depend on state start hidden. The mediator's Start uses these
 * fields, so the screen must be built before it runs.
 */
#include "art/Kit.h"
#include "core/time/RemainingTimeText.h"
#include "flow/navbar/NavbarLayout.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "social/leaderboard/LeaderboardPage.h"
#include "social/leaderboard/WeeklyLeaderBoardController.h"
#include "social/profile/LeaderBoardProfileView.h"
#include "social/profile/ProfileFrames.h"

namespace game {
namespace {

// Shared by list rows, winner rows, the pinned row and the tab strips. The fixed x positions below
// are measured from the centre of this width, so they run from -480 to 480.
constexpr float kRowWidth = 960;
// Both lists get this height as well as the rows that they hold, so a row of another height would
// no longer fit its slot.
constexpr float kRowHeight = 130;
constexpr float kRowSpacing = 14;
// The tab strip is 120 high and centred 70 below the top, so it ends at 130 and leaves 20 free
// above the pages.
constexpr float kPageTabsHeight = 150;
constexpr float kWinnerHeight = 150;
/// Names and countries end well short of the score.
constexpr float kNameWidth = 400;

/// Other players' names are drawn as they stand, tags and all.
ui::Widget<ui::Text> NameText(ui::Node parent, const std::string& name, float size, float width) {
    auto text = kit::Label(parent, name, size, width);
    text->style.markup = false;
    text->style.align = TextAlign::Left;
    return text;
}

/// The cream card of a row, and the orange one of the player's own.
void RowBackgrounds(ui::Node row, Vec2 size, Ref<Object>& defaultBg, Ref<Object>& specialBg) {
    // All the row builders call this before they add other children, so that the cards lie beneath
    // the texts and buttons. The own card starts hidden: a new row looks like another player's.
    defaultBg = kit::Box(row, "Card", kit::Chunky(kit::Cream, 36, 8)).Size(size.x, size.y)->SceneObject();
    specialBg = kit::Box(row, "OwnCard", kit::Chunky(kit::Orange, 36, 8)).Size(size.x, size.y).Hidden()->SceneObject();
}

/// The name over the country's, both left-aligned, short of the score at the row's right end.
void PlayerTexts(ui::Node row, Ref<ui::Text>& name, Ref<ui::Text>& country) {
    // With the pivot on the left edge, x is where the text begins: it runs from -185 to 215, while
    // the score, 160 wide around 390, begins at 310.
    name = NameText(row, "", 46, kNameWidth).Pivot({0, 0.5f}).At(-185, 20);
    country = kit::Caption(row, "", 32, kNameWidth).Pivot({0, 0.5f}).At(-185, -30);
    country->style.align = TextAlign::Left;
}

/// The own row's action that leads to the profile edit panel, over the row's right end.
Ref<ui::Button> ViewProfileButton(ui::Node row) {
    // It spans x 155 to 465 and so lies on the score, which is why it starts hidden.
    return kit::Button(row, "View Profile", kit::Green, {310, 104}).Named("ViewProfileButton").At(310, 0).Hidden();
}

// Makes one empty row under the object that it is given. It runs through page->buildRow, so its
// signature has to match that field.
Ref<LeaderBoardItem> BuildPlayerRow(Ref<Object> content) {
    const ui::Node row = ui::Node(content).Child("Row").Size(kRowWidth, kRowHeight);
    const auto item = row.Add<LeaderBoardItem>();
    RowBackgrounds(row, {kRowWidth, kRowHeight}, item->defaultBg, item->specialBg);
    // Covers the whole row and is added before the smaller profile button, which therefore lies
    // over it.
    item->button = kit::BareButton(row, "RowButton", {kRowWidth, kRowHeight});
    const ui::Node medal = row.Child("Medal").At(-385, 0).Hidden();
    item->indexBgFace = kit::Box(medal, "Face", kit::Chunky(kit::MedalSwatch(1), 40, 6)).Size(100, 100);
    item->indexBg = medal;
    // Stands at the medal's position and is added after it, so that the number is drawn on the
    // medal's face.
    item->place = kit::Label(row, "", 54, 130).At(-385, 0);
    // Added before the profile view at the same spot, so that the rays come out from behind the
    // avatar.
    item->ray = kit::Sunburst(row.Child("Ray").At(-255, 0), 180).Hidden();
    item->profile = BuildLeaderBoardProfileView(row, 104);
    ui::Node(item->profile).At(-255, 0);
    PlayerTexts(row, item->name, item->country);
    item->score = kit::Label(row, "", 54, 160).At(390, 0);
    item->viewProfile = ViewProfileButton(row);
    return item;
}

void BuildPlayersPage(Ref<LeaderboardPage> page, ui::Node frame) {
    const ui::Node players = frame.Child("PlayersPage").Stretch({0, kPageTabsHeight, 0, 0});
    page->playersPage = players;
    // The page keeps both top insets because the weekly tabs may be absent. The stretch above
    // starts with the one that leaves room for them.
    page->topWithTabs = kPageTabsHeight;
    page->topWithoutTabs = 0;
    const ui::Node tabs = players.Child("Tabs").Anchor(ui::kTop).At(0, -70).Size(kRowWidth, 120).Row(30);
    page->worldTab = kit::Button(tabs, "World", kit::Blue, {380, 110}).Named("WorldTab");
    page->localTab = kit::Button(tabs, "Local", kit::Teal, {380, 110}).Named("LocalTab");
    page->entranceButtons.push_back(tabs);
    // A provisional caption: the mediator's Start sets "Score" for the monthly board and "Level"
    // otherwise. Its x matches the score column of the rows.
    page->scoreLabel = kit::Label(players, "Level", 44, 200).Anchor(ui::kTop).At(390, -165);
    page->countryText = kit::Label(players, "", 40, 360).Named("CountryText").Anchor(ui::kTop).At(95, -165);
    // Hidden until the mediator's StartCountdown shows it, which happens only for a monthly board
    // that is initialized.
    const ui::Node timer = kit::Box(players, "MonthlyTimer", kit::Flat(kit::kNavy.WithAlpha(0.55f), 30))
                               .Size(360, 64)
                               .Anchor(ui::kTop)
                               .At(-280, -165)
                               .Hidden();
    kit::Icon(timer, "clock", 46).Anchor(ui::kMiddleLeft).At(38, 0);
    // The field holds the countdown component that sits on the label, not the label itself, since
    // the mediator gives it the end time.
    page->monthlyRemainingTime = kit::Label(timer, "", 38, 260).At(24, 0).Add<RemainingTimeText>();
    page->monthlyTimer = timer;

    // The insets clear what stands around the list. Above, the 64-high timer centred at 165 ends
    // at 197, under the 200 inset; below, the pinned row, 150 high around 100, ends at 175, under
    // the 190 inset.
    const ui::Node body = players.Child("Body").Stretch({40, 200, 40, 190});
    page->list = kit::RecyclingList(body, kRowHeight, kRowSpacing, 10).Named("PlayersList");
    page->buildRow = BuildPlayerRow;
    // This text, the loading text and the retry button share the list's area and start hidden. The
    // button stands 140 below the centre to leave room for the message.
    page->emptyText = kit::Label(body, "", 50, 800).Hidden();
    page->loadingText = kit::Label(body, "...", 110, 300).Named("LoadingText").Hidden();
    page->retryButton =
        kit::Button(body, "Try again", kit::Green, {420, 130}).Named("RetryBoardButton").At(0, -140).Hidden();

    // The player's own row, pinned below the list. It is laid out here and not by BuildPlayerRow,
    // so a column moved in one must be moved in the other too.
    const ui::Node own = kit::Box(players, "OwnRow", kit::Chunky(kit::Orange, 36, 8))
                             .Anchor(ui::kBottom)
                             .At(0, 100)
                             .Size(kRowWidth, kRowHeight + 20)
                             .Hidden();
    page->ownRow = own;
    page->ownRowGroup = own.Add<ui::Group>();
    page->ownRowButton = kit::BareButton(own, "PinnedRowButton", {kRowWidth, kRowHeight + 20});
    // Stands in until the page knows the player's place.
    page->ownPlace = kit::Label(own, "1000+", 48, 130).At(-385, 0);
    page->ownProfile = BuildLeaderBoardProfileView(own, 104);
    ui::Node(page->ownProfile).At(-255, 0);
    PlayerTexts(own, page->ownName, page->ownCountry);
    page->ownScore = kit::Label(own, "0", 54, 160).At(390, 0);
    page->ownViewProfile = ViewProfileButton(own);

    // The jump buttons stand at the list's right edge, the bottom one above the pinned row while it shows.
    page->bottomButtonWithOwnRowY = 270;
    // Without the pinned row the button can come down to 110. With it, 270 puts the lower edge of
    // the 96-high button at 222, above the row's top at 175.
    page->bottomButtonWithoutOwnRowY = 110;
    const auto top = kit::IconButton(players, "JumpTopButton", "arrow_up", kit::Blue, 96)
                         .Anchor(ui::kTopRight)
                         .At(-56, -290)
                         .Hidden();
    page->topButton = top;
    page->topGroup = ui::Node(top).Add<ui::Group>();
    const auto bottom = kit::IconButton(players, "JumpBottomButton", "arrow_down", kit::Blue, 96)
                            .Anchor(ui::kBottomRight)
                            .At(-56, page->bottomButtonWithOwnRowY)
                            .Hidden();
    page->bottomButton = bottom;
    page->bottomGroup = ui::Node(bottom).Add<ui::Group>();
}

// Makes a row for the weekly list, with the same item type as the winners. Its prize node stays
// empty, and the chest fields and rewards are not filled, so code that handles both kinds must
// check for them.
Ref<WeeklyLeaderBoardItem> BuildWeeklyRow(Ref<Object> content) {
    const ui::Node row = ui::Node(content).Child("WeeklyRow").Size(kRowWidth, kRowHeight);
    const auto item = row.Add<WeeklyLeaderBoardItem>();
    RowBackgrounds(row, {kRowWidth, kRowHeight}, item->defaultBg, item->specialBg);
    // The medal and the place number share one spot.
    item->medal = kit::Icon(row, "crown", 110).At(-370, 0);
    item->place = kit::Label(row, "", 54, 160).At(-370, 0);
    item->name = NameText(row, "", 50, 520).At(0, 0);
    item->score = kit::Label(row, "", 54, 180).At(380, 0);
    item->prize = row.Child("Prize").Hidden();
    return item;
}

// Makes one of the three prize rows. The place only goes into object names here; the item learns
// its rank from its position in rewardPlayers.
Ref<WeeklyLeaderBoardItem> BuildWinnerRow(ui::Node parent, int place) {
    // The row is 12 lower than its share of the panel, so three of them take 414 of the 450 units.
    const ui::Node row = parent.Child(fmt::format("Winner{}", place)).Size(kRowWidth, kWinnerHeight - 12);
    const auto item = row.Add<WeeklyLeaderBoardItem>();
    // Tells this row from a list row, which has the same type.
    item->winner = true;
    RowBackgrounds(row, {kRowWidth, kWinnerHeight - 12}, item->defaultBg, item->specialBg);
    item->medal = kit::Icon(row, "crown", 120).At(-390, 6);
    item->place = kit::Label(row, "", 50, 100).At(-390, -6);
    item->name = NameText(row, "", 48, 440).At(-70, 22);
    // The score goes under the name because the prize takes the right side: the texts span -290 to
    // 150, and the prize, 300 wide around 300, begins at 150.
    item->score = kit::Caption(row, "", 40, 440).At(-70, -32);
    item->score->style.align = TextAlign::Left;

    const ui::Node prize = row.Child("Prize").Size(300, kWinnerHeight).At(300, 0);
    item->prize = prize;
    // Two cells are built ahead, 70 to either side of the prize's centre, and initialized before
    // the item gets them.
    for (int i = 0; i < 2; ++i) {
        const auto cell = BuildRewardCell(prize, fmt::format("Reward{}", i));
        cell->SceneObject()->SetLocalScale(0.42f);
        cell->SceneObject()->SetAnchoredPosition({i == 0 ? -70.f : 70.f, 0});
        cell->Initialize();
        item->rewards.push_back(cell);
    }
    item->chestButton = kit::BareButton(prize, fmt::format("WeeklyChest{}", place), {200, kWinnerHeight});
    // The chest's content, in a bubble over the row.
    const ui::Node bubble =
        kit::Box(row, "ChestBubble", kit::Chunky(kit::Cream, 30, 8)).Size(420, 130).At(150, 0).Hidden();
    // The bubble is a child of the row and not of the prize, so hiding the prize leaves it alone.
    // Its items row is empty until the chest's content is put in.
    item->chestPopup = bubble;
    item->chestPopupItems = bubble.Child("Items").Size(400, 120).Row(10);
    return item;
}

void BuildResultPanel(Ref<WeeklyLeaderBoardController> weekly, ui::Node page) {
    const ui::Node panel = page.Child("ResultPanel").Stretch().Hidden();
    // The shade fills the page and carries the hit area, so that taps beside the card do not reach
    // the list beneath.
    kit::Box(panel, "Shade", kit::Flat(kit::kNavy.WithAlpha(0.55f), 40)).Stretch().Add<ui::HitArea>();
    const ui::Node card = kit::Box(panel, "Card", kit::Chunky(kit::Indigo, 50, 12)).Size(860, 680).At(0, 60);
    kit::Label(card, "WEEK OVER", 70, 760).At(0, 250);
    const ui::Node inside = kit::Box(card, "Inside", kit::Flat(kit::Cream.top, 36)).Size(780, 340).At(0, 20);
    kit::Icon(inside, "trophy", 150).At(-220, 70);
    weekly->resultTitle = kit::Label(inside, "", 110, 360).At(60, 70);
    weekly->resultText = kit::Paragraph(inside.Child("Text").Size(720, 130).At(0, -90), "", 44, 720);
    weekly->claimButton = kit::Button(card, "Claim", kit::Green, {480, 150}).Named("WeeklyClaimButton").At(0, -250);
    // This is the button's own label, so that the controller can change the caption without a
    // second text.
    weekly->claimButtonText = weekly->claimButton->label;
    weekly->resultPanel = panel;
}

void BuildInfoPanel(Ref<WeeklyLeaderBoardController> weekly) {
    // The rules get a canvas of their own, five layers above the usual popups, so they are not
    // part of the page's tree and do not hide with it.
    const auto popup = kit::Popup(kit::Canvas("WeeklyInfo", kit::kPopupLayer + 5), "WeeklyInfoPopup", "Weekly League",
                                  {.swatch = kit::Indigo, .closable = false});
    const ui::Node how = popup.body.Child("How").Size(700, 200);
    kit::Icon(how, "trophy", 160).At(-220, 0);
    kit::Icon(how, "star", 160).At(0, 0);
    kit::Icon(how, "chest_2", 160).At(220, 0);
    // These sentences repeat rules kept elsewhere: the mediator adds 1 to the weekly score for a
    // win, and BuildWeeklyPage makes three winner rows. A change there needs new words here.
    kit::Paragraph(popup.body, "Every level you win adds a point to your weekly score.", 46, 700);
    kit::Paragraph(popup.body, "The three best players of the week win a prize.", 46, 700);
    kit::Paragraph(popup.body, "A new week begins every Monday.", 40, 700);
    weekly->infoCloseButton = kit::Button(popup.footer, "Got it", kit::Green).Named("WeeklyInfoClose");
    weekly->infoPanel = popup.root;
}

void BuildWeeklyPage(Ref<LeaderboardPage> page, ui::Node frame) {
    const ui::Node root = frame.Child("WeeklyPage").Stretch({0, kPageTabsHeight, 0, 0}).Hidden();
    page->weeklyPage = root;
    // The controller sits on the page's root, where BuildLeaderboardPage looks it up.
    const auto weekly = root.Add<WeeklyLeaderBoardController>();

    const ui::Node clock =
        kit::Box(root, "TimeBar", kit::Flat(kit::kNavy.WithAlpha(0.55f), 36)).Size(420, 80).Anchor(ui::kTop).At(0, -50);
    kit::Icon(clock, "clock", 56).Anchor(ui::kMiddleLeft).At(44, 0);
    weekly->remainingTime = kit::Label(clock, "", 42, 300).At(26, 0).Add<RemainingTimeText>();
    weekly->timeBar = clock;
    weekly->infoButton = kit::IconButton(root, "WeeklyInfoButton", "info", kit::Blue, 90).Anchor(ui::kTop).At(390, -50);

    const ui::Node unlock = root.Child("UnlockPanel").Size(900, 600).Hidden();
    kit::Icon(unlock, "lock", 220).At(0, 140);
    weekly->unlockLevelText = kit::Label(unlock, "", 70, 880).At(0, -40);
    kit::Label(unlock, "Win levels to enter the weekly league.", 46, 800).At(0, -170);
    weekly->unlockPanel = unlock;

    // The time bar, 80 high around 50, ends at 90, so an inset of 110 keeps the content below it.
    const ui::Node content = root.Child("WeeklyContent").Stretch({0, 110, 0, 0});
    weekly->contentPanel = content;
    // The top pivot hangs the panel down from the content's upper edge; a centred one would push
    // half of its 450 units above it.
    const ui::Node winners =
        content.Child("Winners").Anchor(ui::kTop).Size(kRowWidth, 3 * kWinnerHeight).Pivot(ui::kTop);
    winners.Column(0);
    weekly->winnersPanel = winners;
    // The order matters: index 0 holds the first place, index 2 the third.
    for (int place = 1; place <= 3; ++place) weekly->rewardPlayers.push_back(BuildWinnerRow(winners, place));
    // The list begins at 3 * 150 + 20 = 470, just below the winners.
    const ui::Node body = content.Child("Body").Stretch({40, 3 * kWinnerHeight + 20, 40, 20});
    weekly->list = kit::RecyclingList(body, kRowHeight, kRowSpacing, 10).Named("WeeklyList");
    weekly->buildRow = BuildWeeklyRow;
    weekly->emptyText = kit::Label(body, "", 46, 800);
    weekly->retryButton =
        kit::Button(body, "Try again", kit::Green, {420, 130}).Named("RetryWeeklyButton").At(0, -140).Hidden();

    // Built after the content so that the result covers it.
    BuildResultPanel(weekly, root);
    BuildInfoPanel(weekly);
}

}  // namespace

void BuildLeaderboardPage(Ref<LeaderboardMediator> mediator) {
    const NavbarPage frame = BuildNavbarPage("LeaderboardPage", "Players", kit::Indigo);
    const auto page = frame.root.Add<LeaderboardPage>();
    page->title = frame.title;

    // Hidden until the mediator calls ShowPageTabs, which depends on whether the weekly league is
    // active.
    const ui::Node tabs =
        frame.content.Child("PageTabs").Anchor(ui::kTop).At(0, -70).Size(kRowWidth, 120).Row(40).Hidden();
    page->pageTabs = tabs;
    page->entranceButtons.push_back(tabs);
    page->weeklyTab = kit::Button(tabs, "Weekly", kit::Purple, {440, 116}).Named("WeeklyTab");
    page->playersTab = kit::Button(tabs, "Players", kit::Orange, {440, 116}).Named("PlayersTab");

    BuildPlayersPage(page, frame.content);
    BuildWeeklyPage(page, frame.content);
    mediator->page = page;
    // page->weeklyPage is the plain object, while the mediator needs the controller on it.
    // BuildWeeklyPage must have run by now, as it sets the one and adds the other.
    mediator->weeklyPage = page->weeklyPage->Find<WeeklyLeaderBoardController>();
}

}  // namespace game
