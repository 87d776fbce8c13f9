#pragma once
// The widgets that every screen is made of. Each is added as the last child of `parent`, centred, and returned as a
// `ui::Widget`, which is a `Ref` that can be placed further. Sizes are in canvas units.

#include "art/Theme.h"

namespace game::kit {

/// A new full-screen canvas.
ui::Node Canvas(std::string name, int layer);
/// A child that fills the safe area.
ui::Node SafeArea(ui::Node parent);
/// A child that fills `parent`, darkens it and swallows taps. With `kClear` it only swallows them.
ui::Widget<ui::Box> Scrim(ui::Node parent, Color color = kScrim);

ui::Widget<ui::Box> Box(ui::Node parent, std::string name, const ui::BoxStyle& style);
ui::Widget<ui::Image> Icon(ui::Node parent, std::string sprite, float size, Color tint = kWhite);
/// One white, outlined line that shrinks to `maxWidth` when that is given. Icons go inline: "Buy <sprite=coin> 600".
ui::Widget<ui::Text> Label(ui::Node parent, std::string text, float size, float maxWidth = 0, Color outline = kNavy);
/// One navy line without an outline, for light surfaces.
ui::Widget<ui::Text> Caption(ui::Node parent, std::string text, float size, float maxWidth = 0);
/// Navy text that wraps at `width`, for light surfaces.
ui::Widget<ui::Text> Paragraph(ui::Node parent, std::string text, float size = 50, float width = 700);
/// A line of a rules page: a sand strip with its icon on the left and its rule beside it, which takes two lines at the
/// size of the others when it is long rather than shrinking on one.
struct RuleParts {
    ui::Node root;
    ui::Widget<ui::Text> text;
};
RuleParts RuleLine(ui::Node parent, std::string sprite, std::string text);

/// Named after its text until `Named` says otherwise. Put extra content on its `face`.
ui::Widget<ui::Button> Button(ui::Node parent, std::string text, const Swatch& swatch, Vec2 size = {600, 170});
ui::Widget<ui::Button> IconButton(ui::Node parent, std::string name, std::string sprite, const Swatch& swatch,
                                  float size = 120);
/// The round red one, named "CloseButton".
ui::Widget<ui::Button> CloseButton(ui::Node parent);
/// A button with an empty face, to be filled with anything.
ui::Widget<ui::Button> BareButton(ui::Node parent, std::string name, Vec2 size);
/// Gives a `Button` or `IconButton` other colours, as when it cannot be afforded.
void Recolor(Ref<ui::Button> button, const Swatch& swatch);
/// Moves a panel that has just opened sideways, as far as it must, so that it opens towards the room left on the
/// screen and stays that many units inside its edges.
void KeepOnScreen(Ref<Object> panel, float margin = 16);

ui::Widget<ui::Toggle> Switch(ui::Node parent, std::string name);

/// A sunken cream box that takes one line of typing, with a grey `placeholder` while it is empty.
ui::Widget<ui::TextField> TextField(ui::Node parent, std::string name, std::string placeholder, Vec2 size = {700, 130});

struct BadgeParts {
    ui::Node root;
    Ref<ui::Text> label;
};
/// A round counter on the bottom right corner of `parent`.
BadgeParts Badge(ui::Node parent, std::string text, const Swatch& swatch = Red, float size = 76);

struct PillParts {
    ui::Node root;
    ui::Widget<ui::Image> icon;
    ui::Widget<ui::Text> label;
};
/// A cream capsule with an icon on its left end, as the HUD's counters are.
PillParts Pill(ui::Node parent, std::string name, std::string sprite, float width = 300);

/// A rounded bar that fills from the left.
class Bar : public Component {
public:
    float Fill() const { return fill_; }
    void SetFill(float fill);

    Ref<ui::Box> filling;
    /// Centred on the bar; empty at first.
    Ref<ui::Text> label;

private:
    float fill_ = 0;
};
ui::Widget<Bar> ProgressBar(ui::Node parent, Vec2 size, const Swatch& swatch = Green);

/// A masked, vertical list that fills `parent`; its `content` is a column as wide as the view.
ui::Widget<ui::ScrollView> ScrollList(ui::Node parent, float spacing, ui::Margins padding);

/// A masked, vertical list that fills `parent` and shows many rows of one height from a few row objects. Give it
/// `makeRow` and `bindRow`, then `SetCount`.
ui::Widget<ui::RecyclingList> RecyclingList(ui::Node parent, float rowHeight, float spacing = 0, float padding = 0);

/// A button that shows the chosen option. A tap opens the options in a list over the screen; a tap on one chooses it
/// and closes the list, as does a tap beside it.
class Dropdown : public Component {
public:
    const std::vector<std::string>& Options() const { return options_; }
    void ClearOptions();
    void AddOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Raises `onValueChanged` when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// The text of the chosen option; empty when there is none.
    std::string SelectedText() const;
    /// Shown on the button in place of the chosen option, until the value is set again.
    void SetCaption(std::string text);

    bool IsOpen() const;
    void Open();
    void Close();
    /// Brings that option into the open list's view.
    void ScrollTo(int index);

    Event<int> onValueChanged;

    Ref<ui::Button> button;
    Ref<ui::Text> caption;
    /// Full-screen, on a canvas over the popups; hidden while the list is closed.
    Ref<Object> listRoot;
    Ref<Object> listPanel;
    Ref<ui::RecyclingList> list;

private:
    friend ui::Widget<Dropdown> DropdownMenu(ui::Node parent, std::string name, Vec2 size);

    /// Ties the button and the list to the options, once its parts are in place.
    void Wire();
    void OnDisable() override { Close(); }
    void Choose(int index);
    void ShowValue();

    std::vector<std::string> options_;
    int value_ = 0;
};
ui::Widget<Dropdown> DropdownMenu(ui::Node parent, std::string name, Vec2 size = {700, 110});

/// A `Label` whose `Typewriter` types its text in.
ui::Widget<ui::Typewriter> TypedLabel(ui::Node parent, float size, float maxWidth = 0, float lettersPerSecond = 30);

struct ChestParts {
    ui::Node root;
    Ref<ui::Image> base;
    Ref<ui::Image> lid;
    /// Its clip "animation", `kChestClipSeconds` long, rocks the closed chest until `kChestOpensAt`, then bounces it
    /// and springs the lid open; the chest stands closed at its start.
    Ref<Animator> animator;
};
inline constexpr float kChestOpensAt = 1.1f;
inline constexpr float kChestClipSeconds = kChestOpensAt + 0.8f;
/// A chest of a look: the prefix of its "_base" and "_lid" pictures, as "chest_1".
ChestParts Chest(ui::Node parent, const std::string& look, float size);
/// Shows another look on the same chest.
void SetChestLook(const ChestParts& chest, const std::string& look);

struct FramedAvatarParts {
    /// Square, of the frame's size.
    ui::Node holder;
    Ref<ui::Image> avatar;
    /// A still frame.
    Ref<ui::Image> frame;
    /// An animated frame, hidden at first, with its clip "animation" that ends where it starts, and its glow.
    Ref<ui::Image> animatedFrame;
    Ref<ui::Image> glow;
    Ref<Animator> animator;
};
/// An avatar in a frame.
FramedAvatarParts FramedAvatar(ui::Node parent, float size);

struct PopupStyle {
    Swatch swatch = Blue;
    float width = 890;
    bool closable = true;
};

struct PopupParts {
    /// Full-screen and hidden at first. Its panel springs in whenever it is shown.
    ui::Node root;
    Ref<ui::Group> group;
    /// Grows with the body and the footer.
    ui::Node panel;
    Ref<ui::Text> title;
    /// A column on a cream card.
    ui::Node body;
    /// A column for the buttons.
    ui::Node footer;
    /// Empty unless the style is closable.
    Ref<ui::Button> closeButton;
};
PopupParts Popup(ui::Node canvas, std::string name, std::string title, const PopupStyle& style = {});

// Ornaments. The motions play whenever their node is shown.

/// Slowly turning rays, to stand behind a prize. Floating.
ui::Node Sunburst(ui::Node parent, float size, Color color = kGold);
/// The gold, silver and bronze of places 1, 2 and 3.
Swatch MedalSwatch(int place);
/// Stars that burst from a point on `Play`. Floating.
ui::Widget<ParticleSystem> Sparkles(ui::Node parent, float reach = 300);
/// Coloured pieces that shoot up and rain down on `Play`. Floating.
ui::Widget<ParticleSystem> Confetti(ui::Node parent);
void SpringIn(ui::Node node);
void Breathe(ui::Node node, float by = 0.05f);

}  // namespace game::kit
