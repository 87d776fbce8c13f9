#pragma once

#include "engine/base/Log.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace engine::ui {

/// Reveals the letters of the `Text` on its object one after the other, inline icons included, so that markup is
/// never cut in half. It types only while its object is shown.
///
///     title->Find<ui::Typewriter>()->Type("REWARDS", [this] { ShowHint(); });
class Typewriter : public Component {
public:
    /// Sets the text, shows none of it and types it in after `delay` seconds. `onTyped` runs once, when the last letter
    /// shows or at `Skip`. A new `Type` replaces the one under way, which then never calls back.
    void Type(std::string text, Action onTyped = {}, float delay = 0);
    /// Shows the whole text now.
    void Skip();
    bool IsTyping() const { return typing_; }
    /// Waits until the text under way shows in full, or has been replaced. Does not wait when none is under way.
    Wait Typed() const;

    float lettersPerSecond = 30;

protected:
    void Update() override;

private:
    void Finish();

    float elapsed_ = 0;
    bool typing_ = false;
    int types_ = 0;
    Action onTyped_;
};

}  // namespace engine::ui
