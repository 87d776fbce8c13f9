#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Controls.h"

namespace engine::ui {

/// One line that the player types into. A tap gives it the focus and asks the window for typed text, which brings up
/// a phone's on-screen keyboard; Enter, a press anywhere else or hiding the field ends the editing. At most one field
/// has the focus. What it holds is always valid UTF-8 without control characters, and is shown without markup.
class TextField : public HitArea {
public:
    /// The field that takes typing now, or empty.
    static Ref<TextField> Focused();

    const std::string& GetText() const { return text_; }
    /// Replaces the text, cut to `maxLength`, without raising `onChanged`.
    void SetText(std::string_view text);

    bool IsFocused() const;
    void Focus();
    /// Ends the editing, raising `onEndEdit` if the field had the focus.
    void Blur();

    void OnPointerClick() override;

    /// After each keystroke that changed the text.
    Event<std::string> onChanged;
    /// Enter was pressed; `onEndEdit` follows.
    Event<std::string> onSubmit;
    /// The field lost the focus, for whatever reason.
    Event<std::string> onEndEdit;

    /// Shows the text. Its markup is turned off.
    Ref<Text> label;
    /// Shown while the text is empty; may be empty.
    Ref<Text> placeholder;
    /// A child of the label anchored at its centre, which blinks just after the last letter while the field has the
    /// focus; may be empty.
    Ref<Object> caret;
    /// In letters as a reader counts them, each with its marks; 0 for no limit. Typing and backspace go by such
    /// letters too.
    int maxLength = 0;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply(const Keystroke& keystroke);
    void Show();

    std::string text_;
    double focusedAt_ = 0;
};

}  // namespace engine::ui
