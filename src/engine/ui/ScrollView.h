#pragma once

#include "engine/ui/Controls.h"

namespace engine::ui {

/// Slides `content` behind its own rectangle by drags, their momentum and the wheel. The content is anchored and
/// pivoted at the top (or, for a horizontal view, the left), so its anchored position is the scroll offset.
class ScrollView : public HitArea {
public:
    /// How far the content is scrolled from its start, and how far it can be.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    /// The offset, within the range, that brings a descendant of the content to the start of the view.
    float OffsetOf(const Target& item) const;

    bool WantsDrag(Vec2 direction) const override;
    void OnPointerDown() override { velocity_ = 0; }
    void OnDragBegin() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void OnWheel(float notches) override;

    Ref<Object> content;
    bool horizontal = false;
    bool inertia = true;
    /// The content can be pulled past its ends and springs back.
    bool elastic = true;
    Event<> onDragBegan;
    Event<> onDragEnded;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Slide(float offset);
    float Overshoot() const;

    float velocity_ = 0;
    bool dragging_ = false;
};

}  // namespace engine::ui
