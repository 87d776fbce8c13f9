/*
 * Keeps an event's home button in step with the event, and builds the button's objects. Visibility
 * rests on three things: whether the event runs, whether a full-screen event covers the home
 * screen, and what the event answers when asked. `Run`, the launchpad's return and the closing of
 * a full-screen event all lead to `Refresh`, which weighs them; `Stop` hides the button until the
 * next `Run`.
 */
#include "flow/launchpad/EventHomeButton.h"

#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "flow/launchpad/SideColumnMember.h"

namespace game {

void EventHomeButton::Subscribe() {
    if (std::exchange(subscribed_, true)) return;
    Hub().OnLaunchPadVisible.Add(this, [this](bool visible) {
        if (visible) Refresh();
    });
    Hub().OnFullScreenEventOpened.Add(this, [this] {
        // Noted even while the button is stopped, so that a `Run` under an open full-screen event
        // leaves it hidden.
        covered_ = true;
        if (running_) SceneObject()->SetActive(false);
    });
    Hub().OnFullScreenEventClosed.Add(this, [this] {
        // Must come before `Refresh`, which does nothing while covered.
        covered_ = false;
        Refresh();
    });
}

void EventHomeButton::Run(Life life) {
    Subscribe();
    life_ = std::move(life);
    running_ = true;
    Refresh();
}

void EventHomeButton::Run(const std::string& timerId, DateTime end, bool localTime, Life life) {
    Subscribe();
    life_ = std::move(life);
    // Set before the countdown starts: an end that has passed can call `Stop` at once, and setting
    // this later would undo it.
    running_ = true;
    // Without a countdown `end` goes unused, and nothing here calls `Stop` or `ended`.
    if (countdown) {
        countdown->Initialize(localTime);
        // An end that has passed already hides the button here.
        countdown->SetEndTime(timerId, end, [this] {
            if (!life_.outlastsCountdown) Stop();
            Call(life_.ended);
        });
    }
    // Has no effect if the countdown has just stopped the button.
    Refresh();
}

void EventHomeButton::Stop() {
    running_ = false;
    SceneObject()->SetActive(false);
}

void EventHomeButton::Refresh() {
    if (!running_ || covered_) return;
    Call(life_.update);
    SceneObject()->SetActive(!life_.wanted || life_.wanted());
}

void EventHomeButton::OnTap(std::function<bool()> open) {
    if (!open_) {
        // The listener reads `open_` at the moment of the tap, so once an action is set, a later
        // call replaces it without adding a second listener.
        button->onClick.Add(this, [this] {
            if (open_ && open_()) Service<IHapticAPI>()->PlaySoft();
        });
    }
    open_ = std::move(open);
}

void EventHomeButton::SetBadge(bool shown, int count) {
    if (!badge) return;
    badge->SetActive(shown);
    if (badgeLabel) badgeLabel->SetText(count > 0 ? fmt::to_string(count) : "!");
}

EventHomeButtonParts BuildEventHomeButton(const EventHomeButtonLook& look) {
    constexpr Vec2 kSize{180, 230};
    const ui::Node canvas = kit::Canvas(look.canvas, kit::kHomeLayer);
    EventHomeButtonParts parts;
    if (look.holder) {
        // The component sits on the holder, so hiding the button also hides whatever the event has
        // built beside it.
        parts.root = canvas.Child(look.name).Size(kSize.x, kSize.y);
        parts.root.Add<SideColumnMember>()->left = look.left;
        parts.view = parts.root.Add<EventHomeButton>();
        parts.button = kit::BareButton(parts.root, look.name, kSize);
    } else {
        parts.button = kit::BareButton(canvas, look.name, kSize);
        parts.root = parts.button;
        parts.root.Add<SideColumnMember>()->left = look.left;
        parts.view = parts.root.Add<EventHomeButton>();
    }
    parts.root->SetActive(false);
    parts.view->button = parts.button;
    parts.face = parts.button->face;
    kit::Box(parts.face, "Plate", kit::Chunky(look.plate, 40, 10))
        .Size(look.plateSize.x, look.plateSize.y)
        .At(0, look.plateY);
    if (look.drawIcon) {
        look.drawIcon(parts);
    } else if (!look.icon.empty()) {
        kit::Icon(parts.face, look.icon, look.iconSize).At(0, look.iconY);
    }
    if (look.clockY) {
        parts.clock =
            kit::Box(parts.face, "Clock", kit::Flat(kit::kNavy.WithAlpha(0.7f), 22)).Size(170, 44).At(0, *look.clockY);
        parts.view->countdown = kit::Label(parts.clock, "", 32, 160).Add<RemainingTimeText>();
    }
    if (look.badge) {
        const kit::BadgeParts badge =
            kit::Badge(parts.face.Child("BadgeCorner").Size(60, 60).At(62, 112), "0", kit::Red, 64);
        parts.view->badge = badge.root;
        parts.view->badgeLabel = badge.label;
        parts.view->badge->SetActive(false);
    }
    return parts;
}

}  // namespace game
