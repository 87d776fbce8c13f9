#include "engine/ui/TextField.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace engine::ui {
namespace {

/// The caret is on, then off, for this long each.
constexpr double kBlinkSeconds = 0.53;
/// Between the last letter and the caret, in ems.
constexpr float kCaretGap = 0.06f;

struct FocusState {
    Ref<TextField> focused;
};

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
size_t SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) { return i < text.size() ? uint8_t(text[i]) : 0; };
    const uint8_t lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Neither overlong forms nor surrogate halves.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const uint8_t next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

bool IsControl(std::string_view letter) {
    const uint8_t first = uint8_t(letter[0]);
    // C0 controls and DEL, and the C1 controls, which UTF-8 writes as C2 80 to C2 9F.
    return first < 0x20 || first == 0x7F || (first == 0xC2 && uint8_t(letter[1]) < 0xA0);
}

/// Appends what `typed` holds of letters, as long as `text` stays within `maxLength` letters as a reader counts
/// them; a code point that would pile more than `kMostCodePointsInALetter` into one letter is dropped.
void AppendLetters(std::string& text, std::string_view typed, int maxLength) {
    const std::vector<std::string_view> before = SplitLetters(text);
    auto letters = int(before.size());
    size_t lastLetter = before.empty() ? 0 : text.size() - before.back().size();
    int pointsInLastLetter = 0;
    for (size_t i = lastLetter; i < text.size(); i += std::max<size_t>(1, SequenceLength(text.substr(i)))) {
        ++pointsInLastLetter;
    }
    while (!typed.empty()) {
        const size_t length = SequenceLength(typed);
        if (length == 0) {
            typed.remove_prefix(1);
            continue;
        }
        const std::string_view letter = typed.substr(0, length);
        typed.remove_prefix(length);
        if (IsControl(letter)) continue;
        const std::string tail = text.substr(lastLetter) + std::string(letter);
        if (text.empty() || SplitLetters(tail).size() > 1) {
            if (maxLength > 0 && letters >= maxLength) return;
            lastLetter = text.size();
            pointsInLastLetter = 0;
            ++letters;
        } else if (pointsInLastLetter >= kMostCodePointsInALetter) {
            continue;
        }
        text += letter;
        ++pointsInLastLetter;
    }
}

/// A whole letter, with the marks on it.
void EraseLastLetter(std::string& text) {
    const std::vector<std::string_view> letters = SplitLetters(text);
    if (!letters.empty()) text.resize(text.size() - letters.back().size());
}

}  // namespace

Ref<TextField> TextField::Focused() {
    return PerGame<FocusState>().focused;
}

void TextField::SetText(std::string_view text) {
    text_.clear();
    AppendLetters(text_, text, maxLength);
    Show();
}

bool TextField::IsFocused() const {
    return Focused().Get() == this;
}

void TextField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    if (const Ref<TextField> other = Focused()) other->Blur();
    PerGame<FocusState>().focused = this;
    focusedAt_ = Time::Now();
    Input::SetTextInput(true);
    Show();
}

void TextField::Blur() {
    if (!IsFocused()) return;
    PerGame<FocusState>().focused = nullptr;
    Input::SetTextInput(false);
    Show();
    onEndEdit.Raise(text_);
}

void TextField::OnPointerClick() {
    if (IsInteractable()) Focus();
}

void TextField::Update() {
    if (!IsFocused()) return;
    const Pointer& pointer = Input::GetPointer();
    if (!IsInteractable() || (pointer.wentDown && HitTest(pointer.position) != SceneObject())) return Blur();
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        Apply(keystroke);
        if (!IsFocused()) return;
    }
}

void TextField::LateUpdate() {
    if (!caret) return;
    const bool on = IsFocused() && std::fmod(Time::Now() - focusedAt_, 2 * kBlinkSeconds) < kBlinkSeconds;
    caret->SetActive(on);
    if (!on || !label) return;
    // The label's rectangle, and so its letters, are laid out by now.
    const Rect letters = label->Bounds();
    const Vec2 centre = label->SceneObject()->LocalRect().Center();
    const float gap = text_.empty() ? 0 : label->style.size * kCaretGap;
    // After the last letter, which stands at the left of a text that reads from right to left.
    const float x = label->EndsRightToLeft() ? letters.min.x - gap : letters.max.x + gap;
    caret->SetAnchoredPosition({x - centre.x, letters.Center().y - centre.y});
}

void TextField::Apply(const Keystroke& keystroke) {
    const std::string before = text_;
    switch (keystroke.kind) {
        case Keystroke::Kind::Text: AppendLetters(text_, keystroke.text, maxLength); break;
        case Keystroke::Kind::Backspace: EraseLastLetter(text_); break;
        case Keystroke::Kind::Enter: onSubmit.Raise(text_); return Blur();
    }
    if (text_ == before) return;
    // The caret shows at once after each keystroke.
    focusedAt_ = Time::Now();
    Show();
    onChanged.Raise(text_);
}

void TextField::Show() {
    if (label) {
        label->style.markup = false;
        label->SetText(text_);
    }
    if (placeholder) placeholder->SetActive(text_.empty());
}

void TextField::OnDisable() {
    Blur();
}

void TextField::OnDestroy() {
    if (IsFocused()) {
        PerGame<FocusState>().focused = nullptr;
        Input::SetTextInput(false);
    }
}

}  // namespace engine::ui
