#pragma once

#include "Prelude.h"
#include "core/widgets/ButtonTapDetector.h"

namespace game {

enum class SimpleButtonViewAnimType { Scale, PositionDown };

/// A button for one tap: it then stays disabled until its owner renders or enables it again.
///
///     view->retryButton = SimpleButtonView::On(kit::Button(popup.footer, "Try again", kit::Green));
class SimpleButtonView : public Component {
public:
    /// Puts a view of this class, or of a derived one, on a button.
    template <std::derived_from<SimpleButtonView> T = SimpleButtonView>
    static ui::Widget<T> On(Ref<ui::Button> button) {
        const Ref<T> view = button->SceneObject()->Add<T>();
        view->SimpleButtonView::button = button;
        return view;
    }
    /// Gives it a press animation of its own, and lets a long press be a hold instead of a tap.
    void AddDetector() { detector = SceneObject()->Add<ButtonTapDetector>(); }

    void Render(Action onTapped);
    void Render(Action onTapped, Action onHold);
    void RenderWithText(std::string text, Action onTapped);
    void EnableButton() { button->SetInteractable(true); }
    void DisableButton() { button->SetInteractable(false); }

    Ref<ui::Button> button;
    /// May be empty. The rest of the fields only matter with one.
    Ref<ButtonTapDetector> detector;
    SimpleButtonViewAnimType animType = SimpleButtonViewAnimType::Scale;
    bool tapEndedAnim = true;
    /// Pressed, it takes its original size times the multiplier; released, it overshoots to the up size.
    Vec3 animOriginalSize{1};
    Vec3 animUpSize{1.1f};
    float animDownMultiplier = 0.9f;
    Vec2 animPositionDown{0};
    Vec2 animPositionUp{0};

protected:
    /// A derived button calls this first.
    void Start() override;

private:
    enum class Pose { Rest, Down, Up };

    void HandleClick();
    void HandleTapStarted();
    void HandleHold();
    void HandleTapCancelled();
    void HandleTapEnded();
    void AcceptTap();
    Tween AnimateTo(Pose pose, float seconds) const;
    Tween AnimateRelease(float stepSeconds) const;
    void StopPress();

    Action onTapped_;
    Action onHold_;
    Tween animTween_;
    Tween holdTimer_;
    Vec2 originalPosition_{0};
};

}  // namespace game
