/*
 * Reveals a label's text letter by letter: Type hides it and starts a clock, Update shows as many
 * letters as the time allows, and Finish shows all and calls the action.
 */
#include "engine/ui/Typewriter.h"

#include "engine/base/Time.h"

namespace engine::ui {

void Typewriter::Type(std::string text, Action onTyped, float delay) {
    const Ref<Text> label = SceneObject()->Find<Text>();
    label->SetText(std::move(text));
    label->visibleLetters = 0;
    // Starts below zero, so nothing shows until the delay has passed.
    elapsed_ = -delay;
    typing_ = true;
    ++types_;
    onTyped_ = std::move(onTyped);
    if (label->Length() == 0 && delay <= 0) Finish();
}

void Typewriter::Skip() {
    if (typing_) Finish();
}

Wait Typewriter::Typed() const {
    const Ref<Typewriter> self = const_cast<Typewriter*>(this);
    const int type = types_;
    // Also ends when another Type call replaces this one.
    return Until([self, type] { return !self || !self->typing_ || self->types_ != type; });
}

void Typewriter::Update() {
    if (!typing_) return;
    elapsed_ += Time::Delta();
    const Ref<Text> label = SceneObject()->Find<Text>();
    const int shown = elapsed_ <= 0 ? 0 : int(elapsed_ * lettersPerSecond);
    if (shown >= label->Length()) return Finish();
    label->visibleLetters = shown;
}

void Typewriter::Finish() {
    typing_ = false;
    SceneObject()->Find<Text>()->visibleLetters = std::numeric_limits<int>::max();
    // Emptied before the call, so the action can start typing again.
    Call(std::exchange(onTyped_, {}));
}

}  // namespace engine::ui
