/*
 * Connects the button to its manager's click handler and writes the day count of the limited
 * offer, visible only while that offer is active.
 */
#include "services/ads/no_ads/NoAdsMainButton.h"

#include "core/ads/AdsConfig.h"
#include "core/config/RemoteValues.h"

namespace game {

void NoAdsMainButton::Initialize(Owner manager, Action onClick) {
    button->onClick.Add(std::move(manager), std::move(onClick));
    const auto limited = RemoteValues::NoAdsLimitedConfig();
    limitedTimeText->SetActive(limited->IsActive);
    limitedTimeText->SetText(fmt::format("{} days", limited->DayCount));
}

}  // namespace game
