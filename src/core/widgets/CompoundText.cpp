/*
 * Treats the text components found from its object as layers of one caption, so that text, colour,
 * alpha and style change together. The layers are looked up on first use and then kept, so later
 * additions are not noticed.
 */
#include "core/widgets/CompoundText.h"

namespace game {

void CompoundText::SetText(const std::string& text, Color color) {
    for (const Ref<ui::Text>& layer : Layers()) {
        layer->SetText(text);
        // With several layers the first is the shadow and keeps its own colour; a single layer is
        // the caption itself.
        const bool isShadow = layers_.size() > 1 && layer == layers_.front();
        if (!isShadow) layer->color = color;
    }
}

void CompoundText::SetAlpha(float alpha, float seconds, float delay) {
    // Earlier fades would otherwise go on changing the alpha against the new one.
    for (const Tween& fade : std::exchange(fades_, {})) fade.Kill();
    for (const Ref<ui::Text>& layer : Layers()) {
        // Without a duration the alpha applies at once, and `delay` is ignored.
        if (seconds <= 0) {
            layer->SetAlpha(alpha);
        } else {
            fades_.push_back(Tween::Fade(layer, alpha, seconds).Ease(Ease::InOutSine).Delay(delay));
        }
    }
}

void CompoundText::ChangeFontMaterial(const TextStyle& style) {
    for (const Ref<ui::Text>& layer : Layers()) layer->style = style;
}

const std::vector<Ref<ui::Text>>& CompoundText::Layers() {
    if (layers_.empty()) {
        layers_ = SceneObject()->FindAll<ui::Text>();
        std::erase_if(layers_, [this](const Ref<ui::Text>& layer) {
            // Other objects that are switched off themselves are left out, but a text on this very
            // object always counts.
            return layer->SceneObject() != SceneObject() && !layer->SceneObject()->IsActiveSelf();
        });
    }
    return layers_;
}

}  // namespace game
