#pragma once

#include "Prelude.h"

namespace game {

/// One text drawn by the stacked labels of its object and its children. Of several, the first is the shadow.
class CompoundText : public Component {
public:
    /// The shadow keeps its colour.
    void SetText(const std::string& text, Color color = kWhite);
    void SetAlpha(float alpha, float seconds = 0, float delay = 0);
    void ChangeFontMaterial(const TextStyle& style);

private:
    const std::vector<Ref<ui::Text>>& Layers();

    std::vector<Ref<ui::Text>> layers_;
    std::vector<Tween> fades_;
};

}  // namespace game
