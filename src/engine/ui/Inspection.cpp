/*
 * Reports what is on the screen at the moment of the call, as words, names and screen rectangles.
 * The three queries go through the elements of CollectElements, cut each rectangle to the clip of
 * its element and drop what is too faint or clipped away. World labels come from a batch built for
 * the main camera, and world objects are searched by name only when no visible interface object
 * fits. Nothing is kept between calls, so a result describes only the moment it was taken.
 */
#include "engine/ui/Inspection.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldBatch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Overlay.h"

namespace engine::ui {
namespace {

constexpr float kFaintest = 0.02f;

/// The part of a rectangle of the element that can be seen.
std::optional<Rect> Seen(const Element& element, const Rect& local) {
    const Rect rect = element.OnScreen(local).Intersection(element.clip);
    return element.alpha < kFaintest || rect.IsEmpty() ? std::nullopt : std::optional(rect);
}

std::string Words(const std::string& markup, bool tags = true) {
    // An icon leaves the blanks on both its sides behind.
    std::string words;
    // With "Buy <icon> 5" the tag leaves two blanks, of which the first is kept. At most one blank
    // can be left at the end, so a single pop_back is enough.
    for (const char letter : tags ? WithoutMarkup(markup) : markup) {
        if (letter != ' ' || (!words.empty() && words.back() != ' ')) words += letter;
    }
    if (words.ends_with(' ')) words.pop_back();
    return words;
}

std::string TextOf(const Button& button) {
    // A label that is set wins even when its words are empty; the search below is only for buttons
    // without one.
    if (button.label) return Words(button.label->GetText());
    for (const Ref<Text>& text : button.SceneObject()->FindAll<Text>()) {
        if (text->IsActiveAndEnabled()) return Words(text->GetText());
    }
    return {};
}

std::optional<Rect> FindInWorld(const Object& object, std::string_view name, const Camera& camera) {
    // An object with a rect ends the search of its whole branch, since interface objects are
    // looked up through the elements.
    if (!object.IsActive() || object.rect) return std::nullopt;
    if (object.Name() == name) {
        const Vec3 point = camera.WorldToScreen(object.Position());
        const bool inView = point.z > 0 && Rect{Vec2(0), Screen::Size()}.Contains(point);
        // A bare point has no area, so it is grown into a small rectangle. An object out of view
        // does not end the search: its children and siblings may carry the same name.
        if (inView) return Rect{point, point}.Grown(1);
    }
    for (const auto& child : object.OwnedChildren()) {
        if (const auto found = FindInWorld(*child, name, camera)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::vector<SeenText> VisibleTexts() {
    std::vector<SeenText> texts;
    if (const Ref<Camera> camera = Camera::Main()) {
        WorldBatch batch(camera->ViewProjection(), {Vec2(0), Screen::Size()});
        batch.Collect(Scene::Current().Root());
        for (const WorldBatch::Label& label : batch.Labels()) {
            if (label.source->Alpha() >= kFaintest) texts.push_back({Words(label.source->GetText()), label.rect, true});
        }
    }
    for (const Element& element : CollectElements()) {
        const Ref<Text> text = element.object->Find<Text>();
        if (!text || !text->IsEnabled() || text->Alpha() < kFaintest) continue;
        // A text that is being typed in is read once it shows in full.
        if (text->visibleLetters < text->Length()) continue;
        if (const auto rect = Seen(element, text->Bounds()))
            texts.push_back({Words(text->GetText(), text->style.markup), *rect});
    }
    if (const Overlay* overlay = Overlay::Current()) {
        for (Overlay::Label& label : overlay->Labels()) texts.push_back({std::move(label.text), label.rect});
    }
    // This comes last to cover all three sources; a text of nothing but blanks has become empty in
    // Words.
    std::erase_if(texts, [](const SeenText& seen) { return seen.text.empty(); });
    return texts;
}

std::vector<SeenButton> ReachableButtons() {
    std::vector<SeenButton> buttons;
    const std::vector<Element> elements = CollectElements();
    for (const Element& element : elements) {
        const Ref<Button> button = element.object->Find<Button>();
        if (!button || !button->IsEnabled() || !button->IsInteractable()) continue;
        const std::optional<Rect> rect = Seen(element, element.rect);
        // The middle is that of the visible part, so a button half scrolled out of its view is
        // tried at a point that shows. If another object's hit area lies in front there, the
        // button is left out.
        if (rect && FrontHit(elements, rect->Center()) == element.object) {
            buttons.push_back({element.object->Name(), TextOf(*button), *rect});
        }
    }
    return buttons;
}

std::optional<Rect> FindVisible(std::string_view name) {
    const std::vector<Element> elements = CollectElements();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (element->object->Name() != name) continue;
        // Growing the rectangle first lets an object of zero size be found too. When the topmost
        // object of that name is hidden, the search goes on to the ones below it.
        if (const auto rect = Seen(*element, element->rect.Grown(1))) return rect;
    }
    const Ref<Camera> camera = Camera::Main();
    return camera ? FindInWorld(Scene::Current().Root(), name, *camera) : std::nullopt;
}

}  // namespace engine::ui
