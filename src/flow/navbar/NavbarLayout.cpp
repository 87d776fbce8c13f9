/*
 * Builds the navigation bar and the frame of the pages its tabs open. BuildNavbar creates the
 * mediator with its two looks, then adds the tabs from left to right. Each tab appends itself to
 * the mediator's lists, which are later matched by index, so the looks and the animation mediator
 * must be in place before the first tab is added.
 */
#include "flow/navbar/NavbarLayout.h"

#include "art/Kit.h"
#include "flow/navbar/NavbarAnimationMediator.h"
#include "flow/navbar/NavbarMediator.h"

namespace game {

namespace {

struct Tab {
    NavbarButtonType type;
    std::string name;
    std::string icon;
    std::string endGameIcon;
};

// The order is the order on screen, with Home in the middle of either bar. Only Ranking changes
// its icon for the end game, from trophy to crown.
std::vector<Tab> TabsOf(bool threeButtons) {
    using enum NavbarButtonType;
    const Tab shop{Shop, "Shop", "shop", "shop"};
    const Tab home{Home, "Home", "home", "home"};
    const Tab skins{Skins, "Skins", "bus", "bus"};
    if (threeButtons) return {shop, home, skins};
    return {shop, skins, home, {LeaderBoard, "Ranking", "trophy", "crown"}, {Teams, "Teams", "team", "team"}};
}

// The icon list stays empty here; AddTab fills it, one entry per tab.
NavbarMediator::Look LookFrom(const kit::Swatch& bar, const kit::Swatch& selection) {
    return {.bar = {bar.top, bar.bottom, 0, bar.edge, 6, 0, kWhite.WithAlpha(0.25f)},
            .selection = kit::Chunky(selection, 44, 0),
            .underBar = bar.bottom};
}

/// A selected tab's plate rises out of the bar, and its icon makes way for its name.
Ref<Animator> AnimateTab(ui::Node tab, Ref<ui::Box> plate, Ref<ui::Image> icon, Ref<ui::Text> label) {
    // `raised` runs from 0, at rest, to 1, selected; at 0.5 the plate is at -40, the icon at 26
    // and its scale 1.11. Out-back passes 1 before it settles, so the alphas take the clamped
    // value and the movement the raw one.
    const auto pose = [=](float raised) {
        const float shown = std::clamp(raised, 0.0f, 1.0f);
        plate->SetAlpha(shown);
        plate->SceneObject()->SetAnchoredPosition({0, Lerp(-60.0f, -20.0f, raised)});
        icon->SceneObject()->SetAnchoredPosition({0, Lerp(0.0f, 52.0f, raised)});
        icon->SceneObject()->SetLocalScale(Lerp(1.0f, 1.22f, raised));
        label->SetAlpha(shown);
    };
    constexpr float kOpenSeconds = 0.28f;
    constexpr float kCloseSeconds = 0.15f;
    const auto animator = tab.Add<Animator>();
    animator->AddClip(NavbarAnimation::kOpen, kOpenSeconds).Track([=](float time) {
        pose(Eased(Ease::OutBack, time / kOpenSeconds));
    });
    // Closing is linear and starts from the fully raised pose, so half of it is gone after 0.075
    // seconds.
    animator->AddClip(NavbarAnimation::kClose, kCloseSeconds).Track([=](float time) {
        pose(1 - time / kCloseSeconds);
    });
    // Puts the tab in its lowered pose before any clip has played.
    pose(0);
    return animator;
}

/// `span` is the share of the bar's width from which, and up to which, the tab reaches.
void AddTab(ui::Node bar, const Tab& tab, Vec2 span, NavbarMediator& navbar) {
    const auto button = kit::BareButton(bar, tab.name + "Tab", Vec2(0)).Anchors({span.x, 0}, {span.y, 1});
    const ui::Node face = button->face;
    const auto plate = kit::Box(face, "Selection", navbar.defaultLook.selection).Size(0, 300).StretchX(6);
    const auto icon = kit::Icon(face, tab.icon, 130);
    const auto label = kit::Label(face, tab.name, 46, 190).At(0, -56);

    const auto view = button.Add<NavbarButton>();
    view->button = button;
    view->navbarButtonType = tab.type;
    view->icon = icon;
    // Hidden until the mediator's SetIndicatorLeaderBoardButton turns it on for this tab's type.
    view->indicator = kit::Badge(icon, "!", kit::Red, 52).root.Anchor(ui::kTopRight).At(-6, -12).Hidden();

    // ChangeSection pairs button i with icon i of the chosen look through `at`, so each tab must
    // add one entry to both icon lists.
    navbar.navbarButtons.push_back(view);
    navbar.selectionImages.push_back(plate);
    navbar.defaultLook.icons.push_back(tab.icon);
    navbar.endGameLook.icons.push_back(tab.endGameIcon);
    navbar.navbarAnimationMediator->animations.push_back({tab.type, AnimateTab(button, plate, icon, label)});
}

}  // namespace

Ref<NavbarMediator> BuildNavbar(ui::Node canvas, bool threeButtons) {
    const ui::Node bar = kit::SafeArea(canvas).Child("Navbar").Size(0, kit::kNavbarHeight).Dock(ui::kBottom).StretchX();
    const auto navbar = bar.Add<NavbarMediator>();
    navbar->navBarThreeButton = threeButtons;
    navbar->group = bar.Add<ui::Group>();
    navbar->navbarAnimationMediator = bar.Add<NavbarAnimationMediator>();
    navbar->defaultLook = LookFrom(kit::Indigo, kit::Blue);
    navbar->endGameLook = LookFrom(kit::Purple, kit::Orange);

    navbar->barImage = kit::Box(bar, "Bar", navbar->defaultLook.bar).Stretch({-12, 0, -12, -12});
    // Fills what a system bar leaves below the safe area.
    navbar->underBarImage =
        kit::Box(bar, "UnderBar", kit::Flat(kWhite)).Size(0, 300).Anchor(ui::kBottom).Pivot(ui::kTop).StretchX();
    // The box itself is plain white, so the colour alone tints it, and ChangeSection has only that
    // to swap.
    navbar->underBarImage->color = navbar->defaultLook.underBar;

    const std::vector<Tab> tabs = TabsOf(threeButtons);
    // Each tab gets an equal share of the width: with five tabs the second spans 0.2 to 0.4.
    for (size_t i = 0; i < tabs.size(); ++i) AddTab(bar, tabs[i], Vec2(i, i + 1) / float(tabs.size()), *navbar);
    return navbar;
}

NavbarPage BuildNavbarPage(std::string name, std::string title, const kit::Swatch& swatch) {
    constexpr float kTitleHeight = 130;
    const ui::Node root = kit::Canvas(std::move(name), kit::kPageLayer).Hidden();
    // The backdrop sits on the root, outside the safe area, so it also covers the screen's edges;
    // title and content stay inside.
    kit::Box(root, "Backdrop", {.top = swatch.bottom, .bottom = swatch.edge}).Stretch(-4).Add<ui::HitArea>();
    const ui::Node safe = kit::SafeArea(root);
    const auto heading = kit::Label(safe, std::move(title), 92, 900).Anchor(ui::kTop).At(0, -kit::kHudHeight - 50);
    kit::SpringIn(heading);
    // The content starts below the HUD and a title band of 130, and ends above the bar, which
    // stays usable while the page is open.
    return {root, heading, safe.Child("Content").Stretch({0, kit::kHudHeight + kTitleHeight, 0, kit::kNavbarHeight})};
}

}  // namespace game
