/*
 * Builds the counter, the coin flight and the ticket notice, and wires them together. The counter
 * has to come first, since the mediator draws through it and the flying coins aim at it. The
 * effects share a canvas of their own, apart from the counter's.
 */
#include "flow/wallet/WalletLayout.h"

#include "art/Kit.h"
#include "core/hud/HUDMember.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/WalletAPI.h"
#include "flow/wallet/CoinCollectUI.h"
#include "flow/wallet/MoneyHUDMediator.h"
#include "flow/wallet/TicketSpentPopup.h"

namespace game {
namespace {

constexpr Vec2 kCounterSize{320, 110};

Target BuildAddParticle(Ref<Object> parent) {
    const auto sparkles = kit::Sparkles(parent, 130).Named("MoneyAddParticle");
    sparkles->settings.burst = 6;
    // The view shows a pooled particle just by activating it, so the burst has to start on enable.
    sparkles->settings.playsOnEnable = true;
    return sparkles;
}

Ref<MoneyHUDView> BuildMoneyHUD(ui::Node parent) {
    const auto button =
        kit::BareButton(parent, "MoneyHUD", kCounterSize).Anchor(ui::kTopRight).At(-470, -kit::kHudHeight / 2);
    const kit::PillParts pill = kit::Pill(button->face, "Coins", "coin", kCounterSize.x);
    const ui::Node plus = kit::Box(pill.root, "Plus", kit::Chunky(kit::Green, 26, 5)).Size(52, 54);
    kit::Icon(plus.Anchor(ui::kMiddleRight).At(-6, -30), "plus", 30).At(0, 2);

    const Ref<MoneyHUDView> view = button.Add<MoneyHUDView>();
    view->button = button;
    view->amount = pill.label;
    view->icon = pill.icon;
    view->addParticle = {"MoneyAddParticle", BuildAddParticle};
    // One marker serves two uses: the particles appear at it and the flying coins end at it.
    view->particleMarker = ui::Node(pill.icon).Child("ParticleMarker");
    view->xBesideProfile = 196;
    view->xBesideQuestBar = 105;
    button.Add<HUDMember>(HUDElement::Coins);
    return view;
}

void BuildCoinCollect(ui::Node canvas, Ref<MoneyHUDView> counter) {
    const auto animator = ui::Node(counter).Add<Animator>();
    // The bump scales the number while the view's own pop scales the icon, so the two can overlap
    // without driving the same object.
    animator->AddClip("Bump", 0.15f).UniformScale(counter->amount, {{0, 1.2f}, {0.15f, 1}});

    const auto collect = canvas.Add<CoinCollectUI>();
    collect->coinTemplate = [](ui::Node parent) -> ui::Node { return kit::Icon(parent, "coin", 100); };
    collect->holderCoins = canvas;
    collect->coinWalletEnd = counter->particleMarker;
    collect->feelBump = [animator] { animator->Play("Bump"); };
    // CoinCollectUI registers itself under its own type; this adds the interface, for callers that
    // know only ICoinFlight.
    ServiceLocator::Add<ICoinFlight>(collect);
}

void BuildTicketSpent(ui::Node canvas) {
    constexpr float kSeconds = 1.2f;
    const ui::Node notice = canvas.Child("TicketSpent").Hidden();
    kit::Icon(notice, "glow", 520, kit::kGold);
    kit::Icon(notice, "ticket", 280).Turned(12);
    kit::Label(notice, "-1", 110).At(150, -110);

    // The animator sits on the canvas because the notice itself is hidden between plays.
    const auto animator = canvas.Add<Animator>();
    // The notice pops to 1.2 by 0.18 s and settles at 1 by 0.3 s. It rises from 0.6 s, fades from
    // 0.8 s and is hidden by the cue at 1.2 s.
    animator->AddClip("Spend", kSeconds)
        .UniformScale(notice, {{0, 0}, {0.18f, 1.2f}, {0.3f, 1}})
        .Position(notice, {{0.6f, Vec3(0, 200, 0)}, {kSeconds, Vec3(0, 420, 0)}})
        .Alpha(Ref<ui::Group>(notice.Add<ui::Group>()), {{0.8f, 1}, {kSeconds, 0}})
        .Cue(kSeconds, [notice] { notice->SetActive(false); });
    canvas.Add<TicketSpentPopup>()->feelPopup = [notice, animator] {
        notice->SetActive(true);
        animator->Play("Spend");
    };
}

}  // namespace

void InstallWallet() {
    const Ref<Object> wallet = Object::Create("Wallet");
    wallet->Add<WalletAPI>();

    const auto counter = BuildMoneyHUD(kit::SafeArea(kit::Canvas("MoneyCanvas", kit::kWalletLayer)));
    // The view must be set before the mediator's Start, which renders the balance through it.
    wallet->Add<MoneyHUDMediator>()->view = counter;

    const ui::Node effects = kit::Canvas("CurrencyEffects", kit::kFlyingLayer);
    BuildCoinCollect(effects, counter);
    BuildTicketSpent(effects);
}

}  // namespace game
