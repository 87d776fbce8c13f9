/*
 * Turns pages on drags and slides the content to them. A drag records where it began, and its end
 * either slides back or goes through SnapSelectedPage, as the game's own calls do. The page count
 * must be set before Initialize if the width is to be derived from it.
 */
#include "core/widgets/ScrollRectSnapHelper.h"

namespace game {

void ScrollRectSnapHelper::Initialize() {
    const auto view = SceneObject()->Find<ui::ScrollView>();
    content_ = view->content;
    if (view->horizontal) ui::Node(content_).Dock(ui::kMiddleLeft);
    if (pageWidth == kDefault) pageWidth = content_->Size().x / float(std::max(pageCount_, 1));
    // Either would move the content against the slide.
    view->inertia = false;
    view->elastic = false;
    view->onDragBegan.AddOnce(this, &ScrollRectSnapHelper::HandleDragBegan);
    view->onDragEnded.AddOnce(this, &ScrollRectSnapHelper::HandleDragEnded);
}

void ScrollRectSnapHelper::SnapSelectedPage(int page, float duration) {
    currentPage_ = page;
    SlideToCurrentPage(duration == kDefault ? snapDuration : duration);
    OnPageSnapped.Raise(page);
}

void ScrollRectSnapHelper::HandleDragBegan() {
    slide_.Kill();
    dragStartPos_ = content_->AnchoredPosition().x;
}

void ScrollRectSnapHelper::HandleDragEnded() {
    const float moved = content_->AnchoredPosition().x - dragStartPos_;
    if (std::abs(moved) < minSnapPosChange) {
        SlideToCurrentPage(snapDuration);
        return;
    }
    // Content dragged left shows the next page: from page 1, a move of -150 leads to page 2.
    SnapSelectedPage(std::clamp(currentPage_ + (moved < 0 ? 1 : -1), 0, std::max(pageCount_ - 1, 0)));
    OnDragged.Raise();
}

void ScrollRectSnapHelper::SlideToCurrentPage(float duration) {
    slide_.Kill();
    slide_ = Tween::LocalMoveX(content_, -pageWidth * float(currentPage_), duration).Ease(Ease::InOutSine);
}

}  // namespace game
