#pragma once

#include "engine/scene/Object.h"

namespace engine::ui {

/// The root of a piece of interface, as large as the screen: at least 1080 × 1920 units, and more along the side where
/// the screen is longer. Higher orders are drawn and hit first. Inside another canvas it only lifts its own objects
/// to its order. Switched off, it hides its objects from drawing and taps while they stay active.
class Canvas : public Component {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    static Ref<Object> Create(std::string name, int sortingOrder);

    static Vec2 Size();
    static float PixelsPerUnit();
    /// Between screen pixels and the world positions of interface objects, which all canvases share.
    static Vec3 FromScreen(Vec2 pixel);
    static Vec2 ToScreen(Vec3 position);
    /// The pixels that an interface object's rectangle covers.
    static Rect ScreenRect(const Target& node);

    int sortingOrder;
};

/// Fades or disables everything from its object down.
class Group : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    /// When false, controls still catch taps but do nothing.
    bool interactable = true;
    /// When false, taps pass through.
    bool blocksTaps = true;
    /// Fades by its own alpha alone, whatever the groups above it do.
    bool ignoreParentGroups = false;

private:
    float alpha_ = 1;
};

/// Cuts what is drawn and hit below its object to the object's upright rectangle.
class Mask : public Component {};

/// Keeps a full-screen rectangle inside the screen's safe area.
class SafeAreaHelper : public Component {
protected:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};

}  // namespace engine::ui
