/*
 * Measures the children of an object, packs them into lines, fits the object to them if asked, and
 * then places them line by line from the top. RefreshTree works from the leaves up, because a
 * child that fits its own content must have its final size before its parent measures it.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

struct Item {
    Object* object;
    Vec2 size;
};

/// The items of one row or column.
struct Line {
    std::vector<Item> items;
    Vec2 size{0};
};

// A size that is positive on both axes is taken as it is. Otherwise the text fills in: a size of 0
// by 40 with a text of 120 by 30 needs 120 by 40.
Vec2 RoomNeeded(const Object& object) {
    Vec2 size = object.Size();
    if (size.x > 0 && size.y > 0) return size;
    if (const Ref<Text> text = object.Find<Text>()) size = glm::max(size, text->Bounds().Size());
    return size;
}

bool IsStretched(const Object& object, int axis) {
    return object.rect->anchorMin[axis] != object.rect->anchorMax[axis];
}

/// Puts the item's bottom left corner at `corner`, counted from the bottom left of a parent of that size.
void Place(const Item& item, Vec2 corner, Vec2 parentSize) {
    const RectTransform& rect = *item.object->rect;
    // An anchored position runs from the anchor to the pivot. A corner at 20, an item 100 wide
    // with pivot 0.5 and a parent 400 wide with anchor 0.5 give 20 + 50 - 200 = -130.
    Vec2 position = corner + item.size * rect.pivot - parentSize * rect.anchorMin;
    for (int axis = 0; axis < 2; ++axis) {
        if (IsStretched(*item.object, axis)) position[axis] = item.object->AnchoredPosition()[axis];
    }
    item.object->SetAnchoredPosition(position);
}

}  // namespace

void Layout::Refresh(const Target& root) {
    RefreshTree(*root);
}

void Layout::RefreshTree(Object& object) {
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActiveSelf() && child->rect) RefreshTree(*child);
    }
    for (const auto& owned : object.OwnedComponents()) {
        const Component& component = *owned;
        // The type must match exactly, so a component of a class derived from Layout is passed
        // over here.
        if (typeid(component) == typeid(Layout) && component.IsEnabled()) {
            static_cast<const Layout&>(component).Arrange(object);
        }
    }
}

void Layout::Arrange(Object& object) const {
    const int along = flow == Flow::Column ? 1 : 0;
    const int across = 1 - along;
    const Vec2 margins(padding.left + padding.right, padding.top + padding.bottom);
    // A grid that fits its width has no given width to wrap at, so it stays one line.
    const bool wraps = flow == Flow::Grid && !fitWidth;

    std::vector<Line> lines(1);
    for (const auto& child : object.OwnedChildren()) {
        if (!child->IsActiveSelf() || !child->rect || child->rect->floating) continue;
        Item item{child.get(), RoomNeeded(*child)};
        // A stretched item takes its size from the object, so it must not decide how thick the
        // line is.
        if (IsStretched(*child, across)) item.size[across] = 0;
        // With a width of 320, margins of 20, spacing 10 and items of 90, three items fill 290 and
        // a fourth would need 390, more than 300.5. The half unit absorbs rounding. An item too
        // wide for any line still gets one of its own.
        const bool overflows = lines.back().size.x + spacing + item.size.x > object.Size().x - margins.x + 0.5f;
        if (wraps && overflows && !lines.back().items.empty()) lines.emplace_back();
        Line& line = lines.back();
        line.size[along] += item.size[along] + (line.items.empty() ? 0 : spacing);
        line.size[across] = std::max(line.size[across], item.size[across]);
        line.items.push_back(item);
    }

    // Starting at minus the spacing cancels the gap that the first line adds.
    Vec2 content(0, -spacing);
    for (const Line& line : lines) content = {std::max(content.x, line.size.x), content.y + spacing + line.size.y};
    if (fitWidth) object.rect->sizeDelta.x = content.x + margins.x;
    if (fitHeight) object.rect->sizeDelta.y = content.y + margins.y;

    // The size is read again because fitting may just have changed it.
    const Vec2 size = object.Size();
    const Vec2 room = size - margins;
    float top = padding.bottom + (room.y - content.y) * align.y + content.y;
    for (const Line& line : lines) {
        Vec2 pen(padding.left + (room.x - line.size.x) * align.x, top);
        for (const Item& item : line.items) {
            Vec2 corner(pen.x, pen.y - item.size.y);
            const float spare = line.size[across] - item.size[across];
            // A column's item starts at the left and moves right by its share of the spare width.
            // A row's item starts at the top of its line, so align.y of 1 leaves it there and 0
            // lowers it by all the spare height.
            corner[across] += spare * (flow == Flow::Column ? align.x : align.y - 1);
            Place(item, corner, size);
            pen[along] += (item.size[along] + spacing) * (flow == Flow::Column ? -1.0f : 1.0f);
        }
        top -= line.size.y + spacing;
    }
}

}  // namespace engine::ui
