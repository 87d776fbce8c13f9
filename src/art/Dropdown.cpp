/*
 * Keeps a list of texts and the index of the chosen one, and shows them as a caption and a list of
 * buttons. Changes to the options or the value end in Show, which refreshes the caption and, while
 * the list is open, rebuilds its rows. The index stays within the options, or at 0 when there are
 * none.
 */
#include "art/Dropdown.h"

#include "art/Kit.h"

namespace game::kit {
namespace {

constexpr int kVisibleRows = 6;
constexpr float kRowSpacing = 8;
constexpr float kListPadding = 14;

}  // namespace

void Dropdown::OnCreate() {
    button->onClick.Add(this, [this] { IsOpen() ? Close() : Open(); });
    scrim->onClick.Add(this, &Dropdown::Close);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    // Compared after clamping: with five options and index 4 chosen, asking for 9 gives 4 again
    // and raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = options_.empty() ? 0 : std::clamp(index, 0, int(options_.size()) - 1);
    Show();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Keeps the index, not the text, and clamps it: index 4 with three new options becomes 2,
    // without an event.
    SetValueWithoutNotify(value_);
}

void Dropdown::AddOption(std::string option) {
    options_.push_back(std::move(option));
    Show();
}

void Dropdown::Show() {
    caption->SetText(options_.empty() ? "" : options_.at(size_t(value_)));
    if (IsOpen()) BuildRows();
}

void Dropdown::Open() {
    BuildRows();
    const int rows = std::min(int(options_.size()), kVisibleRows);
    // Past six rows the panel stops growing and the rest is scrolled to. Three rows of height 80
    // give 240 + 16 + 28 = 284.
    const float height = rows * rowSize.y + std::max(rows - 1, 0) * kRowSpacing + 2 * kListPadding;
    ui::Node(listPanel).Size(rowSize.x + 2 * kListPadding, height);
    list->SetActive(true);
    // Under the button, or over it where the screen ends first.
    const Vec3 at = button->SceneObject()->Position();
    // Distance between the centres of button and panel when their edges touch. A button 80 high
    // and a panel 284 high give 182.
    const float half = (button->SceneObject()->Size().y + height) / 2;
    const float below = at.y - half;
    const bool fitsBelow = below - height / 2 > -list->Size().y / 2;
    listPanel->SetPosition({at.x, fitsBelow ? below : at.y + half, 0});
    listView->SetOffset(listView->OffsetOf(listView->content->Child(value_)));
}

void Dropdown::Close() {
    list->SetActive(false);
}

void Dropdown::BuildRows() {
    listView->content->DestroyChildren();
    for (size_t index = 0; index < options_.size(); ++index) {
        const bool chosen = int(index) == value_;
        const auto row = Button(listView->content, options_[index], chosen ? Blue : Cream, rowSize)
                             .Named(fmt::format("Option{}", index));
        if (!chosen) {
            row->label->style.outline = kClear;
            row->label->color = kNavy;
        }
        row->onClick.Add(this, [this, index] {
            // Closing first keeps SetValue from rebuilding the rows, which would destroy this one
            // while its own click is being handled.
            Close();
            SetValue(int(index));
        });
    }
}

ui::Widget<Dropdown> DropdownMenu(ui::Node parent, std::string name, Vec2 size, ui::Node overlay) {
    const auto button = BareButton(parent, name, size);
    button->face->Add<ui::Box>(Sunken(kCream, 28));
    // The width leaves room for the arrow: at 400 by 80 the text may run from 26 to 316, and the
    // arrow starts at 340.
    const auto caption = Caption(button->face, "", size.y * 0.42f, size.x - size.y - 30).Anchor(ui::kMiddleLeft);
    caption->style.align = TextAlign::Left;
    ui::Node(caption).Pivot(ui::kMiddleLeft).At(26, 0);
    Icon(button->face, "arrow_down", size.y * 0.5f, kNavy).Anchor(ui::kMiddleRight).At(-size.y / 2, 0);

    const ui::Node list = overlay.Child(name + "List").Stretch().Floating().Hidden();
    const auto scrim = Box(list, "ListScrim", Flat(kClear)).Stretch().Floating().Add<ui::Button>();
    const ui::Node panel = Box(list, "Panel", Chunky(Indigo, 30, 8)).Floating();
    const auto view = ScrollList(panel, kRowSpacing, ui::Margins(kListPadding));
    view->elastic = false;

    const auto dropdown = button.Add<Dropdown>();
    dropdown->button = button;
    dropdown->caption = caption;
    dropdown->list = list;
    dropdown->listPanel = panel;
    dropdown->listView = view;
    dropdown->scrim = scrim;
    dropdown->rowSize = {size.x, size.y};
    return dropdown;
}

}  // namespace game::kit
