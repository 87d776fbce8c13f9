#pragma once

#include "Prelude.h"

namespace game {

class IAPOfferManager;

enum class IAPOfferSpecialButtonSkin {
    Halloween,
    ThanksGiving,
    CyberMonday,
    BlackFriday,
    Christmas,
    LunarNewYear,
    ValentinesDay,
    StPatricksDay,
    EasterEgg,
    Surfers,
    GoldenHour,
    July4th,
};

class EventHomeButton;

/// The button of the one seasonal special offer, in the season's skin: its own part of its home button.
class IAPOfferSpecialButton : public Component {
public:
    struct SkinDatas {
        IAPOfferSpecialButtonSkin ID;
        Ref<Object> BG;
        /// Plays once as it appears, then idles; or loops; or stands still.
        Ref<Object> Skeleton;
    };

    void Initialize(Ref<IAPOfferManager> manager, Action onClick, IAPOfferSpecialButtonSkin skinID);
    void SetSkin(IAPOfferSpecialButtonSkin skinID);
    /// Plays the skin's animation, when the button is on screen.
    void OnShown();
    std::optional<IAPOfferSpecialButtonSkin> CurrentSkin() const { return currentSkinID_; }

    std::vector<SkinDatas> skinDatas;
    Ref<ui::Button> button;
    Ref<EventHomeButton> home;

private:
    Ref<IAPOfferManager> manager_;
    Action onClick_;
    std::optional<IAPOfferSpecialButtonSkin> currentSkinID_;
    Tween trackEntry_;
};

}  // namespace game
