/*
 * Builds the counter, the popups and the reminder sheet of the lives in code and hands their parts
 * to one LifeController. InstallLives is the way in. It builds the counter first, since the
 * out-of-lives popup adds a label to the counter's timer view, so one countdown drives both. The
 * views get their parts through Ref fields set here, except the offers, which arrive through the
 * callbacks left with LeaveOfferPlace.
 */
#include "aids/lives/LivesLayout.h"

#include "aids/lives/EarlyExitHandler.h"
#include "aids/lives/EndGameOffers.h"
#include "aids/lives/LifeController.h"
#include "aids/lives/LifeFailedPopupView.h"
#include "aids/lives/LifeGetMorePopupView.h"
#include "aids/lives/LifeTimer.h"
#include "aids/lives/LifeView.h"
#include "aids/lives/LocalNotificationSystem.h"
#include "aids/lives/LossWarningsLayout.h"
#include "aids/lives/RetryPopupView.h"
#include "aids/powerups/PowerUpSelection.h"
#include "aids/powerups/PowerUpsLayout.h"
#include "art/Kit.h"
#include "core/hud/HUDMember.h"
#include "core/time/PersistentTimerController.h"
#include "core/time/PersistentTimerView.h"
#include "core/time/TimeStamper.h"
#include "core/widgets/SimpleButtonView.h"

namespace game {
namespace {

constexpr float kCounterWidth = 300;
constexpr float kCounterX = 215;
constexpr float kPictureSize = 250;
constexpr Vec2 kMainButtonSize{640, 170};
// The out-of-lives card: with offers under it, as short as its content and higher. Card and offers, page dots
// included, then rest just above the navigation bar of the shortest screen, 1920 units high, and above its selected
// tab, which rises 35 units out of it, while the card's title stays clear of the counters lifted above it.
constexpr float kCardWithOffers = 1172, kCardWithoutOffers = 1450;
constexpr float kCarouselHeight = 396, kCarouselGap = 12, kFootRoom = kit::kNavbarHeight + 48;
// Added up from the screen's bottom edge at -960: the foot, 396 of offers, 12 of gap and half the
// card, 586, which makes kFootRoom + 34. The card alone comes to -960 + 725, so kFootRoom - 235;
// offers therefore raise the card's middle by 269 units.
constexpr float kCardWithOffersY = -1920.f / 2 + kFootRoom + kCarouselHeight + kCarouselGap + kCardWithOffers / 2;
// Alone, it rests on the same foot.
constexpr float kCardWithoutOffersY = -1920.f / 2 + kFootRoom + kCardWithoutOffers / 2;

// What InstallLives needs again after the counter is built: view and timer for the controller,
// timerView for the out-of-lives popup, and heart for the two punch animations.
struct Counter {
    Ref<LifeView> view;
    Ref<LifeTimer> timer;
    Ref<PersistentTimerView> timerView;
    Ref<Object> heart;
};

Counter BuildCounter(ui::Node parent) {
    const kit::PillParts pill = kit::Pill(parent, "LivesHUD", "heart", kCounterWidth);
    // The place is set before LifeView is added, because its OnCreate records the anchors and
    // position found here as the ones to return to.
    pill.root.Anchor(ui::kTopLeft).At(kCounterX, -kit::kHudHeight / 2).Hidden();
    pill.root.Add<HUDMember>(HUDElement::Lives);
    // The number is a child of the heart, so a punch of the heart scales both together.
    const auto count = kit::Label(pill.icon, "5", 50).Named("LivesCount").At(0, 4);

    Counter counter;
    counter.view = pill.root.Add<LifeView>();
    counter.view->lifeText = count;
    counter.heart = pill.icon->SceneObject();

    counter.timerView = pill.root.Add<PersistentTimerView>();
    counter.timerView->timerTexts.push_back(pill.label);
    const auto controller = pill.root.Add<PersistentTimerController>();
    // The same 1800 seconds as the default of LifeSystemConfig::LifeCooldown. If that default
    // changes, change this too; other lengths reach the controller through LifeTimer.
    controller->data = {TimeStamper::kLifeTimerKey, 1800};
    controller->view = counter.timerView;
    counter.timer = pill.root.Add<LifeTimer>();
    counter.timer->timerController = controller;
    // The label is in both lists: the timer view writes the remaining time into it, and
    // LifeTimer::ShowFull writes "FULL".
    counter.timer->timerTexts.push_back(pill.label);
    return counter;
}

// Builds either popup of a lost level. The warnings, buttons and offer place are common to both;
// only the picture and the line under it differ by View.
template <class View>
Ref<View> BuildFailed(ui::Node canvas, std::string name, std::string title) {
    const auto popup = kit::Popup(canvas, std::move(name), title);
    const auto view = popup.root.Add<View>();
    const ui::Node normal = popup.body.Child("Default").Size(700, 0).Column(18);
    const ui::Node picture = normal.Child("Offer").Size(560, kPictureSize).Row(24);
    BuildLossWarnings(popup.body, popup.title, normal, view->warnings);
    // Moved only now, because kit::Popup above still had to read the title.
    view->warnings.titleString = std::move(title);

    view->buttonCoins = SimpleButtonView::On(
        kit::Button(popup.footer, "Continue", kit::Green, kMainButtonSize).Named("ContinueButton"));
    BuildGiveUpButtons(popup.footer, popup.closeButton, *view);
    // Render uses `offers` without a check, so this callback must have run before the popup is
    // first shown.
    LeaveOfferPlace(popup.panel, [view](Ref<EndGameOffers> offers) { view->offers = offers; });

    // It has to be `if constexpr`: extraTimeLabel exists only in the out-of-time view, and a plain
    // `if` would not compile for the other one.
    if constexpr (std::is_same_v<View, LifeFailedPopupOutOfTimerView>) {
        kit::Icon(picture, "clock", kPictureSize);
        view->extraTimeLabel = kit::Label(picture, "+30", 130).Size(260, 160);
        kit::Paragraph(normal, "Keep playing with extra time!", 50, 700);
    } else {
        const ui::Node tile = kit::Icon(picture, "tile", kPictureSize);
        kit::Icon(tile, "plus", 120, kit::Green.top).Anchor(ui::kTopRight).At(-20, -20);
        // "+3" and the plural line only hold the place until FillExtraTiles writes the remote
        // count at each Render. The out-of-time popup leaves both fields empty.
        view->tileCountText = kit::Label(picture, "+3", 130).Size(220, 160);
        view->tileTitleCountText = kit::Paragraph(normal, "Keep playing with additional tiles!", 50, 700);
    }
    return view;
}

Ref<RetryPopupView> BuildRetry(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "RetryPopup", "Level failed", {.swatch = kit::Purple});
    const auto view = popup.root.Add<RetryPopupView>();
    view->levelText = kit::Caption(popup.body, "LEVEL 1", 56).Size(600, 70);
    view->loseLife = LossPicture(popup.body, "LoseLife", "heart_broken", "You lost a life.");
    view->unlimitedLife = LossPicture(popup.body, "UnlimitedLife", "heart_infinite", "Your lives are unlimited!");
    view->buttonRetry =
        SimpleButtonView::On(kit::Button(popup.footer, "Try again", kit::Green, kMainButtonSize).Named("RetryButton"));
    view->holderPowerUp = BuildPowerUpRetryForm(popup.footer, 780)->SceneObject();
    // The retry popup has no quit button of its own in the footer; its close button does that
    // work.
    view->buttonQuit = SimpleButtonView::On(popup.closeButton);
    return view;
}

Ref<LifeGetMorePopupView> BuildGetMore(ui::Node canvas, Ref<PersistentTimerView> timerView) {
    const auto popup = kit::Popup(canvas, "LifeGetMorePopup", "No lives left", {.swatch = kit::Red});
    const auto view = popup.root.Add<LifeGetMorePopupView>();
    const ui::Node heart = kit::Icon(popup.body, "heart", kPictureSize);
    kit::Label(heart, "0", 110).At(0, 8);
    kit::Caption(popup.body, "Next life in", 50, 600).Size(600, 64);
    const auto remaining = kit::Label(popup.body, "", 90, 600).Named("NextLifeTime").Size(600, 110);
    // Joins the counter's own timer view, so the popup needs no second timer. LifeTimer::ShowFull
    // does not reach this label, as it is not in that timer's list.
    timerView->timerTexts.push_back(remaining);

    view->buttonCoins =
        SimpleButtonView::On(kit::Button(popup.footer, "REFILL", kit::Green, kMainButtonSize).Named("RefillButton"));
    // The ad button gets a holder of its own because Render shows or hides the holder, by the
    // remote setting, and not the button.
    const ui::Node adHolder = popup.footer.Child("LifeAd").Size(kMainButtonSize.x, 150);
    const auto ad = kit::Button(adHolder, "+1 life", kit::Blue, {520, 150}).Named("LifeAdButton");
    kit::Icon(ad->face, "video", 90).Anchor(ui::kMiddleLeft).At(70, 6);
    view->buttonAd = SimpleButtonView::On(ad);
    view->buttonAdParent = adHolder;
    view->closeButton = popup.closeButton;
    // The offers hang under the card, which rises to make room for them.
    LeaveOfferPlace(popup.panel, [view](Ref<EndGameOffers> offers) {
        // Measured from the card's bottom edge to the middle of the offers: 12 of gap plus half of
        // 396 is 210 units down. The sums behind kCardWithOffersY rest on the same two constants,
        // so card and offers move together.
        ui::Node(offers->SceneObject()).Anchor(ui::kBottom).At(0, -kCarouselGap - kCarouselHeight / 2).Floating();
        view->offers = offers;
    });
    view->background = popup.panel;
    view->body = popup.body;
    // Place picks one of these two by the number of offers on show: 1172 high with offers, 1450
    // without.
    view->withOffers = {kCardWithOffers, kCardWithOffersY};
    view->withoutOffers = {kCardWithoutOffers, kCardWithoutOffersY};
    return view;
}

void BuildNotificationSheet(Ref<LocalNotificationSystem> notifications) {
    // The sheet has a canvas in the layer over the popups, so a reminder can appear while one of
    // them is open.
    const auto popup = kit::Popup(kit::Canvas("LivesReminder", kit::kOverPopupLayer), "LivesReminderSheet", "",
                                  {.swatch = kit::Green});
    kit::Icon(popup.body, "heart", 200);
    const auto text = kit::Paragraph(popup.body, "", 50, 700);
    const auto ok = kit::Button(popup.footer, "OK", kit::Green, {400, 150}).Named("ReminderOkButton");
    const ui::Node root = popup.root;
    const auto close = [root] { root->SetActive(false); };
    ok->onClick.Add(root, close);
    popup.closeButton->onClick.Add(root, close);
    // Both texts are written before the sheet is switched on, so it never appears with those of an
    // earlier reminder. The lambda keeps its own handles, as `popup` ends with this function.
    notifications->showSheet = [root, title = popup.title, text](const std::string& heading, const std::string& body) {
        title->SetText(heading);
        text->SetText(body);
        root->SetActive(true);
    };
}

Action Punch(Ref<Object> heart, float by) {
    return [heart, by] {
        // A punch can begin while the last one still runs. Without ending that one and going back
        // to a scale of 1, the new punch would start from a half-swollen heart and settle at the
        // wrong size. A `by` of 0.3 swells the heart for a gained life; -0.25 shrinks it for a
        // lost one.
        Tween::KillAll(heart);
        heart->SetLocalScale(Vec3(1));
        Tween::PunchScale(heart, Vec3(by), 0.35f);
    };
}

}  // namespace

void InstallLives() {
    const Counter counter = BuildCounter(kit::SafeArea(kit::Canvas("LivesCanvas", kit::kWalletLayer)));
    const ui::Node popups = kit::Canvas("LivesPopups", kit::kPopupLayer);

    const Ref<Object> root = Object::Create("Lives");
    const auto lives = root->Add<LifeController>();
    lives->view = counter.view;
    lives->timer = counter.timer;
    lives->failedPopupOutOfSlots = BuildFailed<LifeFailedPopupView>(popups, "LifeFailedPopup", "Out of space!");
    lives->failedPopupOutOfTime =
        BuildFailed<LifeFailedPopupOutOfTimerView>(popups, "LifeFailedOutOfTimePopup", "Out of time!");
    lives->retryPopup = BuildRetry(popups);
    // Needs the timer view made by BuildCounter, so the counter must be built before this popup.
    lives->getMorePopup = BuildGetMore(popups, counter.timerView);
    lives->feelIncrease = Punch(counter.heart, 0.3f);
    lives->feelDecrease = Punch(counter.heart, -0.25f);

    root->Add<EarlyExitHandler>();
    // The notification system sits on the same object as the controller and receives its way of
    // showing a reminder here, as the `showSheet` function.
    BuildNotificationSheet(root->Add<LocalNotificationSystem>());
}

}  // namespace game
