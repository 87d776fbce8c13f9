/*
 * Keeps the chosen skin and the owned ones in the player's storage, the first as a number and the
 * others as a comma-separated list of numbers. Nothing is cached, so each question reads the
 * storage again. Changing the skin through `ChangeBusSkin` also raises the hub's events, which
 * `SetCurrentSkin` alone does not.
 */
#include "board/buses/BusSkinManager.h"

#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"

namespace game {

std::string_view SkinName(BusSkin skin) {
    constexpr std::array kNames{"Bus", "Plane", "Car", "OldTrain", "SpeedTrain", "Truck"};
    // A negative number becomes a huge index here, so the one comparison below catches both ends.
    const auto index = size_t(skin);
    return index < kNames.size() ? kNames[index] : "";
}

BusSkin BusSkinManager::CurrentSkin() {
    const int stored = Service<IStorageAPI>()->GetInt(BusSkinKey);
    // A number from a newer version, or from a hand-edited save, falls back to the classic bus.
    return stored >= 0 && size_t(stored) < kBusSkins.size() ? BusSkin(stored) : BusSkin::Bus;
}

void BusSkinManager::SetCurrentSkin(BusSkin skin) {
    Service<IStorageAPI>()->SetInt(BusSkinKey, int(skin));
}

void BusSkinManager::ChangeBusSkin(BusSkin skin) {
    // Stored before the events go out, so a listener that asks for `CurrentSkin` gets the new one.
    SetCurrentSkin(skin);
    Hub().OnDecorationsChanged.Raise(GetSkinDecorations(skin));
    Hub().OnBusSkinChanged.Raise();
}

std::vector<RoadDecoration> BusSkinManager::GetSkinDecorations(BusSkin skin) {
    if (skin == BusSkin::OldTrain || skin == BusSkin::SpeedTrain) return {RoadDecoration::Tracks};
    return {};
}

std::vector<int> BusSkinManager::PurchasedSkins() {
    std::vector<int> owned;
    const std::string text = Service<IStorageAPI>()->GetString(PurchasedSkinsKey, "0");
    std::stringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        // A piece that is not a whole number owns nothing, and spoils none of the others.
        size_t end = 0;
        try {
            const int number = std::stoi(piece, &end);
            // `stoi` stops at the first character that doesn't fit: "2b" gives 2 but ends at 1 of
            // 2 characters, so it is left out. From "0,3,x" come 0 and 3.
            if (end == piece.size()) owned.push_back(number);
        } catch (const std::logic_error&) {
        }
    }
    return owned;
}

bool BusSkinManager::IsPurchased(BusSkin skin) {
    const std::vector<int> owned = PurchasedSkins();
    // The classic bus is owned whatever the list says.
    return skin == BusSkin::Bus || std::ranges::find(owned, int(skin)) != owned.end();
}

void BusSkinManager::AddPurchased(BusSkin skin) {
    const auto storage = Service<IStorageAPI>();
    // Adds to the stored text instead of rewriting it, so pieces that can't be read are kept. The
    // first purchase, of the plane, turns "0" into "0,1".
    storage->SetString(PurchasedSkinsKey, fmt::format("{},{}", storage->GetString(PurchasedSkinsKey, "0"), int(skin)));
}

}  // namespace game
