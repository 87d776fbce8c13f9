#pragma once

#include "Prelude.h"
#include "core/pool/SimpleObjectPool.h"

namespace game {

/// The coin counter in the top bar.
class MoneyHUDView : public Component {
public:
    void Render(int value) { amount->SetText(std::to_string(value)); }
    void ShowMoneyAddParticle();
    void OnLaunchPadVisible(bool isVisible) { onLaunchpadEvent_ = isVisible; }

    Event<> OnTapped;

    Ref<ui::Text> amount;
    Ref<ui::Image> icon;
    Ref<ui::Button> button;
    PoolTemplate addParticle;
    /// The particles take its place.
    Ref<Object> particleMarker;
    // Where it stands, from the top centre, when the home screen's top bar has more to hold.
    float xBesideProfile = 0;
    float xBesideQuestBar = 0;

protected:
    void OnCreate() override;

private:
    void HandleTapped();
    void ReportShopOpened() const;
    void Place();

    Vec2 initialPosition_{0};
    Vec3 iconScale_{1};
    Tween iconTween_;
    bool topBarShown_ = false;
    /// The top bar is in its home layout.
    bool onLaunchpad_ = false;
    /// The home screen is visible, on whichever tab.
    bool onLaunchpadEvent_ = false;
};

}  // namespace game
