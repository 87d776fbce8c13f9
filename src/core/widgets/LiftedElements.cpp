/*
 * Lift records where each element stood and then moves them all; PutBack works from those records,
 * parents first and sibling places second. Calls to Lift add up until one PutBack returns
 * everything.
 */
#include "core/widgets/LiftedElements.h"

namespace game {

void LiftedElements::Lift(const std::vector<Ref<Object>>& elements, const Ref<Object>& above) {
    // Only this call's entries are sorted and moved; those of earlier calls stay as they are.
    const size_t first = lifted_.size();
    for (const Ref<Object>& element : elements) {
        if (!element) continue;
        const Ref<Object> parent = element->Parent();
        const Ref<ui::Layout> layout = parent ? parent->Find<ui::Layout>() : nullptr;
        if (layout) layout->SetEnabled(false);
        lifted_.push_back({element, parent, element->SiblingIndex(), layout});
    }
    // In their old order among siblings, so that they overlap as they did; equal indexes keep the order given.
    std::vector<std::pair<int, size_t>> order;
    for (size_t i = first; i < lifted_.size(); ++i) order.emplace_back(lifted_[i].siblingIndex, i);
    std::ranges::sort(order);
    for (const auto& [index, i] : order) lifted_[i].element->SetParent(above, true);
}

void LiftedElements::PutBack() {
    const std::vector<Lifted> lifted = std::exchange(lifted_, {});
    for (const Lifted& entry : lifted) {
        if (entry.element) entry.element->SetParent(entry.parent, true);
    }
    // An index counts the siblings present, so places are set once all the elements are back.
    for (const Lifted& entry : lifted) {
        if (!entry.element) continue;
        entry.element->SetSiblingIndex(entry.siblingIndex);
        if (entry.layoutGroup) entry.layoutGroup->SetEnabled(true);
    }
}

}  // namespace game
