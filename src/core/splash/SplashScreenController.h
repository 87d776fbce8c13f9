#pragma once

#include "Prelude.h"

namespace game {

/// The picture that the game opens on, dressed for the season where the remote values say so. Nothing waits for it.
class SplashScreenController : public Component {
public:
    struct Dressing {
        /// Hidden at first.
        Ref<Object> backdrop;
        std::string sprite;
    };

    /// Its clip "Splash" also takes the everyday splash away.
    Ref<Animator> defaultAnimation;
    Ref<ui::Group> group;
    Ref<ui::Image> splashImage;
    Ref<Object> everydayBackdrop;
    Dressing halloween;
    Dressing christmas;
    /// Holds `loadingText`, and is shown only with a dressing.
    Ref<Object> textObject;
    Ref<ui::Text> loadingText;

protected:
    void OnCreate() override;

private:
    void Dress(const Dressing& dressing, float seconds);
};

}  // namespace game
