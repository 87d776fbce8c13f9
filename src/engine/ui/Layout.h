#pragma once

#include "engine/scene/Object.h"

namespace engine::ui {

struct Margins {
    Margins(float all = 0) : Margins(all, all) {}
    Margins(float x, float y) : Margins(x, y, x, y) {}
    Margins(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

    float left, top, right, bottom;
};

/// Places its object's active children each frame: in a row, a column, or rows that wrap at the object's width.
/// Floating children are left alone, and one that is stretched across a row or column stays stretched.
class Layout : public Component {
public:
    enum class Flow { Row, Column, Grid };

    Layout(Flow flow, float spacing, Margins padding) : flow(flow), spacing(spacing), padding(padding) {}

    /// Lays out that object and everything below it now, instead of at the end of the frame.
    static void Refresh(const Target& root);

    Flow flow;
    float spacing;
    Margins padding;
    /// Where the children stand in spare room, as fractions from the bottom left.
    Vec2 align{0.5f};
    /// The object takes the size of what it holds.
    bool fitWidth = false;
    bool fitHeight = false;

private:
    static void RefreshTree(Object& object);
    void Arrange(Object& object) const;
};

}  // namespace engine::ui
