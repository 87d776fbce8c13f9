/*
 * Draws the coin counter, plays its arrival effect, reports taps and picks its place in the top
 * bar. Two hub events set the layout flags, and each then calls Place, which works out the
 * position afresh. A separate flag, set through OnLaunchPadVisible, decides only how a tap is
 * reported.
 */
#include "flow/wallet/MoneyHUDView.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "flow/navbar/NavbarMediator.h"

namespace game {
namespace {

constexpr float kParticleSeconds = 1;
constexpr int kParticlePoolSize = 5;
constexpr float kIconPopScale = 1.15f;
constexpr float kIconDipScale = 0.6f;
constexpr float kIconDipSeconds = 0.15f;
constexpr float kIconRecoverSeconds = 0.1f;

}  // namespace

// Subscribes here rather than at its start, which is late when the game opens on a level and the counter is hidden.
void MoneyHUDView::OnCreate() {
    // Place moves the counter later, so its designed position has to be kept now.
    initialPosition_ = SceneObject()->AnchoredPosition();
    iconScale_ = icon->SceneObject()->LocalScale();
    Service<SimpleObjectPool>()->AddPool(addParticle, kParticlePoolSize, SimpleObjectPoolType::MoneyAddParticle);

    button->onClick.Add(this, &MoneyHUDView::HandleTapped);
    Hub().OnTopBarShown.Add(this, [this](bool isShown) {
        topBarShown_ = isShown;
        Place();
    });
    Hub().UpdateTopBarByMainMenu.Add(this, [this](bool isHomeLayout) {
        onLaunchpad_ = isHomeLayout;
        Place();
    });
}

void MoneyHUDView::ShowMoneyAddParticle() {
    const Ref<Object> particle = Service<SimpleObjectPool>()->GetObject(addParticle);
    particle->SetParent(particleMarker->Parent(), false);
    // One above the marker's index, so the particle goes right after it among its siblings.
    particle->SetSiblingIndex(particleMarker->SiblingIndex() + 1);
    particle->SetAnchoredPosition(particleMarker->AnchoredPosition());
    particle->SetActive(true);
    Run::After(kParticleSeconds, [particle] { Service<SimpleObjectPool>()->ReturnObject(particle); });

    // Coins can land within the 0.25 s of the last pop. The old tween is stopped so that two do
    // not drive the scale together, and sizes come from the stored scale, so repeated pops do not
    // add up.
    iconTween_.Kill();
    icon->SceneObject()->SetLocalScale(iconScale_ * kIconPopScale);
    iconTween_ = Tween::Sequence(this)
                     .Append(Tween::Scale(icon, iconScale_ * kIconDipScale, kIconDipSeconds).Ease(Ease::OutQuad))
                     .Append(Tween::Scale(icon, iconScale_, kIconRecoverSeconds).Ease(Ease::InQuad));
}

void MoneyHUDView::HandleTapped() {
    ReportShopOpened();
    Log::Info("[IAP] Money HUD is tapped");
    OnTapped.Raise();
}

void MoneyHUDView::ReportShopOpened() const {
    const auto tracker = Service<ITrackAPI>();
    if (!onLaunchpadEvent_) {
        tracker->TrackShopOpenedFromCoinButton("ego");
        return;
    }
    // On the home screen the tab names the source; tabs other than Skins and Home report nothing.
    const NavbarButtonType screen = Service<NavbarMediator>()->CurrentScreen();
    if (screen == NavbarButtonType::Skins) tracker->TrackShopOpenedFromCoinButton("skins");
    if (screen == NavbarButtonType::Home) tracker->TrackShopOpenedFromCoinButton("main_menu");
}

// The profile wins over the quest bar. With no profile, a shown top bar moves the counter only
// from level 2 on; at level 1 it keeps its original corner.
void MoneyHUDView::Place() {
    const ui::Node self = SceneObject();
    if (onLaunchpad_ && RemoteValues::ProfileIsActive()) {
        self.Anchor(ui::kTop).At(xBesideProfile, initialPosition_.y);
    } else if (onLaunchpad_ && topBarShown_ && Service<ILevelBasedGameplayAPI>()->CurrentLevel() > 1) {
        self.Anchor(ui::kTop).At(xBesideQuestBar, initialPosition_.y);
    } else {
        self.Anchor(ui::kTopRight).At(initialPosition_.x, initialPosition_.y);
    }
}

}  // namespace game
