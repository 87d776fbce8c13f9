#pragma once
// What is on the screen, for scripts and tests. Rectangles are in screen pixels; later entries lie on top.

#include "engine/scene/Object.h"

namespace engine::ui {

struct SeenText {
    std::string text;
    Rect rect;
    /// A label of the world rather than of the interface.
    bool inWorld = false;
};

struct SeenButton {
    std::string name;
    std::string text;
    Rect rect;
};

/// The visible labels, those in the world included, without their markup.
std::vector<SeenText> VisibleTexts();
/// The buttons and toggles that a tap at the middle of their rectangle would reach now.
std::vector<SeenButton> ReachableButtons();
/// The topmost visible interface object of that name, else a visible world object of that name.
std::optional<Rect> FindVisible(std::string_view name);

}  // namespace engine::ui
