#pragma once
// The remote record of the timed offers.
// TODO(timed offers): only what the no-ads feature reads, and none of the built-in offers.

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

struct IAPOfferData {
    std::string ID;
    bool IsActive = false;
    JSON_FIELDS(ID, IsActive)
};

struct IAPOfferConfig {
    bool IsActive = false;
    std::vector<IAPOfferData> OfferDatas;
    JSON_FIELDS(IsActive, OfferDatas)
};

}  // namespace game
