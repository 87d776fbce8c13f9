/*
 * Builds the objects of the profile button and the edit popup and hands their references to
 * ProfileView and ProfileEditPanelController, which give them behaviour. The remote frames switch
 * picks between two layouts: a plain one with a row of avatars, and one with tabs, an avatars page
 * and a frames page. The controller tells them apart by whether its list of frames was filled, so
 * the panel has to be filled here before its Start runs.
 */
#include "social/profile/ProfileEditLayout.h"

#include "art/Kit.h"
#include "core/config/RemoteValues.h"
#include "flow/launchpad/SideColumnMember.h"
#include "social/profile/ProfileEditPanelController.h"
#include "social/profile/ProfileView.h"

namespace game {
namespace {

constexpr float kButtonSize = 180;
constexpr float kItemSize = 170;
constexpr float kBodyWidth = 742;

void BuildButton(const Ref<ProfileView>& view) {
    const ui::Node holder =
        kit::Canvas("ProfileHome", kit::kHomeLayer).Child("ProfileHolder").Size(kButtonSize, kButtonSize);
    holder.Add<SideColumnMember>();
    const auto button = kit::BareButton(holder, "ProfileButton", Vec2(kButtonSize));
    view->holder = holder;
    view->button = button;
    view->plainBackground = ui::Node(kit::Box(button->face, "Plate", kit::Chunky(kit::Cream, 80, 10)).Size(160, 160));
    view->premiumBackground =
        ui::Node(kit::Box(button->face, "PremiumPlate", kit::Chunky(kit::Orange, 80, 10)).Size(160, 160).Hidden());
    view->plainAvatar = kit::Icon(button->face, "avatar", 130);
    view->frame = kit::FramedAvatar(button->face, 170);
    view->frame.holder->SetActive(false);
    // The whole holder starts hidden; nothing in this layout shows it.
    holder->SetActive(false);
}

AvatarItem BuildAvatar(ui::Node parent, int id) {
    AvatarItem item{.id = id};
    item.button = kit::BareButton(parent, fmt::format("Avatar{}", id), Vec2(190));
    // RefreshAvatars replaces this style to mark the choice, repeating the 40 and 8; change them
    // in both places, or the plate changes shape along with its colour.
    item.background = kit::Box(item.button->face, "Plate", kit::Chunky(kit::Cream, 40, 8)).Size(180, 180);
    item.picture = kit::Icon(item.button->face, AvatarPicture(id), 150);
    item.tick = ui::Node(kit::Icon(item.button->face, "check", 64).Anchor(ui::kTopRight).At(-14, -14).Hidden());
    return item;
}

ProfileFrameItem BuildFrame(ui::Node parent, const ProfileFrameProperties& properties, Ref<Object> bubble,
                            Ref<ui::Text> info) {
    // Bubble and info are the same two objects for every frame: closing one item's bubble closes
    // the bubble of all, and a text set through one item replaces that of another.
    ProfileFrameItem item{.properties = properties, .bubble = std::move(bubble), .info = std::move(info)};
    item.button = kit::BareButton(parent, fmt::format("Frame{}", properties.ID), Vec2(kItemSize));
    kit::Box(item.button->face, "Plate", kit::Sunken(kit::kSand, 30)).Size(kItemSize - 6, kItemSize - 6);
    item.look = kit::FramedAvatar(item.button->face, kItemSize - 30);
    item.lock = ui::Node(kit::Icon(item.button->face, "lock", 64).Anchor(ui::kBottomRight).At(-26, 26).Hidden());
    item.tick = ui::Node(kit::Icon(item.button->face, "check", 60).Anchor(ui::kTopRight).At(-22, -22).Hidden());
    return item;
}

}  // namespace

void InstallProfileEdit(Ref<ProfileEditPanelController> panel, Ref<ProfileView> view) {
    BuildButton(view);
    const bool framesOn = RemoteValues::ProfileEditFramesConfig()->IsActive;

    const auto popup = kit::Popup(kit::Canvas("ProfileEdit", kit::kPopupLayer + 5), "ProfileEdit", "Edit Profile");
    panel->panel = popup.root;
    panel->mainWindow = popup.panel;
    panel->closeButton = popup.closeButton;

    const ui::Node head = popup.body.Child("Head").Size(kBodyWidth, 230);
    const ui::Node picture = head.Child("Picture").Size(200, 200).At(-262, 0);
    // One of the two previews is set, never both, and ShowPreview touches the one that belongs to
    // the layout.
    if (framesOn) {
        panel->preview = kit::FramedAvatar(picture, 200);
    } else {
        kit::Box(picture, "Plate", kit::Chunky(kit::Blue, 80, 10)).Size(190, 190);
        panel->plainAvatar = kit::Icon(picture, "avatar", 160);
    }
    // The picture is centred 262 left of the middle, so it spans 9 to 209 of the 742 wide head.
    // Texts and field are placed by their left edge at 230, and the 500 wide ones end at 730.
    kit::Caption(head, "Your name", 40, 480).Anchor(ui::kMiddleLeft).Pivot({0, 0.5f}).At(230, 80);
    panel->nameInput = kit::TextField(head, "NameField", "Type your name", {500, 116})
                           .Anchor(ui::kMiddleLeft)
                           .Pivot({0, 0.5f})
                           .At(230, 4);
    panel->message = kit::Caption(head, "", 38, 500).Anchor(ui::kMiddleLeft).Pivot({0, 0.5f}).At(230, -86);
    panel->message->color = kit::Red.bottom;
    panel->message->SetActive(false);

    ui::Node avatarsParent = popup.body;
    if (framesOn) {
        const ui::Node tabs = popup.body.Child("Tabs").Row(24);
        const auto avatarsTab = kit::Button(tabs, "Avatars", kit::Blue, {340, 104}).Named("AvatarsTab");
        const auto framesTab = kit::Button(tabs, "Frames", kit::Grey, {340, 104}).Named("FramesTab");
        panel->avatarsTab = avatarsTab;
        panel->framesTab = framesTab;
        // Holds the two buttons by value, since it is called long after this function has
        // returned. The plain layout leaves showTab empty.
        panel->showTab = [avatarsTab, framesTab](bool avatarsShown) {
            kit::Recolor(avatarsTab, avatarsShown ? kit::Blue : kit::Grey);
            kit::Recolor(framesTab, avatarsShown ? kit::Grey : kit::Blue);
        };
        // Both pages stretch over this same area, and the controller's ShowTab keeps one of them
        // active at a time.
        const ui::Node pages = popup.body.Child("Pages").Size(kBodyWidth, 560);
        avatarsParent = pages.Child("AvatarsPage").Stretch();
        panel->avatarsPage = avatarsParent;
        const ui::Node framesPage = pages.Child("FramesPage").Stretch();
        panel->framesPage = framesPage;
        // The list takes 440 of the page's 560 and the bubble 100 at the bottom, raised by 6,
        // which leaves 14 between them. The bubble stands outside the list, so it does not scroll
        // away with the frames.
        const ui::Node listFrame = framesPage.Child("List").Size(kBodyWidth, 440).Dock(ui::kTop);
        const auto list = kit::ScrollList(listFrame, 0, {0, 10});
        const ui::Node grid = ui::Node(list->content).Child("Grid").Size(kBodyWidth - 10, 0).Grid(14);
        const ui::Node bubble = kit::Box(framesPage, "InfoBubble", kit::Chunky(kit::Indigo, 40, 8))
                                    .Size(kBodyWidth - 40, 100)
                                    .Dock(ui::kBottom)
                                    .At(0, 6)
                                    .Hidden();
        kit::Icon(bubble, "lock", 60).Anchor(ui::kMiddleLeft).At(60, 3);
        const auto info = kit::Label(bubble, "", 40, kBodyWidth - 200).At(30, 3);
        // Keeps the order of ProfileEditFrameDatas: RearrangeFrames compares these items with the
        // remote entries position by position.
        for (const ProfileFrameProperties& properties : ProfileEditFrameDatas())
            panel->frames.push_back(BuildFrame(grid, properties, bubble, info));
    }
    const ui::Node avatarRow = avatarsParent.Child("Avatars").Row(30);
    if (framesOn) ui::Node(avatarRow).Dock(ui::kTop).At(0, -30);
    // An avatar's id is its index in ProfileAvatars, so reordering that list would change the
    // picture of profiles already stored.
    for (int id = 0; id < int(ProfileAvatars().size()); ++id) panel->avatars.push_back(BuildAvatar(avatarRow, id));

    panel->saveButton = kit::Button(popup.footer, "Save", kit::Green, {520, 150}).Named("SaveButton");
}

}  // namespace game
