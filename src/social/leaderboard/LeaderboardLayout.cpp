#include "art/Kit.h"
#include "core/registry/AddService.h"
#include "core/registry/ServiceLocator.h"
#include "flow/navbar/NavbarLayout.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "social/leaderboard/LeaderboardPage.h"
#include "social/profile/LeaderBoardProfileView.h"
#include "social/profile/ProfileFrames.h"

namespace game {
namespace {

constexpr float kRowWidth = 960;
constexpr float kRowHeight = 130;

/// Other players' names are drawn as they stand, tags and all.
ui::Widget<ui::Text> NameText(ui::Node parent, const std::string& name, float width) {
    auto text = kit::Label(parent, name, 50, width);
    text->style.markup = false;
    text->style.align = TextAlign::Left;
    return text;
}

void BuildRow(ui::Node content, int place, const BoardPlayer& player, bool own) {
    const kit::Swatch& swatch = own ? kit::Orange : kit::Cream;
    const ui::Node row =
        kit::Box(content, fmt::format("Row{}", place), kit::Chunky(swatch, 36, 8)).Size(kRowWidth, kRowHeight);
    kit::Label(row, LeaderboardPage::PlaceText(place), 54, 130).At(-385, 0);
    const Ref<LeaderBoardProfileView> profile = BuildLeaderBoardProfileView(row, 104);
    ui::Node(profile).At(-255, 0);
    profile->SetProfile(ReadAvatarID(player.profilePicture), player.status, player.badge);
    NameText(row, player.playerName, 390).Pivot({0, 0.5f}).At(-185, 0);
    kit::Label(row, player.country, 40, 90).At(270, 0);
    kit::Label(row, fmt::format("{}", player.score), 54, 160).At(390, 0);
}

}  // namespace

Ref<LeaderboardPage> BuildLeaderboardPage() {
    const NavbarPage frame = BuildNavbarPage("LeaderboardPage", "Players", kit::Indigo);
    const auto page = frame.root.Add<LeaderboardPage>();
    page->title = frame.title;

    const ui::Node tabs = frame.content.Child("Tabs").Anchor(ui::kTop).At(0, -70).Size(kRowWidth, 120).Row(30);
    page->worldTab = kit::Button(tabs, "World", kit::Blue, {380, 110}).Named("WorldTab");
    page->localTab = kit::Button(tabs, "Local", kit::Teal, {380, 110}).Named("LocalTab");
    page->scoreLabel = kit::Label(frame.content, "Level", 44, 200).Anchor(ui::kTop).At(390, -165);

    const ui::Node body = frame.content.Child("Body").Stretch({40, 200, 40, 190});
    page->list = kit::ScrollList(body, 14, {0, 10, 0, 10});
    page->emptyText = kit::Paragraph(body, "The board is on its way.", 50, 800);

    const ui::Node own = kit::Box(frame.content, "OwnRow", kit::Chunky(kit::Orange, 36, 8))
                             .Anchor(ui::kBottom)
                             .At(0, 100)
                             .Size(kRowWidth, kRowHeight + 20);
    page->ownPlace = kit::Label(own, "1000+", 54, 180).At(-360, 0);
    page->ownName = NameText(own, "", 460).At(-20, 0);
    page->ownScore = kit::Label(own, "0", 54, 160).At(390, 0);
    page->buildRow = BuildRow;
    return page;
}

}  // namespace game
