/*
 * Flattens the trees of canvases into one list from back to front, and maps rectangles and pixels
 * between an element and the screen. Each walk starts at a root canvas and passes a copy of the
 * inherited state downwards, so siblings never affect each other. The same pass refreshes nothing:
 * sizes and layouts are brought up to date separately, by laying out the canvases.
 */
#include "engine/ui/Elements.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

struct Canvases {
    std::vector<Ref<Object>> roots;
};

/// The active canvases that lie in no other, in the order they were made.
std::vector<Object*> ActiveRoots() {
    auto& roots = PerGame<Canvases>().roots;
    // References to destroyed canvases compare equal to null and are dropped here.
    std::erase(roots, nullptr);
    std::vector<Object*> active;
    for (const Ref<Object>& root : roots) {
        // A canvas below another interface object is reached through its parent's walk; listing it
        // here too would collect it twice.
        if (root->IsActive() && !(root->Parent() && root->Parent()->rect)) active.push_back(root.Get());
    }
    return active;
}

void Collect(Object& object, Element element, std::vector<Element>& elements) {
    if (!object.IsActive() || !object.rect) return;
    element.object = &object;
    element.world *= object.LocalMatrix();
    element.rect = object.LocalRect();
    bool masks = false;
    for (const auto& owned : object.OwnedComponents()) {
        const Component& component = *owned;
        // A switched-off canvas is neither drawn nor hit, though its objects stay active.
        if (!component.IsEnabled() && typeid(component) == typeid(Canvas)) return;
        if (!component.IsEnabled()) continue;
        if (typeid(component) == typeid(Group)) {
            const auto& group = static_cast<const Group&>(component);
            // Alphas multiply downwards: 0.5 inside 0.5 gives 0.25, or 0.5 when the inner group
            // ignores its parents.
            element.alpha = (group.ignoreParentGroups ? 1 : element.alpha) * group.Alpha();
            // Once a group lets taps through, no group below can block them again.
            element.blocksTaps &= group.blocksTaps;
        } else if (typeid(component) == typeid(Canvas)) {
            element.order = static_cast<const Canvas&>(component).sortingOrder;
        } else if (typeid(component) == typeid(Mask)) {
            masks = true;
        }
    }
    // Added before its children, so it lies behind them, and before the clip narrows, so a mask
    // does not cut its own object.
    elements.push_back(element);
    if (masks) element.clip = element.clip.Intersection(element.OnScreen(element.rect));
    for (const auto& child : object.OwnedChildren()) Collect(*child, element, elements);
}

}  // namespace

Ref<Object> Canvas::Create(std::string name, int sortingOrder) {
    const Ref<Object> root = Object::Create(std::move(name));
    root->rect = RectTransform{.sizeDelta = Size()};
    root->Add<Canvas>(sortingOrder);
    PerGame<Canvases>().roots.push_back(root);
    return root;
}

Rect Element::OnScreen(const Rect& local) const {
    // Starts inside out, so that the first corner replaces both limits.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // All four corners count, as a turned rectangle may reach furthest with any of them.
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 pixel = Canvas::ToScreen(TransformPoint(world, Vec3(corner, 0)));
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

bool Element::Contains(Vec2 pixel) const {
    const glm::mat2 axes(world);
    // An object scaled to nothing or seen edge-on has no inverse, and holds no pixel.
    if (!clip.Contains(pixel) || glm::determinant(axes) == 0) return false;
    // Undoes the translation, then the turn and scale, to compare the pixel in the object's own
    // space.
    return rect.Contains(glm::inverse(axes) * (Vec2(Canvas::FromScreen(pixel)) - Vec2(world[3])));
}

std::vector<Element> CollectElements() {
    const Element screen{.world = Mat4(1), .clip = {Vec2(0), Screen::Size()}, .alpha = 1, .blocksTaps = true};
    std::vector<Element> elements;
    for (Object* root : ActiveRoots()) Collect(*root, screen, elements);
    // Stable, so that equal orders keep the order of the walk: parents before children, older
    // canvases before newer ones.
    std::ranges::stable_sort(elements, {}, &Element::order);
    return elements;
}

void LayOutCanvases() {
    for (Object* root : ActiveRoots()) {
        // The size comes first, so that the layouts run on the current screen's measures.
        root->rect->sizeDelta = Canvas::Size();
        Layout::Refresh(root);
    }
}

}  // namespace engine::ui
