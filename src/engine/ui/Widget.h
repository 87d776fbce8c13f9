#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

template <class T>
class Widget;

/// An interface object while it is being laid out.
using Node = Widget<Object>;

/// A `Ref` to an interface object or one of its components, with chainable calls that place the object.
///
///     view->icon = kit::Icon(parent, "coin", 96).Anchor(ui::kTopLeft).At(80, -60);
template <class T>
class Widget : public Ref<T> {
public:
    Widget() = default;
    Widget(const Ref<T>& ref) : Ref<T>(ref) {}
    /// Any component stands for its node.
    template <std::derived_from<Component> C>
        requires std::is_same_v<T, Object>
    Widget(const Ref<C>& component) : Ref<T>(component->SceneObject()) {}

    /// A new child with an empty rectangle at the centre.
    Node Child(std::string name) const {
        Ref<Object> child = Object::Create(std::move(name), *this);
        child->rect.emplace();
        return child;
    }
    template <class C, class... Args>
    Widget<C> Add(Args&&... args) const {
        return Self().template Add<C>(std::forward<Args>(args)...);
    }

    Widget Named(std::string name) const { return Self().SetName(std::move(name)), *this; }
    Widget Size(float width, float height) const { return Frame().sizeDelta = {width, height}, *this; }
    /// The pivot's offset from the anchor, y up.
    Widget At(float x, float y) const { return Self().SetAnchoredPosition({x, y}), *this; }
    /// Ties it to that point of its parent. The pivot stays where it is: at first, the centre.
    Widget Anchor(Vec2 point) const { return Anchors(point, point); }
    Widget Anchors(Vec2 min, Vec2 max) const { return Frame().anchorMin = min, Frame().anchorMax = max, *this; }
    Widget Pivot(Vec2 point) const { return Frame().pivot = point, *this; }
    /// Anchor and pivot at once, so that it lies inside that corner or edge of its parent.
    Widget Dock(Vec2 point) const { return Anchor(point).Pivot(point); }
    /// Fills its parent but for the margins.
    Widget Stretch(Margins m = {}) const {
        Anchors(kBottomLeft, kTopRight).Pivot(kCenter).Size(-m.left - m.right, -m.top - m.bottom);
        return At((m.left - m.right) / 2, (m.bottom - m.top) / 2);
    }
    /// As wide as its parent but for a margin on each side; its vertical anchor and height stay.
    Widget StretchX(float margin = 0) const {
        return Anchors({0, Frame().anchorMin.y}, {1, Frame().anchorMax.y}).Size(-2 * margin, Frame().sizeDelta.y);
    }
    Widget Scaled(float scale) const { return Self().SetLocalScale(scale), *this; }
    /// Anticlockwise.
    Widget Turned(float degrees) const { return Self().SetLocalEuler({0, 0, degrees}), *this; }
    Widget Hidden() const { return Self().SetActive(false), *this; }
    /// Left alone by its parent's layout.
    Widget Floating() const { return Frame().floating = true, *this; }

    // Lay the children out. A side that has not been given a size or stretched by now fits what it holds.
    Widget Row(float spacing = 0, Margins padding = {}) const { return Arrange(Layout::Flow::Row, spacing, padding); }
    Widget Column(float spacing = 0, Margins padding = {}) const {
        return Arrange(Layout::Flow::Column, spacing, padding);
    }
    Widget Grid(float spacing = 0, Margins padding = {}) const { return Arrange(Layout::Flow::Grid, spacing, padding); }

private:
    Object& Self() const { return *Target(*this); }
    RectTransform& Frame() const { return Self().rect.value(); }

    Widget Arrange(Layout::Flow flow, float spacing, Margins padding) const {
        const RectTransform& frame = Frame();
        const Ref<Layout> layout = Self().template Add<Layout>(flow, spacing, padding);
        layout->fitWidth = frame.sizeDelta.x == 0 && frame.anchorMin.x == frame.anchorMax.x;
        layout->fitHeight = frame.sizeDelta.y == 0 && frame.anchorMin.y == frame.anchorMax.y;
        return *this;
    }
};

}  // namespace engine::ui
