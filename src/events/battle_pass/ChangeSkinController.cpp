/*
 * Chooses the look of the running season from the remote switches and lays it over a view of the
 * pass. CurrentSeasonSkin answers which look applies, SetData works through the view's tables for
 * it, and the two name functions translate between a look and its stored text. Nothing is
 * remembered here between calls, so what SetData changed stays until a later call changes it
 * again.
 */
#include "events/battle_pass/ChangeSkinController.h"

#include "core/config/RemoteValues.h"

namespace game {

namespace {

/// The pass's own switch in the remote record of the Halloween dressing, which the other screens read too.
struct BattlePassHalloweenConfig {
    bool BattlePassHalloweenActive = false;
    JSON_FIELDS(BattlePassHalloweenActive)
};

// The order must match the enum: NameOf indexes by the look's value and ReadChangeSkinType casts
// the index back, so "Christmas" at index 2 is ChangeSkinType::Christmas. A renamed entry no
// longer matches looks stored under the old name.
constexpr std::array kSkinNames = {"Default",      "Halloween",  "Christmas", "SkyPass",
                                   "TreasurePass", "PiratePass", "SeaPass",   "SummerPass"};

}  // namespace

void ChangeSkinController::SetData(ChangeSkinType skin) {
    if (skin == ChangeSkinType::Default) return;
    for (const ChangeSkinSceneObjectData& entry : SceneObjectDatas) {
        for (const Ref<Object>& object : entry.Objects) {
            // Every entry sets its objects on or off, so an object listed under two seasons ends
            // as the later entry says.
            if (object) object->SetActive(entry.SkinType == skin);
        }
    }
    // A picture without an entry for this look keeps the sprite it has.
    for (const ChangeSkinImage& entry : ImageDatas) {
        for (const ChangeSkinImageData& data : entry.SkinImageDatas) {
            if (data.SkinType == skin && entry.Image) entry.Image->sprite = data.Sprite;
        }
    }
    for (const ChangeSkinRectTransform& entry : RectTransformDatas) {
        for (const ChangeSkinRectTransformData& data : entry.SkinRectDatas) {
            if (data.SkinType != skin || !entry.Rect) continue;
            entry.Rect->SetAnchoredPosition(data.Position);
            RectTransform& rect = *entry.Rect->rect;
            if (data.Width != 0) rect.sizeDelta.x = data.Width;
            if (data.Height != 0) rect.sizeDelta.y = data.Height;
        }
    }
}

std::string_view NameOf(ChangeSkinType skin) {
    return kSkinNames.at(size_t(skin));
}

std::optional<ChangeSkinType> ReadChangeSkinType(std::string_view name) {
    // The match is exact, case included; an unknown name gives nullopt rather than the default
    // look.
    const auto found = std::ranges::find(kSkinNames, name);
    if (found == kSkinNames.end()) return std::nullopt;
    return ChangeSkinType(found - kSkinNames.begin());
}

ChangeSkinType CurrentSeasonSkin() {
    if (RemoteValues::DeserializeJson<BattlePassHalloweenConfig>("halloween_config")->BattlePassHalloweenActive)
        return ChangeSkinType::Halloween;
    if (RemoteValues::IsWinterPassActive()) return ChangeSkinType::Christmas;
    if (RemoteValues::IsSkyPassActive()) return ChangeSkinType::SkyPass;
    if (RemoteValues::IsTreasurePassActive()) return ChangeSkinType::TreasurePass;
    if (RemoteValues::IsPiratePassActive()) return ChangeSkinType::PiratePass;
    if (RemoteValues::IsSeaPassActive()) return ChangeSkinType::SeaPass;
    if (RemoteValues::IsSummerPassActive()) return ChangeSkinType::SummerPass;
    return ChangeSkinType::Default;
}

}  // namespace game
