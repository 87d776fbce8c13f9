/*
 * Builds the profile popup and hands its parts to the manager through the manager's public fields.
 * The name, level, install date and figures start empty, and the manager fills them in. It has to
 * run before ProfileTabManager::Start, which wires nothing when there is no panel.
 */
#include "social/profile/ProfileTabLayout.h"

#include "art/Kit.h"
#include "social/profile/ProfileTabManager.h"

namespace game {

void InstallProfileTab(Ref<ProfileTabManager> manager) {
    const auto popup =
        kit::Popup(kit::Canvas("ProfileTab", kit::kPopupLayer), "ProfileTab", "Profile", {.swatch = kit::Blue});
    manager->panel = popup.root;
    manager->closeButton = popup.closeButton;
    const ui::Node head = popup.body.Child("Head").Size(760, 220);
    kit::Box(head, "AvatarPlate", kit::Chunky(kit::Blue, 80, 10)).Size(180, 180).At(-270, 0);
    // The picture is a placeholder until Refresh puts the stored avatar here.
    manager->avatar = kit::Icon(head, "avatar", 150).At(-270, 0);
    manager->nameText = kit::Label(head, "", 56, 460).Anchor(ui::kMiddleLeft).Pivot({0, 0.5f}).At(220, 50);
    const ui::Node level = head.Child("Level").Size(460, 60).Anchor(ui::kMiddleLeft).Pivot({0, 0.5f}).At(220, -20);
    kit::Caption(level, "Level", 40, 120).At(-150, 0);
    manager->levelText = kit::Label(level, "", 44, 160).At(-20, 0);
    const ui::Node since = head.Child("Since").Size(460, 60).Anchor(ui::kMiddleLeft).Pivot({0, 0.5f}).At(220, -80);
    kit::Caption(since, "Playing since", 36, 240).At(-100, 0);
    manager->installText = kit::Caption(since, "", 36, 160).At(110, 0);
    manager->editButton = kit::Button(popup.body, "Edit Profile", kit::Green, {420, 110}).Named("EditProfileButton");

    manager->rows = popup.body.Child("Stats").Size(760, 0).Column(10);
    // The manager calls this from Start once for each row it shows. The node is captured by value,
    // so the builder does not depend on this function's locals.
    manager->buildRow = [rows = manager->rows](const ProfileTabStatProperties& properties) {
        const ui::Node row =
            kit::Box(rows, std::string(NameOf(properties.Type)), kit::Flat(kit::kSand.WithAlpha(0.55f), 26))
                .Size(760, 84);
        kit::Icon(row, properties.Icon, 64).Anchor(ui::kMiddleLeft).At(50, 0);
        kit::Caption(row, properties.Name, 38, 440).Anchor(ui::kMiddleLeft).Pivot({0, 0.5f}).At(100, 0);
        // Returns the value's text so that Refresh can write new figures without building the row
        // again.
        return kit::Label(row, "", 44, 180).Anchor(ui::kMiddleRight).At(-110, 0)->SceneObject()->Find<ui::Text>();
    };
}

}  // namespace game
