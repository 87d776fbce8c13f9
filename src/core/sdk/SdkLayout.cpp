/*
 * Builds the SDK's scene object and the nodes of its logo and information sheet. The builders
 * create the nodes and link them to the components that drive them. BuildInfoSheet returns a sheet
 * whose content column is still empty, and BuildInfoSection adds one heading with its text to a
 * given column.
 */
#include "core/sdk/SdkLayout.h"

#include "art/Kit.h"
#include "core/sdk/InfoSheet.h"
#include "core/sdk/LocalSupport.h"
#include "core/sdk/OrvantheCore.h"
#include "core/sdk/OrvantheStudioLogoHelper.h"
#include "core/util/Text.h"

namespace game {

void InstallPublisherSdk() {
    const Ref<Object> sdk = Object::Create("Orvanthe");
    sdk->Add<OrvantheCore>();
    sdk->Add<LocalSupport>();
}

void BuildStudioLogo(ui::Node parent) {
    const auto picture = kit::Icon(parent, "", 180).Anchor(ui::kBottom).At(0, 140).Named("StudioLogo");
    // The helper decides on enabling whether this picture is shown.
    parent.Add<OrvantheStudioLogoHelper>()->picture = picture;
}

Ref<InfoSheet> BuildInfoSheet(std::string title) {
    const ui::Node canvas = kit::Canvas("InfoSheet", kit::kSystemLayer);
    const auto popup = kit::Popup(canvas, "Sheet", std::move(title), {.width = 940});
    popup.root->SetActive(true);

    const auto sheet = canvas.Add<InfoSheet>();
    sheet->content = popup.body.Child("Sections").Column(36);
    sheet->group = popup.group;
    sheet->closeButton = popup.closeButton;
    return sheet;
}

void BuildInfoSection(ui::Node content, const std::string& heading, const std::string& text) {
    constexpr float kWidth = 780;
    const ui::Node section = content.Child("Section").Column(6);
    kit::Caption(section, heading, 48, kWidth);
    // Shares the heading's width, so both wrap at the same measure; the lower alpha sets the text
    // behind the heading.
    kit::Paragraph(section, std::string(Trim(text)), 38, kWidth)->SetAlpha(0.75f);
}

}  // namespace game
