#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "platform/time/DateTime.h"

namespace game {

class RemainingTimeText;

/// The home button of a live event or a timed offer. It stands in a side column and stays hidden until its event
/// says that it runs; from then on it is shown while the event wants it, counts down to the event's end and shows
/// the event's badge, hides while a full-screen event is open and asks the event again once that closes or the home
/// screen shows. What is the event's own (a bar, a "+N" flight, an icon of the season) is built beside it on `face`
/// and kept up to date by `update`.
class EventHomeButton : public Component {
public:
    struct Life {
        /// Whether the event wants its button now; empty for always while it runs.
        std::function<bool()> wanted;
        /// Brings the event's own parts up to date, just before the button is shown or hidden.
        Action update;
        /// Called once the countdown has run out, after the button has hidden.
        Action ended;
        /// The button stays once the countdown has run out, for what the event still shows on it.
        bool outlastsCountdown = false;
    };

    /// The event runs: the countdown ends at `end`. The first call subscribes the button; a later one replaces the
    /// countdown and the life.
    void Run(const std::string& timerId, DateTime end, bool localTime, Life life);
    /// The event runs and shows its time itself.
    void Run(Life life);
    /// The event is over for this session: the button hides and stays away.
    void Stop();
    /// Asks the event again whether it wants its button, unless a full-screen event covers it.
    void Refresh();

    /// A tap calls `open`, which answers whether the tap is to be felt: the soft haptic plays then.
    void OnTap(std::function<bool()> open);

    /// A count on the badge, or its "!" for none counted; hidden when `shown` is false.
    void SetBadge(bool shown, int count = 0);

    Ref<ui::Button> button;
    Ref<RemainingTimeText> countdown;
    Ref<Object> badge;
    Ref<ui::Text> badgeLabel;

private:
    void Subscribe();

    Life life_;
    std::function<bool()> open_;
    bool subscribed_ = false;
    bool running_ = false;
    bool covered_ = false;
};

struct EventHomeButtonParts;

/// How a home button looks: its object's name (which the tests tap), its plate and icon, where its countdown and
/// badge stand. The size is that of every side button.
struct EventHomeButtonLook {
    std::string canvas;
    std::string name;
    kit::Swatch plate;
    Vec2 plateSize{160, 160};
    float plateY = 30;
    std::string icon;
    float iconSize = 130;
    float iconY = 36;
    /// Draws the event's own icon on the face in place of `icon`, under the countdown and the badge; the parts
    /// are those built so far.
    std::function<void(const EventHomeButtonParts& parts)> drawIcon;
    /// The countdown's clock, at this height on the face; none when the event shows its time otherwise.
    std::optional<float> clockY;
    /// The red badge in the top right corner.
    bool badge = false;
    /// The button within a holder of the same name, which leaves room beside the button for the event's parts.
    bool holder = true;
    bool left = true;
};

struct EventHomeButtonParts {
    /// The object that the column holds and the component sits on.
    ui::Node root;
    ui::Widget<ui::Button> button;
    ui::Node face;
    /// The countdown's box, when the look has one.
    ui::Node clock;
    Ref<EventHomeButton> view;
};

/// Builds a hidden home button in its side column.
EventHomeButtonParts BuildEventHomeButton(const EventHomeButtonLook& look);

}  // namespace game
