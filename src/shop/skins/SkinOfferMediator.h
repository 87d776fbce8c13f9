#pragma once

#include "Prelude.h"
#include "board/buses/BusSkin.h"
#include "shop/skins/SkinOfferConfig.h"
#include "shop/skins/SkinShopConfig.h"

namespace game {

class SkinOfferView;

/// On a schedule of levels, offers the next skin of a remote order that the player does not own yet.
class SkinOfferMediator : public Component {
public:
    static constexpr const char* kOfferIndexKey = "SKIN_OFFER_INDEX";

    Ref<SkinOfferView> view;
    /// The player tried to buy without the coins for it.
    Event<> OnCannotAfford;

private:
    void OnCreate() override;
    void Start() override;
    void HandleLevelStarted();
    /// One popup at a time: the offer waits for the level's introductions to be closed.
    Routine ShowWhenAlone();
    void HandleBuyTapped();

    // Read once: a value that arrives later waits for the next run.
    std::shared_ptr<SkinOfferConfig> config_;
    std::shared_ptr<SkinShopConfig> shopConfig_;
    std::vector<int> order_;
    BusSkin skin_ = BusSkin::Bus;
    int cost_ = 0;
    int previousLevel_ = 0;
    RoutineHandle showing_;
};

}  // namespace game
