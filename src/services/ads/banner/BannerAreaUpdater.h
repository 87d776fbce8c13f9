#pragma once

#include "Prelude.h"

namespace game {

/// Fits a part of the layout to the banner, or to its absence once no-ads is owned.
class BannerAreaUpdater : public Component {
public:
    /// The rectangles that make room for the banner.
    std::vector<Ref<Object>> targets;
    /// Shown only while there are ads.
    std::vector<Ref<Object>> deactivate;
    /// True for targets that are laid out above the banner and grow down without it; false for spacers that are as
    /// high as the banner.
    bool useNewLogic = false;

private:
    void Start() override;
    void Refresh();
    void Apply();
};

}  // namespace game
