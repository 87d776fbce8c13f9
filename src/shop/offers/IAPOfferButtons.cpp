/*
 * Dresses one button in a chosen skin and plays that skin's animation on each OnShown. SetSkin
 * must have chosen a skin before, which Initialize does.
 */
#include "shop/offers/IAPOfferButtons.h"

namespace game {

void IAPOfferSpecialButton::Initialize(Ref<IAPOfferManager> manager, Action onClick, IAPOfferSpecialButtonSkin skinID) {
    manager_ = manager;
    onClick_ = std::move(onClick);
    // A repeated Initialize replaces the handler instead of adding a second.
    button->onClick.Clear();
    button->onClick.Add(this, [this] { Call(onClick_); });
    SetSkin(skinID);
}

void IAPOfferSpecialButton::SetSkin(IAPOfferSpecialButtonSkin skinID) {
    currentSkinID_ = skinID;
    for (const SkinDatas& skin : skinDatas) skin.BG->SetActive(skin.ID == skinID);
}

void IAPOfferSpecialButton::OnShown() {
    // Without a skin, or while the button is off screen, no animation starts.
    if (!currentSkinID_ || !SceneObject()->IsActive()) return;
    const auto skin = std::ranges::find(skinDatas, *currentSkinID_, &SkinDatas::ID);
    if (skin == skinDatas.end() || !skin->Skeleton) return;
    using enum IAPOfferSpecialButtonSkin;
    const Ref<Object> skeleton = skin->Skeleton;
    switch (*currentSkinID_) {
        case Halloween:
            // Once as it appears, then a slow idle.
            Tween::KillAll(skeleton);
            // A killed tween can leave the scale midway, so the punch starts from full size again.
            skeleton->SetLocalScale(Vec3(1));
            Tween::PunchScale(skeleton, Vec3(0.25f), 0.6f).Delay(0.2f);
            // The punch ends at 0.8 seconds (0.2 + 0.6), well before this loop begins to change
            // the same scale.
            Tween::Scale(skeleton, 1.06f, 0.9f).Delay(1.95f).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo);
            break;
        case ThanksGiving:
        case CyberMonday:
        case BlackFriday:
        case StPatricksDay:
            // The loop starts again from its beginning a moment after each showing.
            trackEntry_.Kill();
            // Straightens what a killed swing left tilted, so the tilt does not build up.
            skeleton->SetLocalEuler(Vec3(0));
            trackEntry_ = Tween::LocalRotate(skeleton, {0, 0, 8}, 0.6f)
                              .Delay(0.2f)
                              .Ease(Ease::InOutSine)
                              .Loops(-1, LoopType::Yoyo);
            break;
        default: break;
    }
}

}  // namespace game
