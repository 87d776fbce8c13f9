/*
 * Opens a page, replaces its sections on demand and fades it out before destroying it.
 */
#include "core/sdk/InfoSheet.h"

#include "core/sdk/SdkLayout.h"

namespace game {

constexpr float kFadeSeconds = 0.15f;

Ref<InfoSheet> InfoSheet::Show(std::string title, const std::vector<Section>& sections) {
    const Ref<InfoSheet> sheet = Instantiate(BuildInfoSheet, std::move(title));
    sheet->SetSections(sections);
    return sheet;
}

void InfoSheet::SetSections(const std::vector<Section>& sections) {
    content->DestroyChildren();
    for (const Section& section : sections) BuildInfoSection(content, section.heading, section.text);
}

void InfoSheet::Close() {
    // Disabled at once, so that the page takes no second press on the close button during the
    // fade.
    group->interactable = false;
    Tween::Fade(group, 0, kFadeSeconds).OnComplete([this] { SceneObject()->Destroy(); });
}

}  // namespace game
