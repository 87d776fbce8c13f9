#pragma once

#include "Prelude.h"

namespace game {

/// Puts a view of the battle pass into the look of a season: shows the objects of that season and hides the others',
/// swaps pictures and moves or resizes rectangles, from three tables that the layout fills in.
class ChangeSkinController : public Component {
public:
    /// Their names are also how a season's look is stored.
    enum class ChangeSkinType { Default, Halloween, Christmas, SkyPass, TreasurePass, PiratePass, SeaPass, SummerPass };

    struct ChangeSkinSceneObjectData {
        ChangeSkinType SkinType = ChangeSkinType::Default;
        std::vector<Ref<Object>> Objects;
    };
    struct ChangeSkinImageData {
        ChangeSkinType SkinType = ChangeSkinType::Default;
        std::string Sprite;
    };
    struct ChangeSkinImage {
        Ref<ui::Image> Image;
        std::vector<ChangeSkinImageData> SkinImageDatas;
    };
    struct ChangeSkinRectTransformData {
        ChangeSkinType SkinType = ChangeSkinType::Default;
        Vec2 Position;
        /// 0 keeps the rectangle's own.
        float Width = 0;
        float Height = 0;
    };
    struct ChangeSkinRectTransform {
        Ref<Object> Rect;
        std::vector<ChangeSkinRectTransformData> SkinRectDatas;
    };

    /// The default look changes nothing at all.
    void SetData(ChangeSkinType skin);

    std::vector<ChangeSkinSceneObjectData> SceneObjectDatas;
    std::vector<ChangeSkinImage> ImageDatas;
    std::vector<ChangeSkinRectTransform> RectTransformDatas;
};

using ChangeSkinType = ChangeSkinController::ChangeSkinType;

std::string_view NameOf(ChangeSkinType skin);
std::optional<ChangeSkinType> ReadChangeSkinType(std::string_view name);
/// The season's look by the remote switches, the first that is on: Halloween, winter, sky, treasure, pirate, sea,
/// summer; the default look when none is.
ChangeSkinType CurrentSeasonSkin();

}  // namespace game
