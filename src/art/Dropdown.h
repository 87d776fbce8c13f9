#pragma once
// A choice of one text from a list that opens over everything else.

#include "art/Theme.h"

namespace game::kit {

/// Shows the chosen option; a tap opens the list of options, and a tap on one chooses it. A tap elsewhere closes it.
class Dropdown : public Component {
public:
    int Value() const { return value_; }
    /// Raises `onValueChanged` when the choice changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);

    void Open();
    void Close();
    bool IsOpen() const { return list->IsActiveSelf(); }

    Event<int> onValueChanged;

    Ref<ui::Button> button;
    Ref<ui::Text> caption;
    /// Behind the open list: a tap on it closes the list.
    Ref<ui::Button> scrim;
    /// Full-screen and hidden; its `listPanel` is placed under the button when it opens.
    Ref<Object> list;
    Ref<Object> listPanel;
    Ref<ui::ScrollView> listView;
    Vec2 rowSize{0};

protected:
    void OnCreate() override;

private:
    void Show();
    void BuildRows();

    std::vector<std::string> options_;
    int value_ = 0;
};

/// `overlay` is a full-screen node in front of `parent`, which holds the open list.
ui::Widget<Dropdown> DropdownMenu(ui::Node parent, std::string name, Vec2 size, ui::Node overlay);

}  // namespace game::kit
