#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A vertical scroll view of many rows of one height, made of only as many row objects as it can show at once. Each
/// row object is built once by `makeRow` under the content and bound by `bindRow` whenever it comes to show another
/// row; rows that scroll out of sight are hidden and used again.
///
///     list->makeRow = [](Ref<Object> content) { return BuildTierRow(content); };
///     list->bindRow = [this](Ref<Object> row, int index) { row->Find<TierRow>()->Show(tiers[index]); };
///     list->SetCount(int(tiers.size()));
class RecyclingList : public ScrollView {
public:
    /// Binds every shown row anew, for that many rows.
    void SetCount(int count);
    int Count() const { return count_; }
    /// Binds every shown row again, as when what they show has changed.
    void Reload() { SetCount(count_); }

    /// The offset that brings the row to `align` of the view: 0 its top, 0.5 its middle, 1 its bottom.
    float OffsetOfRow(int index, float align = 0) const;
    /// Scrolls there in `seconds`, easing in and out. A drag, another jump or a new count cuts the jump short.
    Tween ScrollToRow(int index, float seconds, float align = 0);
    /// The object that shows the row now, or empty while it is out of sight.
    Ref<Object> RowObject(int index) const;
    /// The rows in sight, first and last; last is below first when there is none.
    std::pair<int, int> ShownRows() const;

    void OnDragBegin() override;
    void OnWheel(float notches) override;

    std::function<Ref<Object>(Ref<Object> content)> makeRow;
    std::function<void(Ref<Object> row, int index)> bindRow;
    float rowHeight = 200;
    float spacing = 0;
    /// Above the first row and below the last.
    float padding = 0;
    /// More room below the last row, on top of the padding.
    float trailing = 0;

protected:
    void LateUpdate() override;

private:
    void Arrange(bool rebindAll);
    Ref<Object> TakeRow();

    int count_ = 0;
    /// Row objects by the index they show.
    std::map<int, Ref<Object>> shown_;
    std::vector<Ref<Object>> idle_;
    Tween jump_;
};

}  // namespace engine::ui
