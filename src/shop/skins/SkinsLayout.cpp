/*
 * Builds the skins tab of the shop, the popup that offers a single skin, and the rails laid on the
 * road. Each builder creates its nodes, hangs a view or manager component on them and stores
 * references to the parts there, so that the components can switch and fill them without a search.
 * Nothing here reads what is owned or selected, and the price text starts empty.
 */
#include "shop/skins/SkinsLayout.h"

#include "art/Kit.h"
#include "art/MeshBuilder.h"
#include "art/Models.h"
#include "board/stage/StagePlan.h"
#include "shop/skins/RoadDecorationManager.h"
#include "shop/skins/SkinOfferMediator.h"
#include "shop/skins/SkinOfferView.h"
#include "shop/skins/SkinProductView.h"
#include "shop/skins/SkinShopMediator.h"

namespace game {
namespace {

constexpr Vec2 kCard{470, 500};
constexpr int kCardsPerRow = 2;
constexpr float kRailsHalfLength = 40;
constexpr float kRailGauge = 1.1f;
constexpr float kSleeperPitch = 1.1f;
constexpr Color kSteel = Color::Hex(0x8C93AD);
constexpr Color kSleeper = Color::Hex(0x7A5536);

// The three state plates share one size and one spot, (0, -190), so they cover one another unless
// just one is active.
Ref<SkinProductView> BuildCard(ui::Node row, BusSkin skin) {
    const auto button = kit::BareButton(row, fmt::format("Skin{}", SkinName(skin)), kCard);
    const ui::Node face = button->face;
    kit::Box(face, "Plate", kit::Chunky(kit::Cream, 44, 14)).Size(kCard.x, kCard.y);
    kit::Icon(face, SkinIcon(skin), 300).At(0, 70);
    kit::Caption(face, SkinTitle(skin), 54, kCard.x - 40).At(0, -110);

    const auto card = button.Add<SkinProductView>();
    card->skin = skin;
    card->button = button;
    card->selected = ui::Node(kit::Box(face, "Selected", kit::Chunky(kit::Green, 30, 8)).Size(330, 96).At(0, -190));
    kit::Label(card->selected, "<sprite=check> In use", 44, 300);
    card->deselected = ui::Node(kit::Box(face, "Owned", kit::Chunky(kit::Blue, 30, 8)).Size(330, 96).At(0, -190));
    kit::Label(card->deselected, "Use", 48, 300);
    card->purchasable = ui::Node(kit::Box(face, "ForSale", kit::Chunky(kit::Orange, 30, 8)).Size(330, 96).At(0, -190));
    card->cost = kit::Label(card->purchasable, "", 48, 300);
    return card;
}

MeshPtr RailsMesh() {
    using namespace stage;
    art::MeshBuilder builder;
    const float y = kRoadY + 0.04f;
    builder.Paint(kSleeper);
    // With a pitch of 1.1 from -40 this lays 73 sleepers, the last near x = 39.2, so the row ends
    // a little short of the rails.
    for (float x = -kRailsHalfLength; x <= kRailsHalfLength; x += kSleeperPitch) {
        builder.Box({x, y, kBusZ}, {0.36f, 0.08f, kRailGauge + 0.7f});
    }
    builder.Paint(kSteel);
    for (const float side : {-1.f, 1.f}) {
        // The sides -1 and 1 put the rails 0.55 either way of kBusZ; the sleepers, 1.8 wide, reach
        // past both.
        builder.Box({0, y + 0.08f, kBusZ + side * kRailGauge / 2}, {kRailsHalfLength * 2, 0.1f, 0.12f});
    }
    return builder.Build();
}

}  // namespace

void BuildSkinsPage(ui::Node tab) {
    const auto scroll = kit::ScrollList(tab, 36, {0, 30, 0, 60});
    const auto mediator = tab.Add<SkinShopMediator>();
    ui::Node row;
    for (size_t i = 0; i < kBusSkins.size(); ++i) {
        // Cards 0 and 1 share a row and card 2 opens the next. Index 0 opens one too, so BuildCard
        // never gets the empty node. An odd number of skins leaves a single card in the last row.
        if (i % kCardsPerRow == 0) row = ui::Node(scroll->content).Child("Row").Row(36);
        mediator->productViews.push_back(BuildCard(row, kBusSkins[i]));
    }
}

Ref<SkinOfferMediator> BuildSkinOffer(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "SkinOfferPopup", "New look!", {.swatch = kit::Orange});
    const auto view = popup.root.Add<SkinOfferView>();
    view->holder = popup.root;
    const ui::Node picture = popup.body.Child("Picture").Size(480, 380);
    kit::Sunburst(picture, 520);
    view->icon = kit::Icon(picture, "vehicle_plane", 360);
    view->name = kit::Caption(popup.body, "", 60, 700);
    kit::Paragraph(popup.body, "Every bus of yours, in a new shape.", 44, 700);
    view->buyButton = kit::Button(popup.footer, "", kit::Green).Named("BuySkinButton");
    view->closeButton = popup.closeButton;
    // Sits on the parent, outside the node stored as holder, so switching the holder off leaves
    // the mediator active.
    const auto mediator = popup.root->Parent()->Add<SkinOfferMediator>();
    mediator->view = view;
    return mediator;
}

void BuildRoadDecorations() {
    const auto manager = Object::Create("RoadDecorations")->Add<RoadDecorationManager>();
    manager->tracks = art::Piece(manager->SceneObject(), "Tracks", RailsMesh())->SceneObject();
}

}  // namespace game
