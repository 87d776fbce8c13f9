/*
 * Shows a long list with a few row objects, moving them to whichever rows are in sight. Arrange
 * gives the content the height of all rows, hides the objects whose rows left the view and binds
 * objects to rows that came in. Objects in use are kept by index in shown_, hidden ones in idle_.
 * LateUpdate arranges after the scroll view has moved the content; `content`, `makeRow` and
 * `bindRow` must be set before the first row is needed.
 */
#include "engine/ui/RecyclingList.h"

namespace engine::ui {

void RecyclingList::SetCount(int count) {
    jump_.Kill();
    count_ = std::max(count, 0);
    // The content must have its new height first, because MaxOffset is read from it.
    Arrange(true);
    // Fewer rows may end above the offset; the view comes back to them at once.
    if (Offset() > MaxOffset()) {
        SetOffset(MaxOffset());
        Arrange(true);
    }
}

float RecyclingList::OffsetOfRow(int index, float align) const {
    const float pitch = rowHeight + spacing;
    const float top = padding + float(std::clamp(index, 0, std::max(count_ - 1, 0))) * pitch;
    // With rows of 200, spacing 10 and padding 20, row 5 starts at 20 + 5 * 210 = 1070. In a view
    // 1000 high, an align of 0.5 gives 1070 - 0.5 * 800 = 670.
    const float offset = top - align * (SceneObject()->Size().y - rowHeight);
    return std::clamp(offset, 0.0f, MaxOffset());
}

Tween RecyclingList::ScrollToRow(int index, float seconds, float align) {
    jump_.Kill();
    // Brings the content's height up to date, since the target is clamped to it.
    Arrange(false);
    const float from = Offset();
    const float to = OffsetOfRow(index, align);
    jump_ =
        Tween::Value<float>(this, from, to, seconds, [this](float offset) { SetOffset(offset); }).Ease(Ease::InOutSine);
    return jump_;
}

Ref<Object> RecyclingList::RowObject(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? Ref<Object>() : found->second;
}

// At offset 1070 with the same measures as in OffsetOfRow, rows 5 to 9 are in sight. A count of 0
// makes last -1, so loops over the range do nothing.
std::pair<int, int> RecyclingList::ShownRows() const {
    const float pitch = rowHeight + spacing;
    const float offset = Offset();
    const int first = std::max(0, int(std::floor((offset - padding) / pitch)));
    const int last = std::min(count_ - 1, int(std::floor((offset + SceneObject()->Size().y - padding) / pitch)));
    return {first, last};
}

void RecyclingList::OnDragBegin() {
    // A running jump would go on setting the offset against the finger.
    jump_.Kill();
    ScrollView::OnDragBegin();
}

void RecyclingList::OnWheel(float notches) {
    jump_.Kill();
    ScrollView::OnWheel(notches);
}

void RecyclingList::LateUpdate() {
    ScrollView::LateUpdate();
    Arrange(false);
}

void RecyclingList::Arrange(bool rebindAll) {
    const float pitch = rowHeight + spacing;
    // No spacing follows the last row: three rows of 200 with spacing 10 and padding 20 make 40 +
    // 630 - 10 = 660.
    content->rect->sizeDelta.y = count_ == 0 ? 0 : 2 * padding + float(count_) * pitch - spacing + trailing;
    const auto [first, last] = ShownRows();
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (!rebindAll && it->second && it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        // A row that was destroyed with its data is simply forgotten.
        if (it->second) {
            it->second->SetActive(false);
            idle_.push_back(it->second);
        }
        it = shown_.erase(it);
    }
    for (int index = first; index <= last; ++index) {
        if (shown_.contains(index)) continue;
        const Ref<Object> row = TakeRow();
        RectTransform& frame = row->rect.value();
        frame.anchorMin = {0, 1};
        frame.anchorMax = {1, 1};
        frame.pivot = {0.5f, 1};
        frame.sizeDelta.y = rowHeight;
        row->SetAnchoredPosition({0, -(padding + float(index) * pitch)});
        // The row is entered before it is bound, so `bindRow` can already find it through
        // RowObject.
        shown_.emplace(index, row);
        Call(bindRow, row, index);
        row->SetActive(true);
    }
}

Ref<Object> RecyclingList::TakeRow() {
    // Idle rows may have been destroyed since they were hidden; those are dropped.
    while (!idle_.empty()) {
        const Ref<Object> row = idle_.back();
        idle_.pop_back();
        if (row) return row;
    }
    const Ref<Object> row = makeRow(content);
    if (!row->rect) row->rect.emplace();
    return row;
}

}  // namespace engine::ui
