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
/// The front-most of these that a tap at that pixel would reach, or null: one that blocks taps, holds the pixel and
/// has a hit area switched on.
Object* FrontHit(const std::vector<Element>& elements, Vec2 pixel);

/// Fits the canvases to the screen and runs their layouts.
void LayOutCanvases();

}  // namespace engine::ui
