#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Which levels offer a skin, and which skins, in turn.
struct SkinOfferConfig {
    static std::shared_ptr<SkinOfferConfig> Remote();
    /// Whether a level of that number is one of the offer's.
    bool IsScheduled(int level) const;

    int Start = std::numeric_limits<int>::max();
    /// Levels between two offers after `Start`.
    int Every = std::numeric_limits<int>::max();
    /// Skin numbers.
    std::vector<int> OfferOrder;
    JSON_FIELDS(Start, Every, OfferOrder)
};

}  // namespace game
