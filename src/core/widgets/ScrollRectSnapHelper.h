#pragma once

#include "Prelude.h"

namespace game {

/// Makes the scroll view on its object come to rest on whole pages that stand side by side.
class ScrollRectSnapHelper : public Component {
public:
    static constexpr float kDefault = -1;

    void Initialize();
    float PageWidth() const { return pageWidth; }
    int PageCount() const { return pageCount_; }
    void SetPageCount(int pageCount) { pageCount_ = pageCount; }
    void SnapSelectedPage(int page, float duration = kDefault);

    Event<int> OnPageSnapped;
    /// The player, not the game, turned the page.
    Event<> OnDragged;
    /// By default the content's width shared among the pages.
    float pageWidth = kDefault;
    float snapDuration = 0.5f;
    float minSnapPosChange = 100;

private:
    void HandleDragBegan();
    void HandleDragEnded();
    void SlideToCurrentPage(float duration);

    Ref<Object> content_;
    Tween slide_;
    int pageCount_ = 3;
    int currentPage_ = 0;
    float dragStartPos_ = 0;
};

}  // namespace game
