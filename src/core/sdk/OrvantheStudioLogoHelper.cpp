/*
 * Each enabling checks the disk for the logo's SVG; `picture` must be assigned by then, as it is
 * dereferenced.
 */
#include "core/sdk/OrvantheStudioLogoHelper.h"

#include "engine/assets/Assets.h"

namespace game {

constexpr const char* kLogo = "OrvantheResources/StudioLogo";

void OrvantheStudioLogoHelper::OnEnable() {
    const bool exists = std::filesystem::exists(Assets::Path(fmt::format("icons/{}.svg", kLogo)));
    if (exists) picture->sprite = kLogo;
    picture->SetActive(exists);
}

}  // namespace game
