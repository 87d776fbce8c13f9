#pragma once

#include "Prelude.h"
#include "core/config/RemoteEventConfig.h"
#include "core/storage/StoredValue.h"

namespace game {

/// Each kind of ladder's stored progress, its key ending in the kind's name. Players' devices hold these keys as they
/// are.
class LadderOfferPrefs {
public:
    PREFERENCE_BY(RemoteEventType, int, LadderOfferCurrentTier, "ladder_offer_current_tier{}")
    PREFERENCE_BY(RemoteEventType, DateTime, LadderOfferEndDate, "ladder_offer_end_date{}")
    static void ResetLadderOfferPrefs(RemoteEventType ladderType);

private:
    static std::string KeyPart(RemoteEventType id) { return ToString(id); }
};

}  // namespace game
