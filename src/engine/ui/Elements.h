#pragma once
// The interface as one flat list, which drawing, hit tests and inspection all read.

#include "engine/ui/Canvas.h"

namespace engine::ui {

/// An active interface object with what it inherits from those above it. Valid until the scene changes.
struct Element {
    Object* object;
    Mat4 world;
    Rect rect;
    /// In screen pixels.
    Rect clip;
    float alpha;
    int order;
    bool blocksTaps;

    /// The pixels that a rectangle in the object's space covers.
    Rect OnScreen(const Rect& local) const;
    bool Contains(Vec2 pixel) const;
};

/// From back to front.
std::vector<Element> CollectElements();

/// Fits the canvases to the screen and runs their layouts.
void LayOutCanvases();

}  // namespace engine::ui
