#pragma once

#include "Prelude.h"

namespace game {

/// A plain page of text over everything else, for what a phone would hand to another app. It is gone once closed.
class InfoSheet : public Component {
public:
    struct Section {
        std::string heading;
        std::string text;
    };

    /// Opens a new sheet.
    static Ref<InfoSheet> Show(std::string title, const std::vector<Section>& sections);

    void SetSections(const std::vector<Section>& sections);

    ui::Node content;
    Ref<ui::Group> group;
    Ref<ui::Button> closeButton;

private:
    void OnCreate() override { closeButton->onClick.Add(this, &InfoSheet::Close); }
    void Close();
};

}  // namespace game
