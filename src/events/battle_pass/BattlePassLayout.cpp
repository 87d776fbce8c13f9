/*
 * Builds the widgets of the battle pass in code and hands them to the components that run them.
 * InstallBattlePass fills the wrapper's fields with the home button, the pass screen and the
 * popups, while the shop card and the loss-popup page are built by their own functions for whoever
 * places them. Season looks come from one table; Seasonal and CollectableIcon turn it into entries
 * of a ChangeSkinController, and the controllers of the home button and the pass screen are
 * gathered in the wrapper's list.
 */
#include "events/battle_pass/BattlePassLayout.h"

#include "art/Kit.h"
#include "core/hud/HUDCover.h"
#include "core/time/RemainingTimeText.h"
#include "events/battle_pass/BattlePass.h"
#include "events/battle_pass/BattlePassAnnouncePanel.h"
#include "events/battle_pass/BattlePassBonusBank.h"
#include "events/battle_pass/BattlePassEndGameOfferView.h"
#include "events/battle_pass/BattlePassFinishedPanel.h"
#include "events/battle_pass/BattlePassMainButton.h"
#include "events/battle_pass/BattlePassPanel.h"
#include "events/battle_pass/BattlePassPopups.h"
#include "events/battle_pass/BattlePassRowView.h"
#include "events/battle_pass/ChangeSkinController.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {
namespace {

using enum ChangeSkinType;

/// How each season dresses the pass: its sky, its trim, the thing its tickets are, and its name.
struct SeasonLook {
    ChangeSkinType skin;
    Color top;
    Color bottom;
    kit::Swatch trim;
    std::string collectable;
    std::string ornament;
    // Shown as the title and also used as the name of the season's header group, so two seasons
    // need different ones to be told apart.
    std::string title;
};

// Built on the first call and shared from then on. A new season needs its row here, since both
// Seasonal and CollectableIcon walk this table; a skin without a row gets no object and no sprite
// from them.
const std::vector<SeasonLook>& SeasonLooks() {
    static const std::vector<SeasonLook> kLooks = {
        {Default, Color::Hex(0x7B4BE0), Color::Hex(0x2A1A7A), kit::Purple, "ticket", "star", "BUS PASS"},
        {Halloween, Color::Hex(0x4A2A6E), Color::Hex(0x120A22), kit::Orange, "pumpkin", "skull", "HALLOWEEN PASS"},
        {Christmas, Color::Hex(0x3C7FD6), Color::Hex(0x0E2756), kit::Red, "snowflake", "gift", "WINTER PASS"},
        {SkyPass, Color::Hex(0x7FD8FF), Color::Hex(0x2F7FF0), kit::Blue, "season_aviator_hat", "vehicle_plane",
         "SKY PASS"},
        {TreasurePass, Color::Hex(0xB07A3E), Color::Hex(0x3E2410), kit::Orange, "season_miner_helmet", "coins_3",
         "TREASURE PASS"},
        {PiratePass, Color::Hex(0x2E8CA8), Color::Hex(0x0B2B40), kit::Teal, "season_sealed_bottle", "pirate_flag",
         "PIRATE PASS"},
        {SeaPass, Color::Hex(0x4FE0D2), Color::Hex(0x0C6872), kit::Teal, "season_starfish", "season_starfish",
         "SEA PASS"},
        {SummerPass, Color::Hex(0xFFCF5A), Color::Hex(0xFF7A1A), kit::Orange, "season_bucket", "sparkle",
         "SUMMER PASS"},
    };
    return kLooks;
}

constexpr kit::Swatch kPremiumGold{Color::Hex(0xFFE066), Color::Hex(0xFFB21F), Color::Hex(0x9A5A06)};
// Also given to the recycling list as its row size, so the rows and the list stay in step.
constexpr float kRowHeight = 300;
// With cells centred at 290, the inner edge lies at 290 - 195 = 95, just outside the number
// plate's reach of 84.
constexpr float kCellWidth = 390;
/// Half the widest plate of a tier's number: its gold ring.
constexpr float kPlateReach = 84;
constexpr float kHeaderHeight = 430;
// The bank's amount springs out of the chest and is held there, by the clip's cue, until it is claimed.
constexpr float kBankRewardFromScale = 0.7f;
// Must stay below kBankRewardSeconds, because the cue sits at this time and has to fall within the
// clip.
constexpr float kBankRewardRiseSeconds = 0.32f;
constexpr float kBankRewardSeconds = 0.6f;

/// One group of objects for every season, of which the switch shows the season's own; the default's stands at first.
template <class Build>
void Seasonal(ChangeSkinController& skin, Build build) {
    // All groups are built now, so each call costs one group per season; build has to return the
    // object that is to be switched.
    for (const SeasonLook& look : SeasonLooks()) {
        const Ref<Object> group = build(look);
        if (look.skin != Default) group->SetActive(false);
        skin.SceneObjectDatas.push_back({look.skin, {group}});
    }
}

/// An icon that shows the season's collectable.
ui::Widget<ui::Image> CollectableIcon(ui::Node parent, ChangeSkinController& skin, float size) {
    // Starts as the ticket, the default look's collectable, so the icon is right before a skin has
    // been applied.
    const auto icon = kit::Icon(parent, "ticket", size);
    ChangeSkinController::ChangeSkinImage image{icon, {}};
    for (const SeasonLook& look : SeasonLooks()) image.SkinImageDatas.push_back({look.skin, look.collectable});
    skin.ImageDatas.push_back(std::move(image));
    return icon;
}

// Builds one of the two reward cards of a row and returns the parts the row view drives. The name
// prefixes the button names, so the free and the premium card give FreeClaim and PremiumClaim.
BattlePassRowView::Cell BuildCell(ui::Node row, std::string name, float x, bool premium) {
    const kit::Swatch& swatch = premium ? kPremiumGold : kit::Cream;
    const ui::Node card = kit::Box(row, name, kit::Chunky(swatch, 40, 10)).Size(kCellWidth, kRowHeight - 30).At(x, 0);
    BattlePassRowView::Cell cell;
    cell.reward = BuildRewardCell(card, "Reward");
    cell.reward->SceneObject()->SetLocalScale(0.8f);
    cell.reward->SceneObject()->SetAnchoredPosition({0, 22});
    cell.reward->Initialize();
    cell.anchor = card.Child("Anchor").At(0, 20);

    cell.claimButton = kit::Button(card, "Claim", kit::Green, {210, 90}).Named(name + "Claim").At(0, -125);
    cell.check = kit::Icon(card, "check", 110).At(110, -70).Hidden()->SceneObject();
    cell.lock = kit::Icon(card, "lock", 96).At(-140, 80).Hidden()->SceneObject();
    const auto info = kit::IconButton(card, name + "Info", "info", kit::Blue, 76).At(150, 90);
    cell.infoButton = info;
    cell.infoBounce = info.Add<ButtonBounce>();

    const ui::Node bubble =
        kit::Box(card, "Bubble", kit::Chunky(kit::Cream, 30, 6)).Size(420, 150).At(0, 190).Floating().Hidden();
    // The 420 wide bubble leaves a margin of 20 on either side of the 380 wide text, which is
    // built empty.
    cell.bubbleText = kit::Paragraph(bubble, "", 36, 380);
    cell.bubble = bubble;
    const ui::Node chestBubble =
        kit::Box(card, "ChestBubble", kit::Chunky(kit::Cream, 30, 6)).Size(560, 200).At(0, 210).Floating().Hidden();
    cell.chestBubbleItems = chestBubble.Child("Items").Stretch({10, 10, 10, 10}).Row(4);
    cell.chestBubble = chestBubble;
    return cell;
}

// Builds one row for the recycling list, with nothing of a particular tier in it, as a row is
// reused for different tiers. The view and its skin controller sit on the holder, the visible
// parts under Content.
Ref<BattlePassRowView> BuildRow(ui::Node list) {
    const ui::Node holder = list.Child("Tier").Size(1000, kRowHeight);
    const auto view = holder.Add<BattlePassRowView>();
    const ui::Node row = holder.Child("Content").Size(1000, kRowHeight);
    view->content = row;
    // Each row has its own controller, which is not put in the wrapper's list; it is reached
    // through the view instead, since rows are built later than the screen.
    const auto skin = holder.Add<ChangeSkinController>();
    view->skin = skin;

    view->lockedBackground =
        kit::Box(row, "Locked", kit::Flat(kit::kNavy.WithAlpha(0.35f), 44)).Size(1000, kRowHeight - 10)->SceneObject();
    view->shine = kit::Box(row, "Shine", kit::Flat(kWhite.WithAlpha(0.18f), 44))
                      .Size(1000, kRowHeight - 10)
                      .Hidden()
                      ->SceneObject();
    view->freeCell = BuildCell(row, "Free", -290, false);
    view->premiumCell = BuildCell(row, "Premium", 290, true);

    // The parts of the spine are centred on the row, so the fill, hung by its top edge, starts
    // under the plate's centre and runs 300 - 84 = 216 down, where the next row's ring begins.
    const ui::Node spine = row.Child("Spine").Size(70, kRowHeight);
    kit::Box(spine, "Track", kit::Flat(kit::kNavy.WithAlpha(0.4f), 20)).Size(44, kRowHeight);
    // Down to the edge of the next tier's plate: the list draws its rows in any order, and a fill that went on
    // would cover the next number whenever that row came first.
    view->tierFill =
        kit::Box(spine, "Fill", kit::Flat(kit::Green.top, 20)).Size(44, kRowHeight - kPlateReach).Pivot({0.5f, 1});
    // Added after the track and the fill so that it lies over them, and the ring goes in before
    // the number it surrounds.
    const ui::Node plate = spine.Child("Plate").Size(150, 150);
    view->borderFill =
        kit::Box(plate, "Next", kit::Flat(kit::kGold, 75)).Size(2 * kPlateReach, 2 * kPlateReach).Hidden();
    view->numberBackground = kit::Box(plate, "Number", kit::Chunky(kit::Cream, 70, 10)).Size(140, 140);
    view->filledNumber = kit::Green.top;
    view->emptyNumber = kWhite;
    view->numberLabel = kit::Label(plate, "", 70, 120).At(0, 6);
    view->gift = kit::Icon(plate, "gift", 110).Hidden()->SceneObject();
    CollectableIcon(plate, *skin, 54).At(52, -52);

    view->skipButton =
        kit::Button(spine, "<sprite=video> Skip", kit::Orange, {170, 80}).Named("SkipTierButton").At(0, -112);

    // Stands in the premium card's column at 290 and starts hidden, so the view has to switch
    // between the two.
    const ui::Node lives = row.Child("StaticLives").Size(kCellWidth, kRowHeight - 40).At(290, 0).Hidden();
    kit::Icon(lives, "heart", 150).At(0, 20);
    view->staticPremiumNumber = kit::Label(lives, "", 64, 120).At(0, 26);
    kit::Caption(lives, "Max lives", 40, 300).At(0, -90);
    view->staticPremiumItem = lives;
    // A child of the holder and not of Content, so hiding Content leaves it in place. Its centre
    // is 150 + 250 = 400 below the row's, so a bank card 440 high centred on it reaches up to 180
    // below, 30 clear of the row's edge.
    view->bonusBankHolder = holder.Child("BonusBankHolder").At(0, -kRowHeight / 2 - 250);
    return view;
}

Ref<BattlePassBonusBank> BuildBonusBank(ui::Node parent) {
    const ui::Node card = kit::Box(parent, "BonusBank", kit::Chunky(kPremiumGold, 44, 12)).Size(980, 440).Hidden();
    const auto bank = card.Add<BattlePassBonusBank>();
    bank->background = card->Find<ui::Box>();
    kit::Label(card, "BONUS BANK", 64, 700).Anchor(ui::kTop).At(0, -54);
    bank->chestImage = kit::Icon(card, "piggy", 200).At(-330, 20)->SceneObject();
    bank->lockImage = kit::Icon(card, "lock", 90).At(-260, 90)->SceneObject();
    // Between the title and the bar, right of the piggy bank.
    bank->description = kit::Paragraph(card, "", 38, 620).Size(620, 220).At(130, 0);
    bank->bar = kit::ProgressBar(card, {700, 60}, kit::Orange).At(0, -150);
    // The count is written on the bar's own label, so it shows and hides with the bar.
    bank->currentValue = bank->bar->label->SceneObject()->Add<CompoundText>();
    return bank;
}

void BuildHeader(ui::Node safe, BattlePassPanel& panel, ChangeSkinController& skin) {
    const ui::Node header = safe.Child("Header").Size(1080, kHeaderHeight).Dock(ui::kTop).At(0, -kit::kHudHeight);
    // Seasonal calls the lambda at once and does not keep it, so header, a local, can be captured
    // by reference.
    Seasonal(skin, [&header](const SeasonLook& look) {
        const ui::Node group = header.Child(look.title).Stretch();
        // Between the title and the info and close buttons.
        kit::Icon(group, look.ornament, 90).At(-355, 130);
        // Mirrors the left one, which covers 310 to 400 from the centre: outside the title's half
        // width of 310 and short of the info button, whose edge is at 540 - 80 - 48 = 412.
        kit::Icon(group, look.ornament, 90).At(355, 130);
        kit::SpringIn(kit::Label(group, look.title, 96, 620).At(0, 140));
        return Ref<Object>(group);
    });
    const ui::Node clock =
        kit::Box(header, "Clock", kit::Flat(kit::kNavy.WithAlpha(0.55f), 36)).Size(360, 72).At(0, 46);
    kit::Icon(clock, "clock", 54).Anchor(ui::kMiddleLeft).At(40, 0);
    panel.countdown = kit::Label(clock, "", 42, 260).At(24, 0).Add<RemainingTimeText>();
    panel.exitButton = kit::CloseButton(header).Anchor(ui::kTopRight).At(-80, -60);
    panel.infoButton =
        kit::IconButton(header, "PassInfoButton", "info", kit::Blue, 96).Anchor(ui::kTopLeft).At(80, -60);

    // Across the strip from left to right stand the next tier or the bank's badge, the bar from
    // -285 to 145, and the premium button from 180 to 500.
    const ui::Node progress = header.Child("Progress").Size(1000, 150).At(0, -90);
    const ui::Node next = progress.Child("NextTier").Size(130, 130).At(-430, 0);
    kit::Box(next, "Plate", kit::Chunky(kit::Cream, 65, 10)).Size(130, 130);
    panel.nextTierLabel = kit::Label(next, "1", 64, 110).At(0, 6);
    panel.nextTierHolder = next;
    // Clear of the bank's badge, which is wider than the tier's plate, once the pass is complete.
    panel.progressBar = kit::ProgressBar(progress, {430, 80}, kit::Green).At(-70, 0);
    // Hangs over the bar's left end: centred at -295, it reaches to -340, just short of the
    // badge's right edge at -345.
    CollectableIcon(panel.progressBar, skin, 90).Anchor(ui::kMiddleLeft).At(-10, 0);
    // A bare tap area that repeats the bar's size and position; change one and the other has to
    // follow.
    panel.progressBarButton = kit::BareButton(progress, "PassProgress", {430, 80}).At(-70, 0);
    // Where the next tier's number stands until the last tier is unlocked.
    const ui::Node badge = kit::Box(progress, "BankBadge", kit::Chunky(kPremiumGold, 30, 6)).Size(150, 80).At(-420, 0);
    kit::Icon(badge, "coin", 50).Anchor(ui::kMiddleLeft).At(34, 0);
    panel.bankBadgeAmount = kit::Label(badge, "", 40, 90).At(22, 0);
    panel.bankBadge = badge;

    panel.unlockPremiumButton = kit::Button(progress, "<sprite=crown> Premium", kPremiumGold, {320, 120})
                                    .Named("UnlockPremiumButton")
                                    .At(340, 0);
    const ui::Node owned = kit::Box(progress, "PremiumOwned", kit::Flat(kit::kNavy.WithAlpha(0.45f), 40))
                               .Size(300, 110)
                               .At(340, 0)
                               .Hidden();
    kit::Icon(owned, "crown", 60).At(-100, 0);
    kit::Label(owned, "Premium", 44, 190).At(30, 0);
    panel.premiumUnlocked = owned;

    // The heads stand at -290 and 290 like the cells in BuildRow, so each names the column beneath
    // it.
    const ui::Node heads = header.Child("Tracks").Size(1000, 70).Anchor(ui::kBottom).At(0, 30);
    kit::Label(heads, "FREE", 50, 380).At(-290, 0);
    kit::Label(heads, "PREMIUM", 50, 380, kPremiumGold.edge).At(290, 0);
}

Ref<BattlePassPanel> BuildPassScreen(Ref<BattlePass> wrapper) {
    // Starts hidden, on a canvas 50 above the navigation bar's layer so that it covers the bar.
    const ui::Node root = kit::Canvas("BattlePass", kit::kNavbarLayer + 50).Hidden();
    // Its close button stands where the home screen's settings button does.
    root.Add<HUDCover>(HUDElement::LaunchpadSettings);
    const auto panel = root.Add<BattlePassPanel>();
    const auto skin = root.Add<ChangeSkinController>();
    // Registered with the wrapper, so that the screen can change skin together with the home
    // button, whose controller is in the same list.
    wrapper->ChangeSkinControllerList.push_back(skin);
    // Taps stop at the screen, whichever season's sky shows.
    root.Child("Blocker").Stretch().Add<ui::HitArea>();
    // The skies hang on the root, outside the safe area, and reach 4 past each edge, so they fill
    // the display to its borders while the header and the list keep to the safe area.
    Seasonal(*skin, [&root](const SeasonLook& look) {
        const ui::Node sky = kit::Box(root, "Sky" + look.title, {.top = look.top, .bottom = look.bottom}).Stretch(-4);
        return Ref<Object>(sky);
    });
    const ui::Node safe = kit::SafeArea(root);
    BuildHeader(safe, *panel, *skin);

    // The top inset adds up the HUD and the header, which is itself docked one HUD height down, so
    // the list begins where the header ends.
    const ui::Node body = safe.Child("Tiers").Stretch({0, kit::kHudHeight + kHeaderHeight, 0, 40});
    panel->list = kit::RecyclingList(body, kRowHeight, 20, 20);
    panel->buildRow = BuildRow;
    // One card for the whole screen, built hidden under the safe area. Each row has a
    // BonusBankHolder where it can be placed.
    panel->bonusBank = BuildBonusBank(safe);
    return panel;
}

void AddInfoSection(ui::Node body, BattlePassInfoPanel& info, std::string sprite, std::string text, float delay) {
    const ui::Node line = kit::RuleLine(body, std::move(sprite), std::move(text)).root;
    info.animationParts.push_back({line.Add<ui::Group>(), 0.3f, delay});
}

Ref<BattlePassInfoPanel> BuildInfo(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "PassInfoPopup", "How it works", {.swatch = kit::Purple, .closable = false});
    const auto info = popup.root.Add<BattlePassInfoPanel>();
    AddInfoSection(popup.body, *info, "ticket", "Win levels to earn tickets", 0.1f);
    AddInfoSection(popup.body, *info, "lock_open", "Tickets unlock the pass's stages", 0.15f);
    AddInfoSection(popup.body, *info, "gift", "Claim a free reward at every stage", 0.15f);
    AddInfoSection(popup.body, *info, "crown", "Premium adds a second reward and more lives", 0.15f);
    AddInfoSection(popup.body, *info, "piggy", "After the last stage, tickets fill the Bonus Bank", 0.15f);
    info->exitButton = kit::Button(popup.footer, "Got it", kit::Green).Named("PassInfoClose");
    return info;
}

// Without a close button the player has to answer No or Yes.
Ref<BattlePassSkipTierPopupPanel> BuildSkip(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "SkipTierPopup", "Skip a stage?", {.swatch = kit::Orange, .closable = false});
    const auto skip = popup.root.Add<BattlePassSkipTierPopupPanel>();
    kit::Icon(popup.body, "video", 220);
    kit::Paragraph(popup.body, "Watch a video to unlock the next stage at once.", 46, 700);
    const ui::Node answers = popup.footer.Child("Answers").Row(30);
    skip->noButton = kit::Button(answers, "No", kit::Red, {330, 150}).Named("SkipTierNo");
    skip->yesButton = kit::Button(answers, "Yes", kit::Green, {330, 150}).Named("SkipTierYes");
    return skip;
}

Ref<BattlePassIAPPurchasePanel> BuildPurchase(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "PremiumPassPopup", "Premium Pass", {.swatch = kPremiumGold});
    const auto purchase = popup.root.Add<BattlePassIAPPurchasePanel>();
    purchase->panel = popup.panel;
    const ui::Node emblem = popup.body.Child("Emblem").Size(400, 330);
    kit::Sunburst(emblem, 440);
    kit::Breathe(kit::Icon(emblem, "crown", 260));
    purchase->livesText = kit::RuleLine(popup.body, "heart", "").text;
    kit::RuleLine(popup.body, "gift", "A premium reward at every stage");
    purchase->purchaseButton = kit::Button(popup.footer, "", kit::Green).Named("BuyPremiumPassButton");
    purchase->closeButton = popup.closeButton;
    return purchase;
}

Ref<BattlePassIAPCompleted> BuildCompleted(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "PremiumPassThanks", "Thank you!", {.swatch = kPremiumGold});
    const auto done = popup.root.Add<BattlePassIAPCompleted>();
    done->panel = popup.panel;
    const ui::Node emblem = popup.body.Child("Emblem").Size(380, 320);
    kit::Sunburst(emblem, 420);
    kit::Icon(emblem, "crown", 240);
    kit::Paragraph(popup.body, "Your premium rewards are ready to claim.", 46, 700);
    done->continueButton = kit::Button(popup.footer, "Continue", kit::Green).Named("PremiumThanksContinue");
    done->closeButton = popup.closeButton;
    return done;
}

Ref<BattlePassAnnouncePanel> BuildAnnounce(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "PassAnnounce", "A new pass!", {.swatch = kit::Purple});
    const auto announce = popup.root.Add<BattlePassAnnouncePanel>();
    announce->panel = popup.panel;
    const ui::Node emblem = popup.body.Child("Emblem").Size(400, 320);
    kit::Sunburst(emblem, 440);
    kit::Icon(emblem, "ticket", 250);
    kit::Paragraph(popup.body, "Win levels, collect tickets and claim a reward at every stage.", 46, 720);
    announce->timerText = kit::Caption(popup.body, "", 50, 500).Add<RemainingTimeText>();
    announce->continueButton = kit::Button(popup.footer, "Let's go", kit::Green).Named("PassAnnounceContinue");
    announce->closeButton = popup.closeButton;
    return announce;
}

Ref<BattlePassFinishedPanel> BuildFinished(ui::Node canvas, Ref<BattlePass> wrapper) {
    // The popup's own backdrop stays while the bank pays out and the unclaimed rewards show, the panel hidden.
    const ui::Node root = canvas.Child("PassFinished").Stretch().Hidden();
    const auto finished = root.Add<BattlePassFinishedPanel>();
    const auto popup = kit::Popup(root, "PassOver", "The pass is over", {.swatch = kit::Purple, .closable = false});
    // The popup is made active inside the hidden PassFinished root, so from here on the root
    // decides whether it is seen, and Present switches just the inner panel.
    popup.root->SetActive(true);
    const auto skin = popup.root.Add<ChangeSkinController>();
    // Kept in a field of its own and out of ChangeSkinControllerList, so this panel can wear the
    // skin of the closed season while the others change to the new one.
    wrapper->_finishedPanelChangeSkinController = skin;
    const ui::Node emblem = popup.body.Child("Emblem").Size(400, 300);
    kit::Sunburst(emblem, 420);
    CollectableIcon(emblem, *skin, 240);
    kit::Paragraph(popup.body, "This season has ended. Here is everything you earned and did not claim.", 46, 720);
    finished->continueButton = kit::Button(popup.footer, "Continue", kit::Green).Named("PassOverContinue");
    finished->popup = popup.panel;

    // A sibling of the popup, not its child, so it can be shown while the popup's panel is hidden.
    const ui::Node bank = root.Child("BonusBankPayout").Stretch().Hidden();
    finished->bonusBankPanel = bank;
    finished->bonusBankGroup = bank.Add<ui::Group>();
    // BonusBank looks for a Typewriter on this text's object, so the title is made with TypedLabel
    // and not as a plain label.
    finished->bonusBankTitle = kit::TypedLabel(bank, 90, 980).At(0, 560)->SceneObject()->Find<ui::Text>();
    kit::Sunburst(bank.Child("Rays").At(0, 80), 760);
    finished->bonusBankChest = BuildRewardCell(bank, "BankChest");
    finished->bonusBankChest->SceneObject()->SetLocalScale(2.f);
    finished->bonusBankChest->Initialize();
    const ui::Node reward = bank.Child("Reward").Size(400, 200).At(0, -260).Hidden();
    kit::Icon(reward, "coins_6", 190).At(-90, 0);
    finished->bonusBankRewardAmount = kit::Label(reward, "", 90, 260).At(110, 0).Add<CompoundText>();
    finished->bonusBankReward = reward;
    // Added before the clip, whose cue copies this reference; added later, the cue would hold an
    // empty one.
    finished->bonusBankAnimEventListener = reward.Add<AnimationEventListener>();
    finished->bonusBankRewardAnim = reward.Add<Animator>();
    // The scale goes from 0.7 to 1 in 0.32 seconds, and at that moment the cue stops the clip. The
    // remaining 0.28 seconds are left for after the claim.
    finished->bonusBankRewardAnim->AddClip("RewardAnim", kBankRewardSeconds)
        .UniformScale(reward, {{0, kBankRewardFromScale}, {kBankRewardRiseSeconds, 1, Ease::OutBack}})
        .Cue(kBankRewardRiseSeconds,
             [listener = finished->bonusBankAnimEventListener] { listener->FireEvent("wait_for_claim"); });
    // Covers a large area, the Claim button's place included, so BonusBank keeps at most one of
    // the two active at a time.
    finished->bonusBankOpenButton = kit::BareButton(bank, "OpenBankChest", {1080, 1200}).At(0, 0);
    kit::Label(finished->bonusBankOpenButton->face, "Tap to open", 64, 700).At(0, -520);
    finished->bonusBankClaimButton = kit::Button(bank, "Claim", kit::Green).Named("ClaimBankButton").At(0, -560);
    return finished;
}

Ref<BattlePassMainButton> BuildMainButton(Ref<BattlePass> wrapper) {
    // Set inside drawIcon, which BuildEventHomeButton has to call before it returns, because the
    // lines after it use view.
    Ref<BattlePassMainButton> view;
    const EventHomeButtonParts parts =
        BuildEventHomeButton({.canvas = "BattlePassHome",
                              .name = "BattlePassButton",
                              .plate = kit::Purple,
                              .drawIcon =
                                  [&](const EventHomeButtonParts& built) {
                                      view = built.root.Add<BattlePassMainButton>();
                                      view->home = built.view;
                                      view->skin = built.root.Add<ChangeSkinController>();
                                      view->plusTarget = built.face.Child("Target").At(0, 40);
                                      CollectableIcon(built.face, *view->skin, 120).At(0, 40);
                                  },
                              .clockY = -90,
                              .badge = true});
    wrapper->ChangeSkinControllerList.push_back(view->skin);
    wrapper->showBattlePassPanelButtons.push_back(parts.button);
    const ui::Node face = parts.face;
    view->fill = kit::ProgressBar(face, {160, 36}, kit::Green).At(0, -48);

    const ui::Node flying = face.Child("CollectTicket").At(0, 40).Hidden();
    kit::Icon(flying, "ticket", 90);
    const auto collect = flying.Add<BattlePassCollectAnimatedButton>();
    // The way in: from 260, -420 below the button through 200, -120. Both points are children of
    // the face, so the path moves with the button.
    collect->path = {face.Child("PathStart").At(260, -420), face.Child("PathMiddle").At(200, -120)};
    wrapper->battlePassCollectAnimatedButtons.push_back(flying);

    const ui::Node plus = face.Child("Plus").At(0, 190).Hidden();
    view->plusText = kit::Label(plus, "+1", 80, 200, kit::Purple.edge);
    view->plus = plus;
    view->particles = kit::Sparkles(face, 160)->SceneObject();
    view->particles->SetActive(false);
    return view;
}

}  // namespace

// The wrapper must exist already, as its fields and its lists of skin controllers, buttons and
// flying tickets are filled here. The lists are appended to, so a second call would leave doubled
// entries.
void InstallBattlePass(Ref<BattlePass> wrapper) {
    wrapper->_mainButton = BuildMainButton(wrapper);
    wrapper->_battlePassPanel = BuildPassScreen(wrapper);
    const ui::Node popups = kit::Canvas("BattlePassPopups", kit::kPopupLayer);
    wrapper->_infoPanel = BuildInfo(popups);
    wrapper->_skipTierPopupPanel = BuildSkip(popups);
    wrapper->battlePassIAPPurchasePanel = BuildPurchase(popups);
    wrapper->_iapCompletedPanel = BuildCompleted(popups);
    wrapper->battlePassAnnouncePanel = BuildAnnounce(popups);
    wrapper->battlePassFinishedPanel = BuildFinished(popups, wrapper);
}

// Builds the shop's card for the premium pass. Its skin controller goes to the card itself and not
// into the wrapper's list, as no wrapper is passed in.
Ref<BattlePassShopItem> BuildBattlePassShopCard(ui::Node parent) {
    const ui::Node holder = parent.Child("PremiumPass").Column();
    const auto button = kit::BareButton(holder, "PremiumPassCard", {980, 300});
    const ui::Node face = button->face;
    kit::Box(face, "Plate", kit::Chunky(kPremiumGold, 44, 14)).Size(980, 300);
    // The component sits on the holder and the visible card is the button below it, so the card
    // can be hidden without switching the component off.
    const auto card = holder.Add<BattlePassShopItem>();
    card->card = button->SceneObject();
    card->button = button;
    card->skin = button.Add<ChangeSkinController>();
    Seasonal(*card->skin, [&face](const SeasonLook& look) {
        return kit::Label(face, look.title, 60, 460).At(-20, 70)->SceneObject();
    });
    kit::Icon(face, "crown", 170).At(-350, 10);
    const ui::Node lives = face.Child("Lives").Size(400, 80).At(-20, -40);
    kit::Icon(lives, "heart", 92).At(-150, 0);
    card->maxLivesText = kit::Label(lives, "", 50, 90).At(-150, 4);
    kit::Caption(lives, "lives at most", 42, 280).At(40, 0);
    const ui::Node price = kit::Box(face, "Price", kit::Chunky(kit::Green, 40, 10)).Size(240, 110).At(330, -10);
    card->priceText = kit::Label(price, "", 50, 210);
    return card;
}

/// The premium pass in the loss popups' carousel: more lives, and on a lost level tiles to carry on with.
Ref<Component> BuildPassOfferPage(Ref<Object> parent, Vec2 size) {
    const ui::Node page = ui::Node(parent).Child("PassPage").Size(size.x, size.y);
    const ui::Node card = kit::Box(page, "Card", kit::Chunky(kit::Indigo, 44, 12)).Size(size.x - 20, size.y - 20);
    const auto view = page.Add<BattlePassEndGameOfferView>();
    const ui::Node title = card.Child("Title").Anchor(ui::kTop).At(-100, -45).Row(12);
    kit::Icon(title, "crown", 70);
    kit::Label(title, "Premium Pass", 50, 420);
    // The position used beside the tiles; Initialize shifts and enlarges the group when no tiles
    // are offered.
    view->rewards = card.Child("Rewards").Size(240, 200).At(-230, 10).Column(0);
    kit::Icon(view->rewards, "heart", 110);
    view->maxLivesText = kit::Label(view->rewards, "", 44, 240);
    // The tiles and their line, over the whole card.
    view->extraTileObject = card.Child("ExtraTiles").Stretch();
    // Both the tile and its line are children of ExtraTiles, so switching that one object hides
    // them together.
    const ui::Node tile = ui::Node(view->extraTileObject).Child("Tile").At(-20, 10).Row(6);
    kit::Icon(tile, "tile", 100);
    view->extraTileCountText = kit::Label(tile, "", 60, 120);
    view->extraTileDescriptionText = kit::Label(view->extraTileObject, "", 34, 430).Anchor(ui::kBottomLeft).At(250, 45);
    const auto buy =
        kit::Button(card, "", kit::Green, {250, 110}).Named("EGOBuy").Anchor(ui::kBottomRight).At(-150, 70);
    view->buyButton = buy;
    view->price = buy->label;
    return view;
}

}  // namespace game
