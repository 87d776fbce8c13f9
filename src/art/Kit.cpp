/*
 * Builds the game's interface pieces out of plain ui nodes, so that screens share one look.
 * Builders call one another: the raised buttons start from a bare button whose face child carries
 * the box, and the texts go through one helper. Pieces with several parts return them in a struct
 * for the caller to fill in. Endless or opening motions hang on a component that starts them when
 * the object is shown and ends them when it is hidden. The dropdown and the progress bar also keep
 * state, and update their nodes from it.
 */
#include "art/Kit.h"

namespace game::kit {
namespace {

constexpr float kButtonLip = 14;
// Used both for the size of the filling and for its left offset, which have to agree for the gap
// to be even all round.
constexpr float kBarInset = 7;

/// Plays a motion from its start each time its object is shown, and ends it when that is hidden.
class MotionOnShow : public Component {
public:
    // Takes a function rather than a finished tween, because a new motion is needed at each
    // showing.
    explicit MotionOnShow(std::function<Tween()> play) : play_(std::move(play)) {}

protected:
    void OnEnable() override { motion_ = play_(); }
    // Without this an endless motion would go on running on a hidden object, and showing it again
    // would start a second one beside it.
    void OnDisable() override { motion_.Kill(); }

private:
    std::function<Tween()> play_;
    Tween motion_;
};

// The node is named "Label" whatever the text is for; callers that need to tell texts apart rename
// it.
ui::Widget<ui::Text> AddText(ui::Node parent, std::string text, const TextStyle& style, Color color) {
    const auto label = parent.Child("Label").Add<ui::Text>(std::move(text), style);
    label->color = color;
    return label;
}

ui::Widget<ui::Button> ChunkyButton(ui::Node parent, std::string name, const Swatch& swatch, Vec2 size) {
    const auto button = BareButton(parent, std::move(name), size);
    const float side = std::min(size.x, size.y);
    // Corner and lip follow the shorter side, the lip up to a cap: a side of 100 gives a corner of
    // 30 and a lip of 9, a side of 200 gives 60 and 14.
    button->face->Add<ui::Box>(Chunky(swatch, side * 0.3f, std::min(kButtonLip, side * 0.09f)));
    return button;
}

ui::Widget<ParticleSystem> Emitter(ui::Node parent, std::string name, std::string sprite, ParticleSettings settings) {
    const ui::Node node = parent.Child(std::move(name)).Floating();
    node.Add<ui::ParticleImage>(std::move(sprite));
    // Image and system share one node, and the system is what callers get, so that they can play
    // it.
    return node.Add<ParticleSystem>(std::move(settings));
}

}  // namespace

ui::Node Canvas(std::string name, int layer) {
    return ui::Canvas::Create(std::move(name), layer);
}

ui::Node SafeArea(ui::Node parent) {
    return parent.Child("SafeArea").Stretch().Add<ui::SafeAreaHelper>();
}

ui::Widget<ui::Box> Scrim(ui::Node parent, Color color) {
    const auto scrim = Box(parent, "Scrim", Flat(color)).Stretch().Floating();
    // Covers the whole scrim, so that taps land on it and not on what lies behind.
    scrim.Add<ui::HitArea>();
    return scrim;
}

ui::Widget<ui::Box> Box(ui::Node parent, std::string name, const ui::BoxStyle& style) {
    return parent.Child(std::move(name)).Add<ui::Box>(style);
}

ui::Widget<ui::Image> Icon(ui::Node parent, std::string sprite, float size, Color tint) {
    const auto icon = parent.Child("Icon").Size(size, size).Add<ui::Image>(std::move(sprite));
    icon->color = tint;
    return icon;
}

ui::Widget<ui::Text> Label(ui::Node parent, std::string text, float size, float maxWidth, Color outline) {
    return AddText(parent, std::move(text), {.size = size, .outline = outline, .maxWidth = maxWidth}, kWhite);
}

ui::Widget<ui::Text> Caption(ui::Node parent, std::string text, float size, float maxWidth) {
    return AddText(parent, std::move(text), {.size = size, .maxWidth = maxWidth}, kNavy);
}

ui::Widget<ui::Text> Paragraph(ui::Node parent, std::string text, float size, float width) {
    return AddText(parent, std::move(text), {.size = size, .weight = FontWeight::Bold, .wrap = true, .maxWidth = width},
                   kNavy);
}

RuleParts RuleLine(ui::Node parent, std::string sprite, std::string text) {
    const ui::Node line = Box(parent, "Rule", Flat(kSand.WithAlpha(0.55f), 30)).Size(760, 140);
    Icon(line, std::move(sprite), 96).Anchor(ui::kMiddleLeft).At(70, 0);
    const auto caption = Caption(line, std::move(text), 40).Dock(ui::kMiddleLeft).Size(580, 120).At(140, 0);
    // Captions do not wrap by themselves, so the two settings are made on the finished text.
    caption->style.wrap = true;
    caption->style.align = TextAlign::Left;
    return {line, caption};
}

ui::Widget<ui::Button> BareButton(ui::Node parent, std::string name, Vec2 size) {
    const auto button = parent.Child(std::move(name)).Size(size.x, size.y).Add<ui::Button>();
    // The look goes on this child and not on the button itself. Recolor relies on that and
    // searches the face for its box.
    button->face = button.Child("Face").Stretch();
    return button;
}

ui::Widget<ui::Button> Button(ui::Node parent, std::string text, const Swatch& swatch, Vec2 size) {
    // The text also names the object, so it is copied here and moved only afterwards.
    const auto button = ChunkyButton(parent, text, swatch, size);
    const float letters = size.y * 0.42f;
    button->label = Label(button->face, std::move(text), letters, 0, swatch.edge)
                        .Stretch({letters / 2, 0, letters / 2, std::min(kButtonLip, size.y * 0.09f)});
    return button;
}

ui::Widget<ui::Button> IconButton(ui::Node parent, std::string name, std::string sprite, const Swatch& swatch,
                                  float size) {
    const auto button = ChunkyButton(parent, std::move(name), swatch, Vec2(size));
    // Raised by half the lip, for the same reason as a button's text: a size of 150 has a lip of
    // 13.5 and lifts the icon by 6.75.
    Icon(button->face, std::move(sprite), size * 0.68f).At(0, std::min(kButtonLip, size * 0.09f) / 2);
    return button;
}

ui::Widget<ui::Button> CloseButton(ui::Node parent) {
    constexpr float kSize = 116;
    const auto button = BareButton(parent, "CloseButton", Vec2(kSize));
    // A radius of half the size makes the button round.
    button->face->Add<ui::Box>(Chunky(Red, kSize / 2, 6));
    Icon(button->face, "close", kSize * 0.52f).At(0, 3);
    return button;
}

void Recolor(Ref<ui::Button> button, const Swatch& swatch) {
    // Needs a face that already has a box, which a bare button lacks until its caller adds one.
    ui::BoxStyle& style = button->face->Find<ui::Box>()->style;
    // The old radius and lip are read before the assignment replaces them, so the shape stays and
    // the colours change. Buttons with an icon have no label, hence the check below.
    style = Chunky(swatch, style.radius, style.lip);
    if (button->label) button->label->style.outline = swatch.edge;
}

void KeepOnScreen(Ref<Object> panel, float margin) {
    // The measurements below are taken from the layout, so it has to be up to date first.
    ui::Layout::Refresh(panel);
    const Rect rect = ui::Canvas::ScreenRect(panel);
    const float width = panel->Size().x;
    // An unlaid or zero-width panel has no usable scale, and the division below would fail on it.
    if (rect.IsEmpty() || width <= 0) return;
    // Pixels for each unit of the panel's own place, whatever scales stand above it.
    const float pixelsPerUnit = rect.Size().x / width;
    const float inset = margin * ui::Canvas::PixelsPerUnit();
    const float screen = ui::Canvas::Size().x * ui::Canvas::PixelsPerUnit();
    // Worked out in pixels and turned back into the panel's units at the end. With 2 pixels to a
    // unit, a panel 40 pixels past the left margin moves 20 units right. The height is never
    // changed. When both margins are crossed the right one decides, being tested last.
    float shift = 0;
    if (rect.min.x < inset) shift = inset - rect.min.x;
    if (rect.max.x > screen - inset) shift = screen - inset - rect.max.x;
    if (shift == 0) return;
    const Vec2 position = panel->AnchoredPosition();
    panel->SetAnchoredPosition({position.x + shift / pixelsPerUnit, position.y});
}

ui::Widget<ui::Toggle> Switch(ui::Node parent, std::string name) {
    constexpr Vec2 kSize{190, 96};
    // How far the knob's centre moves from the middle: (190 - 96) / 2 = 47. The knob is 84 wide,
    // so it stops 6 short of the track's end on either side.
    constexpr float kTravel = (kSize.x - kSize.y) / 2;
    constexpr float kSlideSeconds = 0.15f;
    const auto toggle = parent.Child(std::move(name)).Size(kSize.x, kSize.y).Add<ui::Toggle>();
    const Ref<ui::Box> track = toggle.Add<ui::Box>(Chunky(Grey, kSize.y / 2, 0));
    const ui::Node knob = Box(toggle, "Knob", {kWhite, kCream, kSize.y / 2, kNavy, 5, 4})
                              .Size(kSize.y - 12, kSize.y - 12)
                              .At(-kTravel, 0);
    toggle->onShown.Add(toggle, [=](bool isOn) {
        track->style = Chunky(isOn ? Green : Grey, kSize.y / 2, 0);
        // A quick second tap would otherwise leave two slides pulling the knob in opposite
        // directions. The track changes colour at once.
        Tween::KillAll(knob);
        Tween::LocalMoveX(knob, isOn ? kTravel : -kTravel, kSlideSeconds);
    });
    return toggle;
}

ui::Widget<ui::TextField> TextField(ui::Node parent, std::string name, std::string placeholder, Vec2 size) {
    const float letters = size.y * 0.4f;
    const float inset = size.y * 0.3f;
    const auto field = parent.Child(std::move(name)).Size(size.x, size.y).Add<ui::TextField>();
    field.Add<ui::Box>(ui::BoxStyle{kCream, {}, size.y * 0.3f, kNavy, 5, 0, kBlack.WithAlpha(0.14f)});
    const ui::Margins margins{inset, 0, inset, 0};
    // Placeholder and typed text have the same size, alignment and margins, so that the first
    // letter appears where the hint stood.
    field->placeholder = AddText(field, std::move(placeholder), {.size = letters, .align = TextAlign::Left}, Grey.edge)
                             .Named("Placeholder")
                             .Stretch(margins);
    field->label =
        AddText(field, "", {.size = letters, .align = TextAlign::Left, .markup = false}, kNavy).Stretch(margins);
    // A child of the label, so that its place is measured in the same space as the letters.
    field->caret = ui::Node(Box(field->label, "Caret", Flat(kNavy, 3)).Size(6, letters * 1.1f));
    return field;
}

BadgeParts Badge(ui::Node parent, std::string text, const Swatch& swatch, float size) {
    const ui::Node root = Box(parent, "Badge", {swatch.top, swatch.bottom, size / 2, kWhite, size * 0.07f})
                              .Size(size, size)
                              .Anchor(ui::kBottomRight)
                              .At(-size * 0.25f, size * 0.3f)
                              .Floating();
    return {root, Label(root, std::move(text), size * 0.55f, size * 0.8f, swatch.edge).At(0, 1)};
}

PillParts Pill(ui::Node parent, std::string name, std::string sprite, float width) {
    constexpr float kHeight = 84;
    constexpr float kIconSize = 116;
    const ui::Node root = Box(parent, std::move(name), {kCream, {}, kHeight / 2, kNavy, 6}).Size(width, kHeight);
    // The icon is centred 14 from the left end and reaches to 72, so a margin of 75.4 keeps the
    // text clear of it. At 116 against 84 the icon stands out 16 above and below.
    const auto label = Caption(root, "", 44).Stretch({kIconSize * 0.65f, 0, 26, 0});
    return {root, Icon(root, std::move(sprite), kIconSize).Anchor(ui::kMiddleLeft).At(14, 0), label};
}

void Bar::SetFill(float fill) {
    // Limits the share to between 0 and 1; the test is written so that a NaN also ends as 0.
    fill_ = fill > 0 ? std::min(fill, 1.0f) : 0;
    const Vec2 room = SceneObject()->Size() - 2 * kBarInset;
    filling->SetActive(fill_ > 0);
    // The least that is shown is a full round end.
    ui::Node(filling).Size(Lerp(room.y, room.x, fill_), room.y);
}

ui::Widget<Bar> ProgressBar(ui::Node parent, Vec2 size, const Swatch& swatch) {
    const auto bar =
        Box(parent, "ProgressBar", {kNavy, Indigo.bottom, size.y / 2, kNavy, 5}).Size(size.x, size.y).Add<Bar>();
    const ui::BoxStyle filled{
        .top = swatch.top, .bottom = swatch.bottom, .radius = size.y / 2, .rim = kWhite.WithAlpha(0.45f)};
    // Docked on the left so that it grows to the right, and hidden until SetFill gets a share
    // above zero.
    bar->filling = Box(bar, "Filling", filled).Dock(ui::kMiddleLeft).At(kBarInset, 0).Hidden();
    bar->label = Label(bar, "", size.y * 0.62f, size.x - size.y);
    return bar;
}

ui::Widget<ui::ScrollView> ScrollList(ui::Node parent, float spacing, ui::Margins padding) {
    const auto view = parent.Child("ScrollList").Stretch().Add<ui::ScrollView>();
    view.Add<ui::Mask>();
    view->content = view.Child("Content").Dock(ui::kTop).StretchX().Column(spacing, padding);
    return view;
}

ui::Widget<ui::RecyclingList> RecyclingList(ui::Node parent, float rowHeight, float spacing, float padding) {
    const auto list = parent.Child("RecyclingList").Stretch().Add<ui::RecyclingList>();
    list.Add<ui::Mask>();
    // No column here, unlike ScrollList: the list gets the row height, spacing and padding as
    // numbers instead.
    list->content = list.Child("Content").Dock(ui::kTop).StretchX();
    list->rowHeight = rowHeight;
    list->spacing = spacing;
    list->padding = padding;
    return list;
}

namespace {

// The distance from row to row; the button itself is 8 less, which leaves the gap between options.
constexpr float kOptionHeight = 110;
constexpr int kOptionsInView = 9;

/// One row of an open dropdown list, bound to the option that it shows.
class DropdownOption : public Component {
public:
    // Set anew whenever the row is bound, since one row shows different options as the list
    // scrolls.
    int index = 0;
    Ref<ui::Button> button;
    Ref<ui::Box> background;
};

}  // namespace

// Needs the button, caption, list and list root to be set, so DropdownMenu calls it last.
void Dropdown::Wire() {
    button->onClick.Add(this, [this] { IsOpen() ? Close() : Open(); });
    list->makeRow = [this](Ref<Object> content) -> Ref<Object> {
        const auto row = BareButton(ui::Node(content), "Option", {0, kOptionHeight - 8}).Dock(ui::kTop).StretchX(8);
        const auto option = row.Add<DropdownOption>();
        option->button = row;
        option->background = row->face->Add<ui::Box>(Flat(kWhite, 24));
        row->label = Caption(row->face, "", 46, 640);
        // Reads the index at the tap. Captured as a number here, it would stay that of the first
        // option the row showed.
        row->onClick.Add(this, [this, option] { Choose(option->index); });
        return row->SceneObject();
    };
    list->bindRow = [this](Ref<Object> row, int index) {
        const auto option = row->Find<DropdownOption>();
        option->index = index;
        option->button->SetText(options_.at(size_t(index)));
        // Both colours are set explicitly, because a reused row may still carry the highlight of
        // another option.
        option->background->style = Flat(index == value_ ? kSand : kWhite, 24);
    };
    ShowValue();
}

// Puts the choice back to the first place without raising an event. AddOptions then fills the list
// again, and its first text becomes the caption.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    ShowValue();
    if (IsOpen()) list->SetCount(0);
}

void Dropdown::AddOptions(std::vector<std::string> options) {
    std::ranges::move(options, std::back_inserter(options_));
    // The index is untouched and stays valid, but the caption may change when the list was empty
    // before.
    ShowValue();
    if (IsOpen()) list->SetCount(int(options_.size()));
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    // Compares the clamped values: asking for 9 among five options when index 4 is chosen raises
    // nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = options_.empty() ? 0 : std::clamp(value, 0, int(options_.size()) - 1);
    ShowValue();
    // Binds the visible rows again, so that the highlight moves to the new choice.
    if (IsOpen()) list->Reload();
}

std::string Dropdown::SelectedText() const {
    return options_.empty() ? std::string() : options_[size_t(value_)];
}

void Dropdown::SetCaption(std::string text) {
    caption->SetText(std::move(text));
}

bool Dropdown::IsOpen() const {
    return listRoot->IsActive();
}

void Dropdown::Open() {
    // Room for one row even without options, and for nine at the most. Three options give 330 + 40
    // = 370 and twenty give 990 + 40 = 1030, where the 40 is the view's margin above and below.
    const int shown = std::clamp(int(options_.size()), 1, kOptionsInView);
    ui::Node(listPanel).Size(760, float(shown) * kOptionHeight + 40);
    listRoot->SetActive(true);
    // Changes made while the list was closed did not reach it, so the count is brought up to date
    // at each opening.
    list->SetCount(int(options_.size()));
    ScrollTo(value_);
}

void Dropdown::Close() {
    if (listRoot) listRoot->SetActive(false);
}

void Dropdown::ScrollTo(int index) {
    // The check also covers an empty list, where the chosen index is 0 but there is no row 0.
    if (index >= 0 && index < list->Count()) list->ScrollToRow(index, 0, 0.5f);
}

void Dropdown::Choose(int index) {
    // Closed first, so that listeners to the change find the list shut and SetValue has no rows to
    // reload.
    Close();
    SetValue(index);
}

void Dropdown::ShowValue() {
    SetCaption(SelectedText());
}

ui::Widget<Dropdown> DropdownMenu(ui::Node parent, std::string name, Vec2 size) {
    const auto button = BareButton(parent, name, size);
    button->face->Add<ui::Box>(Chunky(Cream, 36, 8));
    const auto dropdown = button.Add<Dropdown>();
    dropdown->button = button;
    dropdown->caption = Caption(button->face, "", size.y * 0.42f, size.x - 130).Dock(ui::kMiddleLeft).At(30, 4);
    Icon(button->face, "arrow_down", size.y * 0.5f, kNavy).Dock(ui::kMiddleRight).At(-24, 4);

    // The list gets a canvas of its own on the layer over popups, so that a dropdown inside a
    // popup can open above it.
    const ui::Node root = Canvas(name + "List", kOverPopupLayer).Child("Options").Stretch().Hidden();
    const auto scrim = Scrim(root, kScrim.WithAlpha(0.4f));
    scrim.Add<ui::Button>()->onClick.Add(dropdown, [dropdown] { dropdown->Close(); });
    // This height is replaced each time the list opens.
    const ui::Node panel = Box(root, "Panel", Chunky(Blue, 40, 10)).Size(760, 400);
    // Keeps taps between the options from falling through to the scrim, which would close the
    // list.
    panel.Add<ui::HitArea>();
    dropdown->listRoot = root;
    dropdown->listPanel = panel;
    dropdown->list = RecyclingList(panel.Child("View").Stretch({20, 20, 20, 20}), kOptionHeight);
    dropdown->Wire();
    return dropdown;
}

ui::Widget<ui::Typewriter> TypedLabel(ui::Node parent, float size, float maxWidth, float lettersPerSecond) {
    // The typewriter sits on the label's own node, so the text is reached through the component
    // that is returned.
    const auto typewriter = Label(parent, "", size, maxWidth).Add<ui::Typewriter>();
    typewriter->lettersPerSecond = lettersPerSecond;
    return typewriter;
}

ChestParts Chest(ui::Node parent, const std::string& look, float size) {
    ChestParts chest{.root = parent.Child("Chest").Size(size, size)};
    chest.base = Icon(chest.root, look + "_base", size);
    chest.lid = Icon(chest.root, look + "_lid", size);
    const Ref<Object> lid = chest.lid->SceneObject();
    const float rise = size * 0.28f;
    chest.animator = chest.root.Add<Animator>();
    // The moment the shaking stops and the opening begins; later keys count from it. The last
    // shake is at 0.9, so it has to come after that, and the clip must last 0.8 beyond it for the
    // lid to settle.
    constexpr float at = kChestOpensAt;
    const auto tilt = [](float degrees) { return Vec3(0, 0, degrees); };
    chest.animator->AddClip("animation", kChestClipSeconds)
        .Rotation(chest.root,
                  {{0, tilt(0)}, {0.3f, tilt(-4)}, {0.5f, tilt(4)}, {0.7f, tilt(-6)}, {0.9f, tilt(6)}, {at, tilt(0)}})
        .UniformScale(chest.root, {{at, 1}, {at + 0.15f, 0.9f}, {at + 0.35f, 1.12f}, {at + 0.55f, 1}})
        .Position(lid, {{0, Vec3(0)},
                        {at + 0.25f, Vec3(0)},
                        {at + 0.45f, Vec3(-size * 0.1f, rise, 0)},
                        {at + 0.8f, Vec3(-size * 0.08f, rise * 0.8f, 0)}})
        .Rotation(lid, {{0, tilt(0)}, {at + 0.25f, tilt(0)}, {at + 0.45f, tilt(22)}, {at + 0.8f, tilt(16)}});
    return chest;
}

// Swaps the sprites alone, so the clip and its targets stay as they are. A look needs both a
// "_base" and a "_lid" sprite.
void SetChestLook(const ChestParts& chest, const std::string& look) {
    chest.base->sprite = look + "_base";
    chest.lid->sprite = look + "_lid";
}

FramedAvatarParts FramedAvatar(ui::Node parent, float size) {
    FramedAvatarParts parts{.holder = parent.Child("Frame").Size(size, size)};
    // The glow of an animated frame shines from behind the avatar.
    const auto glow = Icon(parts.holder, "glow", size * 1.5f, kGold.WithAlpha(0)).Named("Glow").Hidden();
    parts.glow = glow;
    parts.avatar = Icon(parts.holder, "avatar", size).Named("Avatar");
    parts.frame = Icon(parts.holder, "frame", size).Named("StillFrame");
    // The still and the animated frame are separate nodes, the second one hidden, so a caller can
    // switch between them.
    const ui::Node animated = parts.holder.Child("AnimatedFrame").Size(size, size).Hidden();
    parts.animatedFrame = Icon(animated, "frame", size);
    const Ref<Object> picture = parts.animatedFrame->SceneObject();
    parts.animator = animated.Add<Animator>();
    // Scale, tilt and glow end at the values they began with, so the clip can be repeated or
    // stopped at its end without a jump. It also drives the glow, which lies outside the animated
    // node and has to be shown separately.
    parts.animator->AddClip("animation", 1.2f)
        .UniformScale(picture, {{0, 1}, {0.25f, 1.12f}, {0.55f, 0.96f}, {0.8f, 1.03f}, {1.2f, 1}})
        .Rotation(picture, {{0, Vec3(0)}, {0.3f, {0, 0, -6}}, {0.6f, {0, 0, 5}}, {0.9f, {0, 0, -2}}, {1.2f, Vec3(0)}})
        .Rotation(glow, {{0, Vec3(0)}, {1.2f, {0, 0, -90}, Ease::Linear}})
        .Alpha(glow, {{0, 0}, {0.3f, 0.85f}, {0.9f, 0.5f}, {1.2f, 0}});
    return parts;
}

PopupParts Popup(ui::Node canvas, std::string name, std::string title, const PopupStyle& style) {
    constexpr float kSideMargin = 44;
    constexpr float kTitleHeight = 110;
    PopupParts popup;
    popup.root = canvas.Child(std::move(name)).Stretch().Hidden();
    popup.group = popup.root.Add<ui::Group>();
    Scrim(popup.root);

    popup.panel = Box(popup.root, "Panel", Chunky(style.swatch, 76, 20))
                      .Size(style.width, 0)
                      .Column(26, {kSideMargin, 30, kSideMargin, 58});
    popup.panel.Add<ui::HitArea>();
    SpringIn(popup.panel);
    // Narrower than the panel by 200, which keeps a long title away from the close button in the
    // corner.
    popup.title = Label(popup.panel, std::move(title), 76).Named("Title").Size(style.width - 200, kTitleHeight);
    popup.body =
        Box(popup.panel, "Body", Sunken(kCream, 52)).Size(style.width - 2 * kSideMargin, 0).Column(26, {30, 46});
    popup.footer = popup.panel.Child("Footer").Size(style.width - 2 * kSideMargin, 0).Column(22, {0, 12, 0, 0});
    // Stays empty when the style is not closable, so callers must check it before use.
    if (style.closable) popup.closeButton = CloseButton(popup.panel).Anchor(ui::kTopRight).At(-30, -24).Floating();
    return popup;
}

ui::Node Sunburst(ui::Node parent, float size, Color color) {
    constexpr float kTurnSeconds = 14;
    const auto rays = parent.Child("Sunburst").Size(size, size).Add<ui::Rays>().Floating();
    rays->color = color;
    rays.Add<MotionOnShow>(
        [=] { return Tween::Spin(rays, {0, 0, -360}, kTurnSeconds).Ease(Ease::Linear).Loops(kForever); });
    return rays;
}

ui::Widget<ParticleSystem> Sparkles(ui::Node parent, float reach) {
    // Speed and size grow with the reach while the lifetime stays, so the burst keeps its shape: a
    // reach of 100 gives speeds of 200 to 450 and sizes of 12 to 24.
    return Emitter(parent, "Sparkles", "sparkle",
                   {.burst = 14,
                    .lifetime = {0.45f, 0.8f},
                    .speed = Vec2(2.0f, 4.5f) * reach,
                    .size = Vec2(0.12f, 0.24f) * reach,
                    .spread = 180,
                    .drag = 4,
                    .spin = 240,
                    .colors = {kWhite, kGold, Orange.top}});
}

ui::Widget<ParticleSystem> Confetti(ui::Node parent) {
    return Emitter(parent, "Confetti", "confetti",
                   {.burst = 90,
                    .lifetime = {1.8f, 2.8f},
                    .speed = {900, 3000},
                    .size = {30, 54},
                    .spread = 48,
                    .area = {120, 0, 0},
                    .gravity = {0, -1300, 0},
                    .drag = 2.4f,
                    .spin = 540,
                    .colors = {Red.top, Green.top, Blue.top, Purple.top, Teal.top, kGold, kWhite}});
}

void SpringIn(ui::Node node) {
    constexpr float kFromScale = 0.7f;
    constexpr float kSeconds = 0.32f;
    // Sets the small scale again at each showing, so that a popup hidden halfway through does not
    // resume from where it stopped.
    node.Add<MotionOnShow>([=] { return Tween::Scale(node.Scaled(kFromScale), 1, kSeconds).Ease(Ease::OutBack); });
}

void Breathe(ui::Node node, float by) {
    constexpr float kSeconds = 0.7f;
    node.Add<MotionOnShow>([=] {
        // Goes up and back down for ever: by 0.05 means between 1 and 1.05, 1.4 seconds for both
        // ways. SpringIn drives the same scale, so a node should have one of the two.
        return Tween::Scale(node.Scaled(1), 1 + by, kSeconds).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
    });
}

Swatch MedalSwatch(int place) {
    static constexpr std::array<Swatch, 3> kMedals = {
        Swatch{Color::Hex(0xFFE066), Color::Hex(0xFFB21F), Color::Hex(0x9A5A06)},
        Swatch{Color::Hex(0xF2F5FA), Color::Hex(0xB9C2D3), Color::Hex(0x5E6A82)},
        Swatch{Color::Hex(0xF5B27A), Color::Hex(0xC9763A), Color::Hex(0x6E3A12)}};
    // Places count from 1, and those outside the range take the nearest medal: 0 gives the first,
    // 7 the third.
    return kMedals[size_t(std::clamp(place, 1, 3) - 1)];
}

}  // namespace game::kit
