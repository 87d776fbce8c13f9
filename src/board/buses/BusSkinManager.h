#pragma once

#include "Prelude.h"
#include "board/buses/BusSkin.h"

namespace game {

/// Which look the player has chosen for the buses, and which of them they own.
class BusSkinManager {
public:
    static constexpr const char* BusSkinKey = "SELECTED_SKIN";
    static constexpr const char* PurchasedSkinsKey = "PURCHASED_SKINS";

    static BusSkin CurrentSkin();
    static void SetCurrentSkin(BusSkin skin);
    /// Stores it, then tells the road and everyone else.
    static void ChangeBusSkin(BusSkin skin);
    static std::vector<RoadDecoration> GetSkinDecorations(BusSkin skin);

    /// The owned skins, as stored: the classic bus first.
    static std::vector<int> PurchasedSkins();
    static bool IsPurchased(BusSkin skin);
    static void AddPurchased(BusSkin skin);
};

}  // namespace game
